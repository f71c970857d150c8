// MouseController: one per editing window. Turns button presses, moves,
// releases and wheel notches into camera drags, patch-tool calls and render
// requests, following the button assignments of the settings.
#pragma once

#include <memory>
#include <vector>

#include "model/mirror_followers.h"
#include "view/drag_aids.h"
#include "view/viewport_tool.h"
#include "view/viewport_window.h"

class CQuonDoc;
class CSpatchObj;
class ViewCamera;

class MouseController {
public:
    int windowIndex = 0;
    int leftDrag = 0;
    int rightDrag = 0;
    int middleDrag = 0;
    int leftHeld = 0;  // left button down; with a right drag it selects bothMode
    int moved = 0;     // the mouse moved since the last button press
    PixelPoint leftPress;
    PixelPoint rightPress;
    PixelPoint middlePress;
    PixelPoint lastPoint;
    ViewportWindow& window;
    // State the patch tools keep between press, drag and release.
    std::vector<PixelPoint> lassoPoints;
    float dragDepth = 0.0f;
    int anchorVertex = 0;
    std::unique_ptr<CSpatchObj> dragSnapshot;
    // The counterparts that follow the dragged vertices (mirror editing).
    MirrorFollowers dragMirror;
    DragAids dragAids;
    bool ctrlHeld = false;  // at the latest mouse event

    MouseController(CQuonDoc& doc, ViewportWindow& window);
    ~MouseController();
    MouseController(const MouseController&) = delete;
    MouseController& operator=(const MouseController&) = delete;

    CQuonDoc& document() const { return doc_; }
    ViewCamera& camera() const;

    // Not owned; may be null (modes without a tool or handler do nothing).
    void setToolSet(ViewportToolSet* tools) { tools_ = tools; }
    void setRenderHandler(RenderRequestHandler* handler) { render_ = handler; }

    void leftButtonDown(PixelPoint p);
    void leftButtonUp(PixelPoint p);
    void rightButtonDown(PixelPoint p);
    void rightButtonUp(PixelPoint p);
    void middleButtonDown(PixelPoint p);
    void middleButtonUp(PixelPoint p);
    void mouseMove(PixelPoint p);
    void wheel(int delta);
    // The platform's context-menu request, after the right button came up.
    void contextMenu(int screenX, int screenY);

    bool anyDrag() const { return leftDrag || rightDrag || middleDrag; }

    // The inverting rubber band of the rectangle selections: a zero-size
    // rectangle at the press point, then the one spanned by the press point
    // and each new point, replacing the previous one.
    void startRubberBand(PixelPoint p);
    void updateRubberBand(PixelPoint p);
    void endRubberBand();
    // The band is gone without being erased (a full repaint wiped it).
    void forgetRubberBand() { bandShown_ = false; }

private:
    CQuonDoc& doc_;
    ViewportToolSet* tools_ = nullptr;
    RenderRequestHandler* render_ = nullptr;
    PixelRect band_;
    bool bandShown_ = false;

    bool toolStepOpen_ = false;

    ViewportTool* toolFor(int mode) const;
    // A patch tool's press to release is one step of the document's history.
    void beginToolStep(int mode);
    void endToolStep();
    // A button takes the mouse: its drag flag is set and its press point is p.
    void startButtonDrag(int& dragFlag, PixelPoint& pressPoint, PixelPoint p);
    // The button's drag, if any, ends and the mouse is let go.
    void endButtonDrag(int& dragFlag);
    void leftPressAction(PixelPoint p);
    void leftDragAction(PixelPoint p);
    void leftReleaseAction(PixelPoint p);
    void cameraDrag(int mode, PixelPoint p);
};
