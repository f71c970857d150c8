/*
 * Turns one window's mouse events into camera changes, patch-tool calls, a rubber band or render
 * requests. A press sets a drag flag and captures the mouse, moves go to whatever the settings
 * assign to that button, and the release undoes both. A press during another button's drag starts
 * no drag of its own. The settings are read again at each event, so the mode in force at release
 * decides how a left drag ends. Tool calls run between beginToolStep and endToolStep, which
 * bracket one step of the document's history.
 */
#include "view/mouse_controller.h"

#include "document/quon_doc.h"
#include "files/translatable_text.h"
#include "view/camera_drags.h"
#include "view/mouse_modes.h"

MouseController::MouseController(CQuonDoc& doc, ViewportWindow& w)
    : windowIndex(w.windowIndex()), window(w), doc_(doc)
{
}

MouseController::~MouseController()
{
    // A controller destroyed in mid-drag still closes its step, so the history is not left with an
    // open one.
    endToolStep();
}

void MouseController::beginToolStep(int mode)
{
    endToolStep();  // a release that never came
    // The step takes the mode's name without its group: "(Patch) Scale" loses eight characters and
    // becomes "Scale". A name without that prefix is kept whole.
    std::string name = mouseModeName(mode);
    const std::string prefix = "(Patch) ";
    if (name.compare(0, prefix.size(), prefix) == 0)
        name.erase(0, prefix.size());
    // The dragging tools move vertices and nothing else (a weld widens the step).
    const bool movesVertices = mode == MouseMode::Translate || mode == MouseMode::Scale ||
                               mode == MouseMode::Rotate || mode == MouseMode::Noise;
    doc_.history.beginStep(name, movesVertices ? StepReach::VerticesOnly : StepReach::Anything);
    toolStepOpen_ = true;
}

void MouseController::endToolStep()
{
    if (!toolStepOpen_)
        return;
    // Cleared before the call, so a nested endToolStep returns at once instead of ending the step
    // twice.
    toolStepOpen_ = false;
    doc_.history.endStep(doc_);
}

ViewCamera& MouseController::camera() const
{
    return doc_.viewCameras[windowIndex];
}

ViewportTool* MouseController::toolFor(int mode) const
{
    if (!tools_ || !isPatchToolMode(mode))
        return nullptr;
    return tools_->toolFor(mode);
}

void MouseController::startButtonDrag(int& dragFlag, PixelPoint& pressPoint, PixelPoint p)
{
    dragFlag = 1;
    moved = 0;
    pressPoint = p;
    lastPoint = p;
    window.captureMouse();
}

void MouseController::endButtonDrag(int& dragFlag)
{
    // A release without a drag does nothing, such as the left release that follows a weld, which
    // has already ended the drag.
    if (!dragFlag)
        return;
    dragFlag = 0;
    window.releaseMouse();
    window.movingEnded();
}

void MouseController::leftButtonDown(PixelPoint p)
{
    // Set before the test: a left press during a right drag starts nothing itself, but makes
    // mouseMove switch to bothMode.
    leftHeld = 1;
    if (rightDrag || middleDrag)
        return;
    startButtonDrag(leftDrag, leftPress, p);
    leftPressAction(p);
}

void MouseController::leftButtonUp(PixelPoint p)
{
    leftHeld = 0;
    if (!leftDrag)
        return;
    // The action runs while the drag flag and the capture still hold; endButtonDrag then clears
    // them.
    leftReleaseAction(p);
    endButtonDrag(leftDrag);
}

void MouseController::rightButtonDown(PixelPoint p)
{
    if (leftDrag && doc_.settings.leftMode == MouseMode::Translate) {
        ViewportTool* tool = toolFor(MouseMode::Translate);
        if (tool && tool->rightPressDuringDrag(*this, p)) {
            // Widening and naming need the step still open, and leftButtonUp closes it through
            // leftReleaseAction.
            doc_.history.widenStep();
            doc_.history.nameStep(QUON_TEXT("Command", "Weld"));
            leftButtonUp(p);
            moved = 1;  // the right release must not open the menu
            return;
        }
    }
    if (leftDrag || middleDrag)
        return;
    startButtonDrag(rightDrag, rightPress, p);
}

void MouseController::rightButtonUp(PixelPoint)
{
    leftHeld = 0;
    endButtonDrag(rightDrag);
}

void MouseController::middleButtonDown(PixelPoint p)
{
    if (leftDrag || rightDrag)
        return;
    startButtonDrag(middleDrag, middlePress, p);
}

void MouseController::middleButtonUp(PixelPoint)
{
    endButtonDrag(middleDrag);
}

void MouseController::mouseMove(PixelPoint p)
{
    window.focusMainFrame();
    moved = 1;
    const AppSettings& s = doc_.settings;
    if (leftDrag)
        leftDragAction(p);
    if (rightDrag)
        cameraDrag(leftHeld ? s.bothMode : s.rightMode, p);
    if (middleDrag)
        cameraDrag(s.middleMode, p);
    // Updated last, because cameraDrag measures its movement from the previous point.
    lastPoint = p;
}

void MouseController::wheel(int delta)
{
    if (leftDrag) {
        // A patch tool may take the wheel for itself (the soft radius).
        if (ViewportTool* tool = toolFor(doc_.settings.leftMode))
            if (tool->wheelDuringDrag(*this, delta))
                return;
    }
    if (wheelNotch(camera(), delta))
        window.repaintNow();
}

void MouseController::contextMenu(int screenX, int screenY)
{
    // Movement since the last press suppresses the menu, unless the right button is assigned to
    // the menu itself.
    if (moved && doc_.settings.rightMode != MouseMode::PopupMenu)
        return;
    doc_.activeWindow = windowIndex;
    window.openWindowMenu(screenX, screenY);
}

void MouseController::cameraDrag(int mode, PixelPoint p)
{
    // Only the camera values act for these buttons; anything else is inert.
    if (!isCameraMode(mode))
        return;
    // Pixel rows grow downwards, so y is subtracted the other way round: from row 120 to row 110
    // gives dyUp = 10.
    const int dx = p.x - lastPoint.x;
    const int dyUp = lastPoint.y - p.y;
    if (applyCameraDrag(camera(), mode, dx, dyUp, doc_.settings.cameraRotationSpeed, window.clientWidth(),
                        window.clientHeight()))
        window.repaintMoving();
}

void MouseController::leftPressAction(PixelPoint p)
{
    const int mode = doc_.settings.leftMode;
    if (mode == MouseMode::RenderRegion) {
        startRubberBand(p);
        return;
    }
    if (ViewportTool* tool = toolFor(mode)) {
        // Press to release is one step of the history.
        beginToolStep(mode);
        tool->press(*this, p);
    }
}

void MouseController::leftDragAction(PixelPoint p)
{
    const int mode = doc_.settings.leftMode;
    if (isCameraMode(mode)) {
        cameraDrag(mode, p);
        return;
    }
    if (mode == MouseMode::RenderRegion) {
        updateRubberBand(p);
        return;
    }
    if (ViewportTool* tool = toolFor(mode))
        tool->drag(*this, p);
}

void MouseController::leftReleaseAction(PixelPoint p)
{
    const int mode = doc_.settings.leftMode;
    // Render modes act at release, and without a handler they do nothing.
    if (mode == MouseMode::RenderWindow) {
        if (render_)
            render_->renderWindow(window);
        return;
    }
    if (mode == MouseMode::RenderRegion) {
        // The band is erased before the render request goes out.
        endRubberBand();
        if (render_)
            render_->renderRegion(window, leftPress, p);
        return;
    }
    if (ViewportTool* tool = toolFor(mode))
        tool->release(*this, p);
    endToolStep();
}

void MouseController::startRubberBand(PixelPoint p)
{
    band_ = PixelRect::spanning(p, p);
    bandShown_ = true;
    window.drawDragRect(&band_, nullptr);
}

void MouseController::updateRubberBand(PixelPoint p)
{
    const PixelRect next = PixelRect::spanning(leftPress, p);
    // The old band goes along to be erased, so band_ may change only after this call. Once
    // forgetRubberBand has run, null is passed instead, since inverting a band already wiped would
    // draw it again.
    window.drawDragRect(&next, bandShown_ ? &band_ : nullptr);
    band_ = next;
    bandShown_ = true;
}

void MouseController::endRubberBand()
{
    if (bandShown_)
        window.drawDragRect(nullptr, &band_);
    bandShown_ = false;
}
