// A ViewportWindow that records what the controller and commands ask of it.
#pragma once

#include <optional>
#include <vector>

#include "view/viewport_window.h"

// Stands in for a real viewport window so that controller tests run without a display. The
// overrides turn calls into counters or list entries, and the size and index queries answer from
// plain fields that a test may set at any time. A capture balance of 0 means captures and releases
// cancel out, and a stray release makes it negative. Object redraws and lasso lines are accepted
// but leave no trace.
class FakeViewportWindow : public ViewportWindow {
public:
    int index = 0;
    int width = 400;
    int height = 300;
    int repaints = 0;
    int vertexRedraws = 0, curveRedraws = 0, gridRedraws = 0, axisRedraws = 0;
    int captures = 0;  // capture calls minus release calls
    int focusRequests = 0;
    std::vector<PixelPoint> menusOpened;
    struct DragRectCall {
        std::optional<PixelRect> current;
        std::optional<PixelRect> previous;
    };
    std::vector<DragRectCall> dragRects;

    explicit FakeViewportWindow(int windowIndex = 0) : index(windowIndex) {}

    int windowIndex() const override { return index; }
    int clientWidth() const override { return width; }
    int clientHeight() const override { return height; }
    void repaintNow() override { ++repaints; }
    void redrawVertices() override { ++vertexRedraws; }
    void redrawCurves() override { ++curveRedraws; }
    void redrawObjectSurfaces(CSpatchObj&) override {}
    void redrawObject(CSpatchObj&) override {}
    void redrawGrid() override { ++gridRedraws; }
    void redrawAxis() override { ++axisRedraws; }
    void captureMouse() override { ++captures; }
    void releaseMouse() override { --captures; }
    void focusMainFrame() override { ++focusRequests; }
    void openWindowMenu(int x, int y) override { menusOpened.push_back({x, y}); }
    void drawDragRect(const PixelRect* current, const PixelRect* previous) override
    {
        // Copies the rectangles instead of keeping the pointers, so a recorded call stays readable
        // after the caller's rectangles are gone. A null pointer becomes an empty optional.
        DragRectCall c;
        if (current)
            c.current = *current;
        if (previous)
            c.previous = *previous;
        dragRects.push_back(c);
    }
    void drawLassoLine(PixelPoint, PixelPoint) override {}
};
