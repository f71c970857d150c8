// Commands of the editing view: the shape library of Model > Insert and
// the editing tools of the Select and Model menus and the Patch toolbar set.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/frame/main_frame.h"
#include "app/scene/shape_insert.h"

namespace {

template <LibraryShape Shape>
void insert(CommandContext& c)
{
    insertShape(*c.doc, *c.ui, c.frame, Shape);
}

void enableInsert(CommandContext& c, CommandState& s) { s.enable(shapeInsertEnabled(*c.doc)); }

}  // namespace

void addViewCommands(std::vector<CommandEntry>& t)
{
    using L = CommandLevel;
    t.push_back({CmdInsertSphere, L::View, "Sphere", "", "Insert a sphere", insert<LibraryShape::Sphere>,
                 enableInsert});
    t.push_back({CmdInsertCylinder, L::View, "Cylinder", "", "Insert a cylinder", insert<LibraryShape::Cylinder>,
                 enableInsert});
    t.push_back({CmdInsertCone, L::View, "Cone", "", "Insert a cone", insert<LibraryShape::Cone>, enableInsert});
    t.push_back({CmdInsertCircle4, L::View, "Circle(4)", "", "Insert a circle of 4 points",
                 insert<LibraryShape::Circle4>, enableInsert});
    t.push_back({CmdInsertCircle8, L::View, "Circle(8)", "", "Insert a circle of 8 points",
                 insert<LibraryShape::Circle8>, enableInsert});
    t.push_back({CmdInsertBox, L::View, "Box", "", "Insert a box", insert<LibraryShape::Box>, enableInsert});
    t.push_back({CmdInsertGrid, L::View, "Grid", "", "Insert a grid", insert<LibraryShape::Grid>, enableInsert});
    t.push_back({CmdInsertSquare, L::View, "Square", "", "Insert a square", insert<LibraryShape::Square>,
                 enableInsert});
    // The star has no shape file: always disabled.
    t.push_back({CmdInsertStar, L::View, "Star", "", "Insert a star", nullptr, nullptr});

    // The editing tools come later: until then nobody handles these ids,
    // so their items and buttons stay disabled.
    const struct { int id; const char* text; } tools[] = {
        {CmdSelectAll, "All"},
        {CmdSelectNone, "None"},
        {CmdSelectInverse, "Inverse"},
        {CmdSelectInvisible, "Invisible"},
        {CmdSelectConnected, "Connected"},
        {CmdSelectSpline, "Spline"},
        {CmdSelectCurve, "Select Curve"},
        {CmdHideSelection, "Hide Selection"},
        {CmdShowAll, "Show All"},
        {CmdModelTranslate, "Translate"},
        {CmdModelRotate, "Rotate"},
        {CmdModelScale, "Scale"},
        {CmdShiftPosition, "Shift Position"},
        {CmdAlignVertices, "Align Vertexs"},
        {CmdFlipX, "Flip X"},
        {CmdFlipY, "Flip Y"},
        {CmdFlipZ, "Flip Z"},
        {CmdToggleInvisibility, "Toggle Invisibility"},
        {CmdToolTranslate, "Translate"},
        {CmdToolScale, "Scale"},
        {CmdToolRotate, "Rotate"},
        {CmdToolSelectVertex, "Select Vertex"},
        {CmdToolSelectRope, "Select with rope(freehand)"},
        {CmdToolAddPoint, "Add Point"},
        {CmdToolUnused, ""},
        {CmdToolSetWeight, "Set Weit"},
        {CmdToolNoise, "Noise"},
        {CmdLathe, "Lathe"},
        {CmdExtrude, "Extrude"},
        {CmdClone, "Clone"},
        {CmdDeleteSelectVertex, "Delete Select Vertex"},
        {CmdDeleteSelectCurve, "Delete Select Curve"},
        {CmdPeak, "Peak"},
        {CmdRound, "Round"},
        {CmdAxisLockX, "X on/off"},
        {CmdAxisLockY, "Y on/off"},
        {CmdAxisLockZ, "Z on/off"},
    };
    for (const auto& tool : tools)
        t.push_back({tool.id, L::View, tool.text, "", tool.text, nullptr, nullptr});
}
