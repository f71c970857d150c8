// Frame commands that choose what the mouse buttons do: the Camera toolbar
// set, the one-key tool shortcuts and the Ctrl keys of the right button.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/mouse_mode_setters.h"
#include "app/scene/shortcut_commands.h"
#include "document/quon_doc.h"
#include "settings/mouse_mode.h"

namespace {

using L = CommandLevel;
using C = CommandContext;
using S = CommandState;
namespace M = MouseMode;

void enableWithoutCapture(C& c, S& s)
{
    s.enable(!c.mouseCaptured());
}

// A command that sets the left mode and is checked while the mode holds.
template <int Mode>
void setLeft(C&)
{
    // The context goes unused because the setter is a free function that takes just the mode.
    SetLeftMouseMode(Mode);
}
template <int Mode>
void checkLeft(C& c, S& s)
{
    // leftMode holds one value at a time, so the buttons act as a group: after Pan is chosen, Pan
    // is checked and Zoom is not. When a mode without a button here is set, such as Select by the
    // G key, none of these buttons is checked.
    s.setCheck(c.doc->settings.leftMode == Mode);
}

// A button of the Camera toolbar set; its text doubles as its tip.
template <int Mode>
CommandEntry leftModeCommand(int id, const char* text, const char* icon)
{
    // The same mode goes to both templates, so a button cannot set one mode and show the check
    // mark of another. The text arrives already marked for translation: QT_TRANSLATE_NOOP has to
    // stand around the literal itself, because Qt's extraction tool reads the source and cannot
    // follow a parameter.
    return {id, L::Frame, text, "", text, setLeft<Mode>, checkLeft<Mode>, icon};
}

// The Ctrl keys set the right-button mode and move the Mouse Setting
// page's right-button radios to it.
template <int Mode>
void keyRight(C& c)
{
    // The mode is set before the page is repainted, so that the radios are drawn from the new
    // value.
    SetRightMouseMode(Mode);
    // The page may not exist; the mode is changed all the same.
    if (DocWindow* page = c.doc->findWindow(kRoleMousePage))
        page->redraw();
}

}  // namespace

void addFrameMouseCommands(std::vector<CommandEntry>& t)
{
    // The mode is a template argument and the id an ordinary one, so each row must pair them
    // correctly: the compiler does not notice Rotate1's id next to Rotate2's mode.
    t.push_back(leftModeCommand<M::Rotate1>(CmdModeRotate1, QT_TRANSLATE_NOOP("Command", "Rotate1"), "rotate1"));
    t.push_back(leftModeCommand<M::Rotate2>(CmdModeRotate2, QT_TRANSLATE_NOOP("Command", "Rotate2"), "rotate2"));
    t.push_back(leftModeCommand<M::Pan>(CmdModePan, QT_TRANSLATE_NOOP("Command", "Pan"), "pan"));
    t.push_back(leftModeCommand<M::Zoom>(CmdModeZoom, QT_TRANSLATE_NOOP("Command", "Zoom"), "zoom"));
    t.push_back(
        leftModeCommand<M::SetAngle>(CmdModeSetAngle, QT_TRANSLATE_NOOP("Command", "Set angle"), "set-angle"));
    t.push_back(leftModeCommand<M::SetLocationX>(CmdModeLocationX, QT_TRANSLATE_NOOP("Command", "Set location X"),
                                                 "location-x"));
    t.push_back(leftModeCommand<M::SetLocationY>(CmdModeLocationY, QT_TRANSLATE_NOOP("Command", "Set location Y"),
                                                 "location-y"));
    t.push_back(leftModeCommand<M::SetLocationZ>(CmdModeLocationZ, QT_TRANSLATE_NOOP("Command", "Set location Z"),
                                                 "location-z"));
    t.push_back(leftModeCommand<M::SetLookAtX>(CmdModeLookAtX, QT_TRANSLATE_NOOP("Command", "Set look_at X"),
                                               "look-at-x"));
    t.push_back(leftModeCommand<M::SetLookAtY>(CmdModeLookAtY, QT_TRANSLATE_NOOP("Command", "Set look_at Y"),
                                               "look-at-y"));
    t.push_back(leftModeCommand<M::SetLookAtZ>(CmdModeLookAtZ, QT_TRANSLATE_NOOP("Command", "Set look_at Z"),
                                               "look-at-z"));

    // The letter keys use the same setLeft as the buttons but show no check mark; their state
    // function only tests the mouse capture.
    t.push_back({CmdKeySelect, L::Frame, QT_TRANSLATE_NOOP("Command", "select"), "G",
                 QT_TRANSLATE_NOOP("Command", "select"), setLeft<M::Select>, enableWithoutCapture});
    t.push_back({CmdKeyTranslate, L::Frame, QT_TRANSLATE_NOOP("Command", "translate"), "T",
                 QT_TRANSLATE_NOOP("Command", "translate"), setLeft<M::Translate>, enableWithoutCapture});
    t.push_back({CmdKeyScale, L::Frame, QT_TRANSLATE_NOOP("Command", "scale"), "S",
                 QT_TRANSLATE_NOOP("Command", "scale"), setLeft<M::Scale>, enableWithoutCapture});
    t.push_back({CmdKeyRotate, L::Frame, QT_TRANSLATE_NOOP("Command", "rotate"), "R",
                 QT_TRANSLATE_NOOP("Command", "rotate"), setLeft<M::Rotate>, enableWithoutCapture});
    t.push_back({CmdKeyAddPoint, L::Frame, QT_TRANSLATE_NOOP("Command", "add point"), "A",
                 QT_TRANSLATE_NOOP("Command", "add point"), setLeft<M::AddPoint>, enableWithoutCapture});
    // C, Return and Del act on the points straight away and leave the left mode as it was. They
    // pass on the ui as a reference, so the context must have one.
    t.push_back({CmdKeySelectConnected, L::Frame, QT_TRANSLATE_NOOP("Command", "select connect point"), "C",
                 QT_TRANSLATE_NOOP("Command", "select connect point"),
                 [](C& c) { runPointCommand(*c.doc, *c.ui, PointCommand::SelectConnected); },
                 enableWithoutCapture});
    // Qt names the main key Return and the one on the number pad Enter, so both are listed.
    t.push_back({CmdKeyUnselectAll, L::Frame, QT_TRANSLATE_NOOP("Command", "unselect all point"), "Return, Enter",
                 QT_TRANSLATE_NOOP("Command", "unselect all point"),
                 [](C& c) { runPointCommand(*c.doc, *c.ui, PointCommand::UnselectAll); }, enableWithoutCapture});
    t.push_back({CmdKeyDeletePoint, L::Frame, QT_TRANSLATE_NOOP("Command", "delete select point"), "Del",
                 QT_TRANSLATE_NOOP("Command", "delete select point"),
                 [](C& c) { runPointCommand(*c.doc, *c.ui, PointCommand::DeleteSelected); },
                 enableWithoutCapture});
    // Tab is enabled like the other tool keys but selects nothing: the curve
    // selection it names was never made.
    t.push_back({CmdKeySelectCurve, L::Frame, QT_TRANSLATE_NOOP("Command", "select curve"), "Tab",
                 QT_TRANSLATE_NOOP("Command", "select curve"), [](C&) {}, enableWithoutCapture});

    // With Ctrl the letters address the right button, and the mode can differ from that of the
    // plain key: R sets the left button to Rotate, Ctrl+R sets the right one to Rotate1.
    t.push_back({CmdKeyRightRotate1, L::Frame, QT_TRANSLATE_NOOP("Command", "right button Rotate1"), "Ctrl+R", "",
                 keyRight<M::Rotate1>, enableWithoutCapture});
    t.push_back({CmdKeyRightPan, L::Frame, QT_TRANSLATE_NOOP("Command", "right button Pan"), "Ctrl+T", "",
                 keyRight<M::Pan>, enableWithoutCapture});
    // Ctrl+Z stands for zoom here, so it is not free for an undo command at this level.
    t.push_back({CmdKeyRightZoom, L::Frame, QT_TRANSLATE_NOOP("Command", "right button Zoom"), "Ctrl+Z", "",
                 keyRight<M::Zoom>, enableWithoutCapture});
    // Plain A sets AddPoint on the left button, while Ctrl+A sets SetAngle on the right one.
    t.push_back({CmdKeyRightAngle, L::Frame, QT_TRANSLATE_NOOP("Command", "right button angle"), "Ctrl+A", "",
                 keyRight<M::SetAngle>, enableWithoutCapture});
}
