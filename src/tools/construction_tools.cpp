// The construction tools in the editing windows' tool set.
#include "tools/construction_tools.h"

#include <memory>

#include "tools/add_point_tool.h"
#include "tools/patch_tool_set.h"
#include "tools/reshape_drag_tools.h"
#include "tools/weld.h"
#include "view/mouse_modes.h"

void addConstructionTools(PatchToolSet& tools, const LeftModeSetter& setLeftMode)
{
    // Add Point takes the setter because it hands its drag over to Translate.
    tools.setTool(MouseMode::AddPoint, std::make_unique<AddPointTool>(setLeftMode));
    tools.setTool(MouseMode::SetWeight, std::make_unique<SetWeightTool>());
    tools.setTool(MouseMode::Noise, std::make_unique<NoiseTool>());
    // setTool ignores the Translate mode, so the weld is hooked into the set's existing translate
    // tool instead.
    tools.translateTool().setRightPressHook(weldDraggedVertex);
}
