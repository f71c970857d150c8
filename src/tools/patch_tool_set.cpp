/*
 * Finds the tool for a left mode. Translate is answered by a fixed member, and the other modes by
 * a map that owns its tools and can be refilled through setTool.
 */
#include "tools/patch_tool_set.h"

#include "tools/rotate_tool.h"
#include "tools/scale_tool.h"
#include "tools/select_rect_tool.h"
#include "tools/select_rope_tool.h"
#include "view/mouse_modes.h"

PatchToolSet::PatchToolSet()
{
    setTool(MouseMode::Select, std::make_unique<SelectRectTool>());
    setTool(MouseMode::SelectRope, std::make_unique<SelectRopeTool>());
    setTool(MouseMode::Scale, std::make_unique<ScaleTool>());
    setTool(MouseMode::Rotate, std::make_unique<RotateTool>());
}

PatchToolSet::~PatchToolSet() = default;

ViewportTool* PatchToolSet::toolFor(int mode)
{
    if (mode == MouseMode::Translate)
        return &translate_;
    auto it = tools_.find(mode);
    // Null means the mode has no tool. The set keeps ownership of what it returns.
    return it == tools_.end() ? nullptr : it->second.get();
}

void PatchToolSet::setTool(int mode, std::unique_ptr<ViewportTool> tool)
{
    if (mode != MouseMode::Translate)
        tools_[mode] = std::move(tool);
}
