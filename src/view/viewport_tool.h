// ViewportTool: what a patch tool (left-button modes 300-308) plugs into
// the mouse controller. The tools keep their per-window drag state in the
// controller's fields (lasso points, drag depth, anchor vertex, snapshot).
#pragma once

#include "view/viewport_window.h"

class MouseController;

class ViewportTool {
public:
    virtual ~ViewportTool() = default;
    virtual void press(MouseController& controller, PixelPoint p) = 0;
    virtual void drag(MouseController& controller, PixelPoint p) = 0;
    virtual void release(MouseController& controller, PixelPoint p) = 0;
    // The right button pressed during a left drag of this tool (Translate:
    // the weld). True when it acted; the controller then ends the left drag.
    virtual bool rightPressDuringDrag(MouseController&, PixelPoint) { return false; }
    // Wheel notches (up positive) during a left drag of this tool; true
    // when it took them, so that the camera does not zoom.
    virtual bool wheelDuringDrag(MouseController&, int) { return false; }
};

// Where the controller finds the tool of a mode; one set serves all windows.
class ViewportToolSet {
public:
    virtual ~ViewportToolSet() = default;
    virtual ViewportTool* toolFor(int mode) = 0;  // null: the mode does nothing
};

// The render selections (left modes 1000 and 1001) hand their result here.
class RenderRequestHandler {
public:
    virtual ~RenderRequestHandler() = default;
    virtual void renderWindow(ViewportWindow& window) = 0;
    // Press and release points as they were; the handler normalises and clamps.
    virtual void renderRegion(ViewportWindow& window, PixelPoint press, PixelPoint release) = 0;
};
