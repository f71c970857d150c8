// Commands of the editing view: the shape library of Model > Insert and
// the editing tools of the Select and Model menus and the Patch toolbar set.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"

void addViewCommands(std::vector<CommandSpec>& t)
{
    using L = CommandLevel;
    // PENDING: the shapes are read with the sPatch reader once it lands.
    t.push_back({CmdInsertSphere, L::View, "Sphere", "", "Insert a sphere", nullptr, nullptr});
    t.push_back({CmdInsertCylinder, L::View, "Cylinder", "", "Insert a cylinder", nullptr, nullptr});
    t.push_back({CmdInsertCone, L::View, "Cone", "", "Insert a cone", nullptr, nullptr});
    t.push_back({CmdInsertCircle4, L::View, "Circle(4)", "", "Insert a circle of 4 points", nullptr, nullptr});
    t.push_back({CmdInsertCircle8, L::View, "Circle(8)", "", "Insert a circle of 8 points", nullptr, nullptr});
    t.push_back({CmdInsertBox, L::View, "Box", "", "Insert a box", nullptr, nullptr});
    t.push_back({CmdInsertGrid, L::View, "Grid", "", "Insert a grid", nullptr, nullptr});
    t.push_back({CmdInsertSquare, L::View, "Square", "", "Insert a square", nullptr, nullptr});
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
