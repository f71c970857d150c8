// The tool buttons of the Patch toolbar set, which choose what the left
// mouse button does, the X, Y and Z on/off switches of the mouse
// transforms with their keys, and the Model menu's typed transforms.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/frame_window.h"
#include "app/mouse_mode_setters.h"
#include "document/quon_doc.h"
#include "tools/axis_switches.h"
#include "tools/ui/soft_selection_dialog.h"
#include "tools/ui/transform_dialogs.h"
#include "view/mouse_modes.h"

namespace {

using L = CommandLevel;
using C = CommandContext;
using S = CommandState;

// The mode is a template argument, so each tool gets its own plain function. The context is
// ignored because SetLeftMouseMode takes only the mode.
template <int Mode>
void setLeft(C&)
{
    SetLeftMouseMode(Mode);
}
// Compares the document's left mode with this tool's mode. As leftMode holds a single value, tools
// with different modes are never checked together, and no code here has to uncheck the previous
// tool.
template <int Mode>
void checkLeft(C& c, S& s)
{
    s.setCheck(c.doc->settings.leftMode == Mode);
}

// Shared by the toolbar switch and the key of the same axis. Both act on the one lock in the
// document, so pressing X also changes what checkAxis<Axis::X> reports for the toolbar button.
template <Axis A>
void toggle(C& c)
{
    toggleAxisLock(*c.doc, A);
}
template <Axis A>
void checkAxis(C& c, S& s)
{
    // The lock is a number; any value other than 0 counts as on.
    s.setCheck(axisLock(*c.doc, A) != 0);
}
// The keys flip a switch only while no drag is under way, so that a drag
// never changes its rules halfway.
void enableWithoutCapture(C& c, S& s)
{
    s.enable(!c.mouseCaptured());
}

// Opens the dialog for one kind of transform, with the frame as its parent. The kind is fixed at
// compile time, so the three menu entries share this body.
template <NumericTransform Kind>
void typedTransform(C& c)
{
    runNumericTransformDialog(*c.doc, Kind, c.frame);
}
// Used by the typed transforms, Shift Position and Align, which work on the selected points and
// would have nothing to change without a selection.
void enableWithSelection(C& c, S& s)
{
    s.enable(selectedVerticesExist(*c.doc));
}

// The aids of the mouse transforms change only between drags, like the axis switches.
void toggleSoftSelection(C& c)
{
    // Flips the on flag alone, so the other soft selection settings are the same when it is
    // switched on again.
    c.doc->softSelection.on = !c.doc->softSelection.on;
}
// An entry has a single update handler, so this one sets both the check mark and the enabled
// state. With the mouse captured the command is disabled but still shows whether the aid is on.
void checkSoftSelection(C& c, S& s)
{
    s.setCheck(c.doc->softSelection.on != 0);
    s.enable(!c.mouseCaptured());
}
void toggleSnapToPoints(C& c)
{
    c.doc->snapToPoints = !c.doc->snapToPoints;
}
// Does the same two jobs as checkSoftSelection, for the snap flag.
void checkSnapToPoints(C& c, S& s)
{
    s.setCheck(c.doc->snapToPoints != 0);
    s.enable(!c.mouseCaptured());
}

}  // namespace

void addToolCommands(std::vector<CommandEntry>& t)
{
    using namespace MouseMode;
    // In the tool entries, names such as Translate and Scale are MouseMode constants. The typed
    // transforms further down use the same words through the alias T, so the T:: prefix there must
    // stay: a mouse mode would not fit typedTransform's parameter.
    t.push_back({CmdToolTranslate, L::View, QT_TRANSLATE_NOOP("Command", "Translate"), "",
                 QT_TRANSLATE_NOOP("Command", "Translate"), setLeft<Translate>, checkLeft<Translate>,
                 "translate"});
    t.push_back({CmdToolScale, L::View, QT_TRANSLATE_NOOP("Command", "Scale"), "",
                 QT_TRANSLATE_NOOP("Command", "Scale"), setLeft<Scale>, checkLeft<Scale>, "scale"});
    t.push_back({CmdToolRotate, L::View, QT_TRANSLATE_NOOP("Command", "Rotate"), "",
                 QT_TRANSLATE_NOOP("Command", "Rotate"), setLeft<Rotate>, checkLeft<Rotate>, "rotate"});
    t.push_back({CmdToolSelectVertex, L::View, QT_TRANSLATE_NOOP("Command", "Select Vertex"), "",
                 QT_TRANSLATE_NOOP("Command", "Select Vertex"), setLeft<Select>, checkLeft<Select>, "select"});
    t.push_back({CmdToolSelectRope, L::View, QT_TRANSLATE_NOOP("Command", "Select with rope(freehand)"), "",
                 QT_TRANSLATE_NOOP("Command", "Select with rope(freehand)"), setLeft<SelectRope>,
                 checkLeft<SelectRope>, "select-rope"});
    t.push_back({CmdToolAddPoint, L::View, QT_TRANSLATE_NOOP("Command", "Add Point"), "",
                 QT_TRANSLATE_NOOP("Command", "Add Point"), setLeft<AddPoint>, checkLeft<AddPoint>, "add-point"});
    t.push_back({CmdToolSetWeight, L::View, QT_TRANSLATE_NOOP("Command", "Set Weit"), "",
                 QT_TRANSLATE_NOOP("Command", "Set Weit"), setLeft<SetWeight>, checkLeft<SetWeight>,
                 "set-weight"});
    t.push_back({CmdToolNoise, L::View, QT_TRANSLATE_NOOP("Command", "Noise"), "",
                 QT_TRANSLATE_NOOP("Command", "Noise"), setLeft<Noise>, checkLeft<Noise>, "noise"});

    // The toolbar switches use checkAxis, which sets only the check mark. The test for a drag
    // under way belongs to the key entries below.
    t.push_back({CmdAxisLockX, L::View, QT_TRANSLATE_NOOP("Command", "X on/off"), "",
                 QT_TRANSLATE_NOOP("Command", "X on/off"), toggle<Axis::X>, checkAxis<Axis::X>, "axis-x"});
    t.push_back({CmdAxisLockY, L::View, QT_TRANSLATE_NOOP("Command", "Y on/off"), "",
                 QT_TRANSLATE_NOOP("Command", "Y on/off"), toggle<Axis::Y>, checkAxis<Axis::Y>, "axis-y"});
    t.push_back({CmdAxisLockZ, L::View, QT_TRANSLATE_NOOP("Command", "Z on/off"), "",
                 QT_TRANSLATE_NOOP("Command", "Z on/off"), toggle<Axis::Z>, checkAxis<Axis::Z>, "axis-z"});
    // The keys have entries and ids of their own because their update handler differs: it enables
    // by mouse capture and sets no check mark. The action is the same toggle as the button's.
    t.push_back(
        {CmdKeyAxisX, L::View, QT_TRANSLATE_NOOP("Command", "x"), "X", "", toggle<Axis::X>, enableWithoutCapture});
    t.push_back(
        {CmdKeyAxisY, L::View, QT_TRANSLATE_NOOP("Command", "y"), "Y", "", toggle<Axis::Y>, enableWithoutCapture});
    t.push_back(
        {CmdKeyAxisZ, L::View, QT_TRANSLATE_NOOP("Command", "z"), "Z", "", toggle<Axis::Z>, enableWithoutCapture});

    using T = NumericTransform;
    // Shares its menu text with the Translate tool but not its id: the tool sets a mouse mode,
    // while this entry opens a dialog at once. The same holds for Rotate and Scale.
    t.push_back({CmdModelTranslate, L::View, QT_TRANSLATE_NOOP("Command", "Translate"), "",
                 QT_TRANSLATE_NOOP("Command", "Translate the selected points by typed values"),
                 typedTransform<T::Translate>, enableWithSelection});
    t.push_back({CmdModelRotate, L::View, QT_TRANSLATE_NOOP("Command", "Rotate"), "",
                 QT_TRANSLATE_NOOP("Command", "Rotate the selected points by typed angles"),
                 typedTransform<T::Rotate>, enableWithSelection});
    t.push_back({CmdModelScale, L::View, QT_TRANSLATE_NOOP("Command", "Scale"), "",
                 QT_TRANSLATE_NOOP("Command", "Scale the selected points by typed factors"),
                 typedTransform<T::Scale>, enableWithSelection});
    // Shift Position and Align Vertexs have dialog functions of their own, not a NumericTransform
    // kind, so they are called through small lambdas instead of typedTransform.
    t.push_back({CmdShiftPosition, L::View, QT_TRANSLATE_NOOP("Command", "Shift Position"), "",
                 QT_TRANSLATE_NOOP("Command", "Move the selection's centre or edge to 0"),
                 [](C& c) { runShiftPositionDialog(*c.doc, c.frame); }, enableWithSelection});
    t.push_back({CmdAlignVertices, L::View, QT_TRANSLATE_NOOP("Command", "Align Vertexs"), "",
                 QT_TRANSLATE_NOOP("Command", "Give the selected points one coordinate"),
                 [](C& c) { runAlignVerticesDialog(*c.doc, c.frame); }, enableWithSelection});

    t.push_back({CmdSoftSelection, L::View, QT_TRANSLATE_NOOP("Command", "Soft Selection"), "O",
                 QT_TRANSLATE_NOOP("Command", "Move the unselected points near the selection along with it"),
                 toggleSoftSelection, checkSoftSelection});
    // Depends only on the mouse being free, not on soft selection being on, so the radius and
    // falloff can be set before it is switched on.
    t.push_back({CmdSoftSelectionSettings, L::View, QT_TRANSLATE_NOOP("Command", "Soft Selection Settings…"), "",
                 QT_TRANSLATE_NOOP("Command", "Radius and falloff of the soft selection"),
                 [](C& c) { runSoftSelectionDialog(*c.doc, c.frame); }, enableWithoutCapture});
    t.push_back({CmdSnapToPoints, L::View, QT_TRANSLATE_NOOP("Command", "Snap to Points"), "",
                 QT_TRANSLATE_NOOP(
                     "Command",
                     "Translate drags put the dragged point onto the point under the cursor; Ctrl turns it off"),
                 toggleSnapToPoints, checkSnapToPoints});
}
