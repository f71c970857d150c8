// The two drag tools that reshape the current object's selection in place:
// Set Weit (left mode 306) adds to the weights of the knots on the selected
// vertices, Noise (307) pushes each selected vertex along a direction of
// its own. Both act on every move by the distance from the previous one
// (up and right add) and repaint all four windows at the release. With
// mirror editing on, the counterparts found at the press follow.
#pragma once

#include "view/viewport_tool.h"

class SetWeightTool : public ViewportTool {
public:
    void press(MouseController& controller, PixelPoint p) override;
    // Each pixel upwards adds 0.01 to the weights, each pixel right 0.001.
    void drag(MouseController& controller, PixelPoint p) override;
    void release(MouseController& controller, PixelPoint p) override;
};

class NoiseTool : public ViewportTool {
public:
    // The seed every step restarts the generator from, so that each vertex
    // keeps its direction for the whole drag and a drag back undoes it.
    static constexpr unsigned kSeed = 1;

    void press(MouseController& controller, PixelPoint p) override;
    void drag(MouseController& controller, PixelPoint p) override;
    void release(MouseController& controller, PixelPoint p) override;
};
