// Frame commands of the editing windows' Camera, Show and Light menus.
// They act on the active window.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"

// PENDING: the camera commands and the Show/Light switches are handled by
// the viewport module; until it lands on main these items stay disabled.
void addFrameCameraCommands(std::vector<CommandSpec>& t)
{
    using L = CommandLevel;
    t.push_back({CmdOrthographic, L::Frame, "Orthographics", "", "Orthographics", nullptr, nullptr});
    t.push_back({CmdPerspective, L::Frame, "Perspective", "", "Perspective", nullptr, nullptr});
    t.push_back({CmdViewTop, L::Frame, "Top", "", "Top", nullptr, nullptr});
    t.push_back({CmdViewFront, L::Frame, "Front", "", "Front", nullptr, nullptr});
    t.push_back({CmdViewRight, L::Frame, "Right", "", "Right", nullptr, nullptr});
    t.push_back({CmdCameraSetting, L::Frame, "Setting", "", "Camera setting", nullptr, nullptr});
    t.push_back({CmdFitSelection, L::Frame, "Center of select parts", "", "Center of select parts", nullptr,
                 nullptr});
    t.push_back({CmdFitObject, L::Frame, "Select Object", "", "Select Object", nullptr, nullptr});
    t.push_back({CmdFitAll, L::Frame, "All Objects", "", "All Objects", nullptr, nullptr});
    const int memo[4][2] = {{CmdMemo1Save, CmdMemo1Load}, {CmdMemo2Save, CmdMemo2Load},
                            {CmdMemo3Save, CmdMemo3Load}, {CmdMemo4Save, CmdMemo4Load}};
    for (const auto& pair : memo) {
        t.push_back({pair[0], L::Frame, "Save", "", "Save the camera", nullptr, nullptr});
        t.push_back({pair[1], L::Frame, "Load", "", "Load the camera", nullptr, nullptr});
    }
    t.push_back({CmdKeyTop, L::Frame, "top", "F1", "", nullptr, nullptr});
    t.push_back({CmdKeyFront, L::Frame, "front", "F2", "", nullptr, nullptr});
    t.push_back({CmdKeyRight, L::Frame, "right", "F3", "", nullptr, nullptr});
    t.push_back({CmdKeyPerspective, L::Frame, "perspective", "F4", "", nullptr, nullptr});
    t.push_back({CmdWindowSizeMax, L::Frame, "Window Size Max", "", "Window Size Max", nullptr, nullptr});

    t.push_back({CmdShowVertex, L::Frame, "Vertex", "", "Vertex", nullptr, nullptr});
    t.push_back({CmdShowCurve, L::Frame, "Curve", "", "Curve", nullptr, nullptr});
    t.push_back({CmdShowSurface, L::Frame, "Surface", "", "Surface", nullptr, nullptr});
    t.push_back({CmdShowAxis, L::Frame, "Axis", "", "Axis", nullptr, nullptr});
    t.push_back({CmdShowGrid, L::Frame, "Grid", "", "Grid(for Top or Front or Right View)", nullptr, nullptr});
    t.push_back({CmdGridXY, L::Frame, "Grid(XY plane)", "", "Grid(XY plane)", nullptr, nullptr});
    t.push_back({CmdGridXZ, L::Frame, "Grid(XZ plane)", "", "Grid(XZ plane)", nullptr, nullptr});
    t.push_back({CmdGridYZ, L::Frame, "Grid(YZ plane)", "", "Grid(YZ plane)", nullptr, nullptr});
    t.push_back({CmdGridSetting, L::Frame, "Grid Setting", "", "Grid Setting", nullptr, nullptr});
    t.push_back({CmdSetCurveSmoothness, L::Frame, "Set Curve", "", "Set Curve", nullptr, nullptr});
    t.push_back({CmdSetSurfaceSmoothness, L::Frame, "Set Surface", "", "Set Surface", nullptr, nullptr});
    t.push_back({CmdPreviewLight, L::Frame, "Enable Light(for Preview)", "", "Enable Light(for Preview)", nullptr,
                 nullptr});
}
