// ViewportWindow: what the mouse controller and the camera commands need of
// an editing window. The OpenGL window implements it; tests fake it.
#pragma once

#include <algorithm>

class CQuonDoc;
class CSpatchObj;

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// A client-pixel rectangle; left <= right and top <= bottom once normalised.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static PixelRect spanning(PixelPoint a, PixelPoint b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PixelRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

class ViewportWindow {
public:
    virtual ~ViewportWindow() = default;

    virtual int windowIndex() const = 0;  // 0-3 = A-D
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;

    // Full repaint, done at once (not merely scheduled).
    virtual void repaintNow() = 0;
    // The same while the camera is being dragged: the window may draw a
    // big scene coarser then, as long as it draws the picture in full once
    // the mouse rests or the drag ends (movingEnded).
    virtual void repaintMoving() { repaintNow(); }
    virtual void movingEnded() {}
    // Layers drawn over the current image; see the drawing code for the
    // conditions under which each one draws anything.
    virtual void redrawVertices() = 0;
    virtual void redrawCurves() = 0;
    virtual void redrawObjectSurfaces(const CSpatchObj& object) = 0;
    virtual void redrawObject(const CSpatchObj& object) = 0;
    virtual void redrawGrid() = 0;
    virtual void redrawAxis() = 0;

    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;
    // Give the main frame the keyboard focus when the application is active,
    // so that the frame's accelerator keys work over the editing windows.
    virtual void focusMainFrame() = 0;
    // Open submenu 0 ("glView") of the window menu at a screen position.
    virtual void openWindowMenu(int screenX, int screenY) = 0;

    // Inverting drag rectangle: erase `previous` (when given) and draw
    // `current`, both normalised; a null `current` only erases.
    virtual void drawDragRect(const PixelRect* current, const PixelRect* previous) = 0;
    // A one-pixel white line straight onto the window (rope selection).
    virtual void drawLassoLine(PixelPoint from, PixelPoint to) = 0;
};

// Editing window 0-3 of the document's registry (role 11 + index), or none.
ViewportWindow* findViewport(const CQuonDoc& doc, int windowIndex);
