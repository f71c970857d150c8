// SelectRectTool, left mode 300: an inverting rubber band from the press
// point; at the release the select option is applied to every vertex of
// the current object inside the rectangle.
#pragma once

#include "view/viewport_tool.h"

class SelectRectTool : public ViewportTool {
public:
    void press(MouseController& controller, PixelPoint p) override;
    void drag(MouseController& controller, PixelPoint p) override;
    void release(MouseController& controller, PixelPoint p) override;
};

// A lone selected vertex is let go when an area selection starts (so that
// the area picks afresh); two or more stay selected.
void dropLoneSelection(MouseController& controller);
