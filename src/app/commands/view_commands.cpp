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

template <LibraryShape Shape>
void insert(CommandContext& c)
{
    insertShape(*c.doc, *c.ui, c.frame, Shape);
}

void enableInsert(CommandContext& c, CommandState& s)
{
    s.enable(shapeInsertEnabled(*c.doc));
}

template <SelectCommand Command>
void select(CommandContext& c)
{
    UiUserMessages messages(*c.ui, findWidget(*c.doc, kRoleEditingView));
    runSelectCommand(*c.doc, Command, messages);
}

template <SelectCommand Command>
void enableSelect(CommandContext& c, CommandState& s)
{
    s.enable(selectCommandEnabled(*c.doc, Command));
}

}  // namespace

void addViewCommands(std::vector<CommandEntry>& t)
{
    using L = CommandLevel;
    t.push_back(
        {CmdInsertSphere, L::View, "Sphere", "", "Insert a sphere", insert<LibraryShape::Sphere>, enableInsert});
    t.push_back({CmdInsertCylinder, L::View, "Cylinder", "", "Insert a cylinder", insert<LibraryShape::Cylinder>,
                 enableInsert});
    t.push_back({CmdInsertCone, L::View, "Cone", "", "Insert a cone", insert<LibraryShape::Cone>, enableInsert});
    t.push_back({CmdInsertCircle4, L::View, "Circle(4)", "", "Insert a circle of 4 points",
                 insert<LibraryShape::Circle4>, enableInsert});
    t.push_back({CmdInsertCircle8, L::View, "Circle(8)", "", "Insert a circle of 8 points",
                 insert<LibraryShape::Circle8>, enableInsert});
    t.push_back({CmdInsertBox, L::View, "Box", "", "Insert a box", insert<LibraryShape::Box>, enableInsert});
    t.push_back({CmdInsertGrid, L::View, "Grid", "", "Insert a grid", insert<LibraryShape::Grid>, enableInsert});
    t.push_back(
        {CmdInsertSquare, L::View, "Square", "", "Insert a square", insert<LibraryShape::Square>, enableInsert});
    // The star has no shape file: always disabled.
    t.push_back({CmdInsertStar, L::View, "Star", "", "Insert a star", nullptr, nullptr});

    using S = SelectCommand;
    t.push_back({CmdSelectAll, L::View, "All", "", "Select all points", select<S::All>, enableSelect<S::All>});
    t.push_back(
        {CmdSelectNone, L::View, "None", "", "Unselect all points", select<S::None>, enableSelect<S::None>});
    t.push_back({CmdSelectInverse, L::View, "Inverse", "", "Invert the selection", select<S::Inverse>,
                 enableSelect<S::Inverse>});
    t.push_back({CmdSelectInvisible, L::View, "Invisible", "", "Select the invisible points", select<S::Invisible>,
                 enableSelect<S::Invisible>});
    t.push_back({CmdSelectConnected, L::View, "Connected", "", "Select the points connected to the selection",
                 select<S::Connected>, enableSelect<S::Connected>});
    // Spline and Select Curve do nothing: nobody handles them, so they stay disabled.
    t.push_back({CmdSelectSpline, L::View, "Spline", "", "Spline", nullptr, nullptr});
    t.push_back({CmdSelectCurve, L::View, "Select Curve", "", "Select Curve", nullptr, nullptr, "select-curve"});
    t.push_back({CmdHideSelection, L::View, "Hide Selection", "", "Hide the selected points",
                 select<S::HideSelection>, enableSelect<S::HideSelection>});
    t.push_back({CmdShowAll, L::View, "Show All", "", "Show the hidden points of every object", select<S::ShowAll>,
                 enableSelect<S::ShowAll>});

    // The Patch set's button between Add Point and Set Weit has no handler:
    // always disabled.
    t.push_back({CmdToolUnused, L::View, "", "", "", nullptr, nullptr, "unused"});
}
