// PatchToolSet: the editing tools of the left-button modes 300-308, one
// object per mode, shared by the mouse controllers of all four windows
// (the drag state lives in each controller). The application owns one and
// hands it to the editing windows.
#pragma once

#include <map>
#include <memory>

#include "tools/translate_tool.h"
#include "view/viewport_tool.h"

class PatchToolSet : public ViewportToolSet {
public:
    PatchToolSet();
    ~PatchToolSet() override;

    ViewportTool* toolFor(int mode) override;

    // Puts `tool` in charge of `mode` (replacing any tool it had). The
    // translate drag stays: other tools hand over to it and hook into it.
    void setTool(int mode, std::unique_ptr<ViewportTool> tool);
    TranslateTool& translateTool() { return translate_; }

private:
    TranslateTool translate_;
    std::map<int, std::unique_ptr<ViewportTool>> tools_;
};
