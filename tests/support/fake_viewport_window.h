// FakeViewportWindow: the stand-in for an editing window in every test. It
// answers with a settable index and client size, and records what the
// controller, tools and commands ask of it: full repaints and each kind of
// partial redraw (also as one ordered log), mouse capture, focus requests,
// menus, drag rectangles and lasso lines. Registered in a document under
// viewportRole(i) it is also the window the document redraws.
#pragma once

#include <optional>
#include <vector>

#include "document/doc_window.h"
#include "view/viewport_window.h"

class FakeViewportWindow : public DocWindow, public ViewportWindow {
public:
    enum class Redraw { Full, Vertices, Curves, ObjectSurfaces, Object, Grid, Axis };

    // Answers
    int index = 0;  // 0-3 = A-D
    int width = 400;
    int height = 300;

    // Redraws: counts per kind, the objects of the per-object redraws, and
    // every request in the order it came.
    int repaints = 0;
    // Of the repaints, those asked for while the camera moved, and the
    // calls that said the moving ended.
    int movingRepaints = 0, movingEnds = 0;
    int vertexRedraws = 0, curveRedraws = 0, gridRedraws = 0, axisRedraws = 0;
    std::vector<const CSpatchObj*> objectSurfaceRedraws;
    std::vector<const CSpatchObj*> objectRedraws;
    std::vector<Redraw> redrawLog;
    int clears = 0;  // File > New

    // Mouse capture: captures counts capture calls minus release calls, so
    // 0 means every capture was released.
    int captures = 0;
    int captureCalls = 0, releaseCalls = 0;
    int focusRequests = 0;
    std::vector<PixelPoint> menusOpened;

    // Rubber band and rope outline, in call order.
    struct DragRectCall {
        std::optional<PixelRect> current;
        std::optional<PixelRect> previous;
    };
    std::vector<DragRectCall> dragRects;
    struct LassoLine {
        PixelPoint from, to;
    };
    std::vector<LassoLine> lassoLines;

    explicit FakeViewportWindow(int windowIndex = 0) : index(windowIndex) {}
    FakeViewportWindow(int windowIndex, int clientWidth, int clientHeight)
        : index(windowIndex), width(clientWidth), height(clientHeight)
    {
    }

    bool holdsCapture() const { return captures > 0; }
    int partialRedraws() const { return int(redrawLog.size()) - repaints; }
    int count(Redraw kind) const
    {
        int n = 0;
        for (Redraw r : redrawLog)
            n += r == kind ? 1 : 0;
        return n;
    }
    // Forget everything recorded so far (the answers stay).
    void clearRecords()
    {
        const FakeViewportWindow fresh(index, width, height);
        *this = fresh;
    }

    // DocWindow: the document's "redraw the editing windows" is a full repaint.
    void redraw() override { repaintNow(); }
    void clearForNewDocument() override { ++clears; }

    // ViewportWindow
    int windowIndex() const override { return index; }
    int clientWidth() const override { return width; }
    int clientHeight() const override { return height; }
    void repaintNow() override { record(Redraw::Full, repaints); }
    void repaintMoving() override
    {
        ++movingRepaints;
        repaintNow();
    }
    void movingEnded() override { ++movingEnds; }
    void redrawVertices() override { record(Redraw::Vertices, vertexRedraws); }
    void redrawCurves() override { record(Redraw::Curves, curveRedraws); }
    void redrawObjectSurfaces(const CSpatchObj& object) override
    {
        objectSurfaceRedraws.push_back(&object);
        redrawLog.push_back(Redraw::ObjectSurfaces);
    }
    void redrawObject(const CSpatchObj& object) override
    {
        objectRedraws.push_back(&object);
        redrawLog.push_back(Redraw::Object);
    }
    void redrawGrid() override { record(Redraw::Grid, gridRedraws); }
    void redrawAxis() override { record(Redraw::Axis, axisRedraws); }
    void captureMouse() override
    {
        ++captures;
        ++captureCalls;
    }
    void releaseMouse() override
    {
        --captures;
        ++releaseCalls;
    }
    void focusMainFrame() override { ++focusRequests; }
    void openWindowMenu(int x, int y) override { menusOpened.push_back({x, y}); }
    void drawDragRect(const PixelRect* current, const PixelRect* previous) override
    {
        DragRectCall c;
        if (current)
            c.current = *current;
        if (previous)
            c.previous = *previous;
        dragRects.push_back(c);
    }
    void drawLassoLine(PixelPoint from, PixelPoint to) override { lassoLines.push_back({from, to}); }

private:
    void record(Redraw kind, int& counter)
    {
        ++counter;
        redrawLog.push_back(kind);
    }
};
