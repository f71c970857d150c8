/*
 * Changes the document's cameras in response to menu and key commands, and reports which commands
 * are enabled or checked. runCameraCommand takes an id, turns away disabled ones, handles the memo
 * ids by arithmetic and passes the others to small functions that work on one window's camera.
 * Those functions only change data; their bool result tells the dispatcher whether to repaint. The
 * state they share is viewCameras, memoCameras and activeWindow in the document.
 */
#include "view/camera_commands.h"

#include <algorithm>

#include "document/quon_doc.h"
#include "view/viewport_window.h"

namespace {

// The window number is used as an index without a range check, so callers must pass a valid one.
ViewCamera& cameraOf(CQuonDoc& doc, int window)
{
    return doc.viewCameras[window];
}
const ViewCamera& cameraOf(const CQuonDoc& doc, int window)
{
    return doc.viewCameras[window];
}

// Memo slots are bounded by the number of windows, so a change to kWindowCount also changes which
// slots are accepted.
bool validSlot(int slot)
{
    return slot >= 0 && slot < kWindowCount;
}

}  // namespace

// Projection 1 is orthographic and 0 is perspective. The result is true even if the camera already
// had this projection, so choosing it again still repaints.
bool setOrthographic(CQuonDoc& doc, int window)
{
    cameraOf(doc, window).projection = 1;
    return true;
}

bool setPerspective(CQuonDoc& doc, int window)
{
    cameraOf(doc, window).projection = 0;
    return true;
}

bool toggleProjection(CQuonDoc& doc, int window)
{
    ViewCamera& c = cameraOf(doc, window);
    c.projection = c.projection == 0 ? 1 : 0;
    return true;
}

bool presetTop(CQuonDoc& doc, int window)
{
    ViewCamera& c = cameraOf(doc, window);
    // A camera already in this view is left alone, and false spares the repaint. The other two
    // presets follow the same pattern.
    if (c.isTopView())
        return false;
    c.setTopView();
    return true;
}

bool presetFront(CQuonDoc& doc, int window)
{
    ViewCamera& c = cameraOf(doc, window);
    if (c.isFrontView())
        return false;
    c.setFrontView();
    return true;
}

bool presetRight(CQuonDoc& doc, int window)
{
    ViewCamera& c = cameraOf(doc, window);
    if (c.isRightView())
        return false;
    c.setRightView();
    return true;
}

bool fitSelection(CQuonDoc& doc, int window)
{
    const CSpatchObj* obj = doc.currentObject();
    if (!obj)
        return false;
    // Only the target moves; the eye stays where it is, so viewing direction and distance may both
    // change. An empty selection is not caught here but by fitSelectionEnabled on the command
    // route.
    cameraOf(doc, window).look_at = obj->selectionCenter();
    return true;
}

void saveMemoCamera(CQuonDoc& doc, int window, int slot)
{
    if (validSlot(slot))
        doc.memoCameras[slot].copyPose(cameraOf(doc, window));
}

bool loadMemoCamera(CQuonDoc& doc, int window, int slot)
{
    // A bad slot leaves the camera as it was, and false means no repaint.
    if (!validSlot(slot))
        return false;
    cameraOf(doc, window).copyPose(doc.memoCameras[slot]);
    return true;
}

void toggleWindowSizeMax(CQuonDoc& doc)
{
    ViewCamera& b = doc.viewCameras[kRenderFrameWindow];
    // Any nonzero value counts as set and becomes 0.
    b.fixedAspect = b.fixedAspect ? 0 : 1;
}

bool isOrthographicChecked(const CQuonDoc& doc, int window)
{
    return cameraOf(doc, window).projection == 1;
}
bool isPerspectiveChecked(const CQuonDoc& doc, int window)
{
    return cameraOf(doc, window).projection == 0;
}
bool isTopChecked(const CQuonDoc& doc, int window)
{
    return cameraOf(doc, window).isTopView();
}
bool isFrontChecked(const CQuonDoc& doc, int window)
{
    return cameraOf(doc, window).isFrontView();
}
bool isRightChecked(const CQuonDoc& doc, int window)
{
    return cameraOf(doc, window).isRightView();
}

bool fitSelectionEnabled(const CQuonDoc& doc)
{
    const CSpatchObj* obj = doc.currentObject();
    return obj && obj->countSelected() > 0;
}

bool windowSizeMaxEnabled(const CQuonDoc& doc)
{
    return doc.activeWindow == kRenderFrameWindow;
}
bool windowSizeMaxChecked(const CQuonDoc& doc)
{
    // The check mark is the inverse of the flag: fixedAspect 0 shows as checked.
    return doc.viewCameras[kRenderFrameWindow].fixedAspect == 0;
}

// The dialog edits this copy, so the camera keeps its values until applyCameraSetting is called.
CameraSettingValues cameraSettingFrom(const ViewCamera& camera)
{
    CameraSettingValues v;
    v.location = camera.location;
    v.look_at = camera.look_at;
    v.angle = camera.angle;
    return v;
}

void applyCameraSetting(ViewCamera& camera, const CameraSettingValues& values)
{
    // Out-of-range input is moved to the nearest limit rather than refused: a coordinate of 12000
    // is stored as 10000, an angle of 0.5 as 1.
    auto coord = [](float f) { return std::clamp(f, kCameraCoordinateMin, kCameraCoordinateMax); };
    camera.location.set(coord(values.location.x), coord(values.location.y), coord(values.location.z));
    camera.look_at.set(coord(values.look_at.x), coord(values.look_at.y), coord(values.look_at.z));
    camera.angle = std::clamp(values.angle, kCameraAngleMin, kCameraAngleMax);
}

namespace {

void repaintWindow(CQuonDoc& doc, int window)
{
    if (ViewportWindow* w = findViewport(doc, window))
        w->repaintNow();
}

// Memo ids come in Save/Load pairs, 32855 to 32862.
bool memoSlotOf(int id, int& slot, bool& load)
{
    // For any other id, slot and load keep the values the caller gave them.
    if (id < CameraCommandId::MemoSave1 || id > CameraCommandId::MemoLoad4)
        return false;
    // Id 32858 is 3 past MemoSave1: 3 / 2 gives slot 1 and the remainder 1 means load, so it loads
    // the second memo.
    slot = (id - CameraCommandId::MemoSave1) / 2;
    load = (id - CameraCommandId::MemoSave1) % 2 == 1;
    return true;
}

bool isFunctionKey(int id)
{
    // This relies on the four key ids being consecutive, from KeyTop to KeyProjection.
    return id >= CameraCommandId::KeyTop && id <= CameraCommandId::KeyProjection;
}

}  // namespace

bool cameraCommandEnabled(const CQuonDoc& doc, int id, bool captureHeld)
{
    using namespace CameraCommandId;
    // Mouse capture blocks the function keys only; the menu ids for the same presets stay enabled.
    if (isFunctionKey(id))
        return !captureHeld;
    int slot = 0;
    bool load = false;
    if (memoSlotOf(id, slot, load))
        return true;
    switch (id) {
    case Orthographic:
    case Perspective:
    case Top:
    case Front:
    case Right:
    case Setting: return true;
    case FitSelection: return fitSelectionEnabled(doc);
    case WindowSizeMax: return windowSizeMaxEnabled(doc);
    default: return false;  // FitObject, FitAllObjects and unknown ids
    }
}

bool cameraCommandChecked(const CQuonDoc& doc, int id)
{
    using namespace CameraCommandId;
    // The marks follow the active window, except WindowSizeMax, which reports on the render frame
    // window.
    const int w = doc.activeWindow;
    switch (id) {
    case Orthographic: return isOrthographicChecked(doc, w);
    case Perspective: return isPerspectiveChecked(doc, w);
    case Top: return isTopChecked(doc, w);
    case Front: return isFrontChecked(doc, w);
    case Right: return isRightChecked(doc, w);
    case WindowSizeMax: return windowSizeMaxChecked(doc);
    default: return false;
    }
}

bool runCameraCommand(CQuonDoc& doc, int id)
{
    using namespace CameraCommandId;
    // Setting counts as enabled but is refused here because it opens a dialog. Capture is passed
    // as false, so a caller that wants F1 to F4 blocked during a drag must ask
    // cameraCommandEnabled first.
    if (id == Setting || !cameraCommandEnabled(doc, id, false))
        return false;
    const int w = doc.activeWindow;
    int slot = 0;
    bool load = false;
    if (memoSlotOf(id, slot, load)) {
        // Saving changes no viewport camera, so only a successful load repaints.
        if (!load)
            saveMemoCamera(doc, w, slot);
        else if (loadMemoCamera(doc, w, slot))
            repaintWindow(doc, w);
        return true;
    }
    bool repaint = false;
    switch (id) {
    case Orthographic: repaint = setOrthographic(doc, w); break;
    case Perspective: repaint = setPerspective(doc, w); break;
    case Top:
    case KeyTop: repaint = presetTop(doc, w); break;
    case Front:
    case KeyFront: repaint = presetFront(doc, w); break;
    case Right:
    case KeyRight: repaint = presetRight(doc, w); break;
    case KeyProjection: repaint = toggleProjection(doc, w); break;
    case FitSelection: repaint = fitSelection(doc, w); break;
    case WindowSizeMax:
        toggleWindowSizeMax(doc);
        repaintWindow(doc, kRenderFrameWindow);
        return true;
    default: return false;
    }
    if (repaint)
        repaintWindow(doc, w);
    // True means the command was handled, not that something changed: Top on a camera already in
    // top view returns true without a repaint.
    return true;
}
