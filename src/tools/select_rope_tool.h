// SelectRopeTool, left mode 301: a freehand outline drawn in white while
// the mouse moves; at the release the select option is applied to every
// vertex of the current object inside it (non-zero winding rule).
#pragma once

#include <vector>

#include "view/viewport_tool.h"

class SelectRopeTool : public ViewportTool {
public:
    void press(MouseController& controller, PixelPoint p) override;
    void drag(MouseController& controller, PixelPoint p) override;
    void release(MouseController& controller, PixelPoint p) override;
};

// Whether `p` lies inside the closed outline by the non-zero winding rule.
// Points on a left or top edge count as inside, on a right or bottom edge
// as outside (the half-open rule of filled regions); an outline of fewer
// than three points encloses nothing.
bool insideOutline(const std::vector<PixelPoint>& outline, PixelPoint p);
