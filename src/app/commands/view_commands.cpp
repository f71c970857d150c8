// Commands of the editing view: the shape library of Model > Insert and
// the editing tools of the Select and Model menus and the Patch toolbar set.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/frame_window.h"
#include "app/scene/shape_insert.h"
#include "app/ui/ui_user_messages.h"
#include "app/widget_window.h"
#include "tools/selection_commands.h"

namespace {

// The shape is a template argument, so each menu entry gets a plain function with the signature of
// a command handler, and the entries differ only in that argument.
template <LibraryShape Shape>
void insert(CommandContext& c)
{
    // The user interface services and the frame go along with the document, so insertShape gets
    // both its way to talk to the user and a parent window from here.
    insertShape(*c.doc, *c.ui, c.frame, Shape);
}

// The test does not look at the shape, so the entries that use it are enabled and disabled
// together.
void enableInsert(CommandContext& c, CommandState& s)
{
    s.enable(shapeInsertEnabled(*c.doc));
}

// Runs one selection command. Its counterpart enableSelect must be given the same Command in the
// table, or an entry would be enabled by the test of another command.
template <SelectCommand Command>
void select(CommandContext& c)
{
    // The messages object is made for this one run and is bound to the widget that has the editing
    // view role now. It has to exist before the command, which gets it as its way to report to the
    // user.
    UiUserMessages messages(*c.ui, findWidget(*c.doc, kRoleEditingView));
    runSelectCommand(*c.doc, Command, messages);
}

// Unlike enableInsert, this passes the command on to the test, so each entry can have its own
// condition: None and Show All need not be enabled at the same time.
template <SelectCommand Command>
void enableSelect(CommandContext& c, CommandState& s)
{
    s.enable(selectCommandEnabled(*c.doc, Command));
}

}  // namespace

// Appends the shape library, the selection commands and the unused toolbar button to t. An entry
// with a null run handler has nothing to carry out; it is listed so that its id and texts still
// exist.
void addViewCommands(std::vector<CommandEntry>& t)
{
    using L = CommandLevel;
    t.push_back({CmdInsertSphere, L::View, QT_TRANSLATE_NOOP("Command", "Sphere"), "",
                 QT_TRANSLATE_NOOP("Command", "Insert a sphere"), insert<LibraryShape::Sphere>, enableInsert});
    t.push_back({CmdInsertCylinder, L::View, QT_TRANSLATE_NOOP("Command", "Cylinder"), "",
                 QT_TRANSLATE_NOOP("Command", "Insert a cylinder"), insert<LibraryShape::Cylinder>, enableInsert});
    t.push_back({CmdInsertCone, L::View, QT_TRANSLATE_NOOP("Command", "Cone"), "",
                 QT_TRANSLATE_NOOP("Command", "Insert a cone"), insert<LibraryShape::Cone>, enableInsert});
    // The two circles are separate library shapes, Circle4 and Circle8, and not one shape with a
    // point count, so another count would need a new LibraryShape value and a new entry.
    t.push_back({CmdInsertCircle4, L::View, QT_TRANSLATE_NOOP("Command", "Circle(4)"), "",
                 QT_TRANSLATE_NOOP("Command", "Insert a circle of 4 points"), insert<LibraryShape::Circle4>,
                 enableInsert});
    t.push_back({CmdInsertCircle8, L::View, QT_TRANSLATE_NOOP("Command", "Circle(8)"), "",
                 QT_TRANSLATE_NOOP("Command", "Insert a circle of 8 points"), insert<LibraryShape::Circle8>,
                 enableInsert});
    t.push_back({CmdInsertBox, L::View, QT_TRANSLATE_NOOP("Command", "Box"), "",
                 QT_TRANSLATE_NOOP("Command", "Insert a box"), insert<LibraryShape::Box>, enableInsert});
    t.push_back({CmdInsertGrid, L::View, QT_TRANSLATE_NOOP("Command", "Grid"), "",
                 QT_TRANSLATE_NOOP("Command", "Insert a grid"), insert<LibraryShape::Grid>, enableInsert});
    t.push_back({CmdInsertSquare, L::View, QT_TRANSLATE_NOOP("Command", "Square"), "",
                 QT_TRANSLATE_NOOP("Command", "Insert a square"), insert<LibraryShape::Square>, enableInsert});
    // The star has no shape file: always disabled.
    t.push_back({CmdInsertStar, L::View, QT_TRANSLATE_NOOP("Command", "Star"), "",
                 QT_TRANSLATE_NOOP("Command", "Insert a star"), nullptr, nullptr});

    using S = SelectCommand;
    // From here on S is SelectCommand. Each working entry names its command twice, once to run it
    // and once to test it, and the two must match.
    t.push_back({CmdSelectAll, L::View, QT_TRANSLATE_NOOP("Command", "All"), "",
                 QT_TRANSLATE_NOOP("Command", "Select all points"), select<S::All>, enableSelect<S::All>});
    t.push_back({CmdSelectNone, L::View, QT_TRANSLATE_NOOP("Command", "None"), "",
                 QT_TRANSLATE_NOOP("Command", "Unselect all points"), select<S::None>, enableSelect<S::None>});
    t.push_back({CmdSelectInverse, L::View, QT_TRANSLATE_NOOP("Command", "Inverse"), "",
                 QT_TRANSLATE_NOOP("Command", "Invert the selection"), select<S::Inverse>,
                 enableSelect<S::Inverse>});
    t.push_back({CmdSelectInvisible, L::View, QT_TRANSLATE_NOOP("Command", "Invisible"), "",
                 QT_TRANSLATE_NOOP("Command", "Select the invisible points"), select<S::Invisible>,
                 enableSelect<S::Invisible>});
    t.push_back({CmdSelectConnected, L::View, QT_TRANSLATE_NOOP("Command", "Connected"), "",
                 QT_TRANSLATE_NOOP("Command", "Select the points connected to the selection"),
                 select<S::Connected>, enableSelect<S::Connected>});
    // Spline and Select Curve do nothing: nobody handles them, so they stay disabled.
    t.push_back({CmdSelectSpline, L::View, QT_TRANSLATE_NOOP("Command", "Spline"), "",
                 QT_TRANSLATE_NOOP("Command", "Spline"), nullptr, nullptr});
    // Has a button name although it has no handlers, unlike Spline above.
    t.push_back({CmdSelectCurve, L::View, QT_TRANSLATE_NOOP("Command", "Select Curve"), "",
                 QT_TRANSLATE_NOOP("Command", "Select Curve"), nullptr, nullptr, "select-curve"});
    // Hide Selection and Show All go through the same select path as the commands that change the
    // selection, so they get the same message handling.
    t.push_back({CmdHideSelection, L::View, QT_TRANSLATE_NOOP("Command", "Hide Selection"), "",
                 QT_TRANSLATE_NOOP("Command", "Hide the selected points"), select<S::HideSelection>,
                 enableSelect<S::HideSelection>});
    t.push_back({CmdShowAll, L::View, QT_TRANSLATE_NOOP("Command", "Show All"), "",
                 QT_TRANSLATE_NOOP("Command", "Show the hidden points of every object"), select<S::ShowAll>,
                 enableSelect<S::ShowAll>});

    // The Patch set's button between Add Point and Set Weit has no handler:
    // always disabled.
    t.push_back({CmdToolUnused, L::View, "", "", "", nullptr, nullptr, "unused"});
}
