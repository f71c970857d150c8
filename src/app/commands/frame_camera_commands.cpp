// Frame commands of the editing windows' Camera, Show and Light menus and
// the keys F1-F4. They act on the active window.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/dialogs/reference_picture_dialog.h"
#include "app/frame_window.h"
#include "app/view/quon_view.h"
#include "document/quon_doc.h"
#include "view/camera_commands.h"
#include "view/show_commands.h"
#include "view/ui/view_dialogs.h"
#include "view/viewport_window.h"

namespace {

using L = CommandLevel;
using C = CommandContext;
using S = CommandState;

void redrawWindow(CQuonDoc& doc, int index, ViewRedraw redraw)
{
    if (redraw == ViewRedraw::None)
        return;
    if (ViewportWindow* viewport = findViewport(doc, index)) {
        performRedraw(*viewport, redraw);
        return;
    }
    if (DocWindow* window = doc.findWindow(viewportRole(index)))
        window->redraw();
}

// A camera command that reports whether the active window needs a repaint.
template <bool (*Command)(CQuonDoc&, int)>
void camera(C& c)
{
    const int w = c.doc->activeWindow;
    if (Command(*c.doc, w))
        redrawWindow(*c.doc, w, ViewRedraw::Full);
}

template <bool (*Checked)(const CQuonDoc&, int)>
void cameraCheck(C& c, S& s)
{
    s.setCheck(Checked(*c.doc, c.doc->activeWindow));
}

template <int Slot>
void memoSave(C& c)
{
    saveMemoCamera(*c.doc, c.doc->activeWindow, Slot);
}

template <int Slot>
void memoLoad(C& c)
{
    const int w = c.doc->activeWindow;
    if (loadMemoCamera(*c.doc, w, Slot))
        redrawWindow(*c.doc, w, ViewRedraw::Full);
}

void enableWithoutCapture(C& c, S& s)
{
    s.enable(!c.mouseCaptured());
}

template <int Id>
void showToggle(C& c)
{
    const int w = c.doc->activeWindow;
    redrawWindow(*c.doc, w, runShowToggle(*c.doc, Id, w));
}

template <int Id>
void showCheck(C& c, S& s)
{
    s.setCheck(showToggleChecked(*c.doc, Id, c.doc->activeWindow));
}

}  // namespace

void addFrameCameraCommands(std::vector<CommandEntry>& t)
{
    t.push_back({CmdOrthographic, L::Frame, "Orthographics", "", "Orthographics", camera<setOrthographic>,
                 cameraCheck<isOrthographicChecked>});
    t.push_back({CmdPerspective, L::Frame, "Perspective", "", "Perspective", camera<setPerspective>,
                 cameraCheck<isPerspectiveChecked>});
    t.push_back({CmdViewTop, L::Frame, "Top", "", "Top", camera<presetTop>, cameraCheck<isTopChecked>});
    t.push_back({CmdViewFront, L::Frame, "Front", "", "Front", camera<presetFront>, cameraCheck<isFrontChecked>});
    t.push_back({CmdViewRight, L::Frame, "Right", "", "Right", camera<presetRight>, cameraCheck<isRightChecked>});
    t.push_back({CmdCameraSetting, L::Frame, "Setting", "", "Camera setting",
                 [](C& c) { runCameraSettingDialog(*c.doc, c.frame); }, nullptr});
    t.push_back({CmdReferencePicture, L::Frame, "Reference Picture...", "",
                 "A picture to model over, drawn behind the grid of this window",
                 [](C& c) {
                     if (c.ui)
                         runReferencePictureDialog(*c.doc, *c.ui, c.frame);
                 },
                 nullptr});
    t.push_back({CmdFitSelection, L::Frame, "Center of select parts", "", "Center of select parts",
                 camera<fitSelection>, [](C& c, S& s) { s.enable(fitSelectionEnabled(*c.doc)); }});
    t.push_back({CmdFitObject, L::Frame, "Select Object", "", "Select Object", nullptr, nullptr});
    t.push_back({CmdFitAll, L::Frame, "All Objects", "", "All Objects", nullptr, nullptr});
    t.push_back({CmdMemo1Save, L::Frame, "Save", "", "Save the camera as Camera1", memoSave<0>, nullptr});
    t.push_back({CmdMemo1Load, L::Frame, "Load", "", "Load Camera1", memoLoad<0>, nullptr});
    t.push_back({CmdMemo2Save, L::Frame, "Save", "", "Save the camera as Camera2", memoSave<1>, nullptr});
    t.push_back({CmdMemo2Load, L::Frame, "Load", "", "Load Camera2", memoLoad<1>, nullptr});
    t.push_back({CmdMemo3Save, L::Frame, "Save", "", "Save the camera as Camera3", memoSave<2>, nullptr});
    t.push_back({CmdMemo3Load, L::Frame, "Load", "", "Load Camera3", memoLoad<2>, nullptr});
    t.push_back({CmdMemo4Save, L::Frame, "Save", "", "Save the camera as Camera4", memoSave<3>, nullptr});
    t.push_back({CmdMemo4Load, L::Frame, "Load", "", "Load Camera4", memoLoad<3>, nullptr});
    t.push_back({CmdKeyTop, L::Frame, "top", "F1", "", camera<presetTop>, enableWithoutCapture});
    t.push_back({CmdKeyFront, L::Frame, "front", "F2", "", camera<presetFront>, enableWithoutCapture});
    t.push_back({CmdKeyRight, L::Frame, "right", "F3", "", camera<presetRight>, enableWithoutCapture});
    t.push_back(
        {CmdKeyPerspective, L::Frame, "perspective", "F4", "", camera<toggleProjection>, enableWithoutCapture});
    t.push_back({CmdWindowSizeMax, L::Frame, "Window Size Max", "", "Window Size Max",
                 [](C& c) {
                     toggleWindowSizeMax(*c.doc);
                     if (c.view)
                         c.view->relayoutBody(kRenderFrameWindow);
                     redrawWindow(*c.doc, kRenderFrameWindow, ViewRedraw::Full);
                 },
                 [](C& c, S& s) {
                     s.enable(windowSizeMaxEnabled(*c.doc));
                     s.setCheck(windowSizeMaxChecked(*c.doc));
                 }});

    t.push_back(
        {CmdShowVertex, L::Frame, "Vertex", "", "Vertex", showToggle<CmdShowVertex>, showCheck<CmdShowVertex>});
    t.push_back({CmdShowCurve, L::Frame, "Curve", "", "Curve", showToggle<CmdShowCurve>, showCheck<CmdShowCurve>});
    t.push_back({CmdShowSurface, L::Frame, "Surface", "", "Surface", showToggle<CmdShowSurface>,
                 showCheck<CmdShowSurface>});
    t.push_back({CmdShowAxis, L::Frame, "Axis", "", "Axis", showToggle<CmdShowAxis>, showCheck<CmdShowAxis>});
    t.push_back({CmdShowGrid, L::Frame, "Grid", "", "Grid(for Top or Front or Right View)",
                 showToggle<CmdShowGrid>, showCheck<CmdShowGrid>});
    t.push_back({CmdGridXY, L::Frame, "Grid(XY plane)", "", "Grid(XY plane)", showToggle<CmdGridXY>,
                 showCheck<CmdGridXY>});
    t.push_back({CmdGridXZ, L::Frame, "Grid(XZ plane)", "", "Grid(XZ plane)", showToggle<CmdGridXZ>,
                 showCheck<CmdGridXZ>});
    t.push_back({CmdGridYZ, L::Frame, "Grid(YZ plane)", "", "Grid(YZ plane)", showToggle<CmdGridYZ>,
                 showCheck<CmdGridYZ>});
    t.push_back({CmdGridSetting, L::Frame, "Grid Setting", "", "Grid Setting",
                 [](C& c) { runGridSettingDialog(*c.doc, c.frame); }, nullptr});
    t.push_back({CmdSetCurveSmoothness, L::Frame, "Set Curve", "", "Set Curve",
                 [](C& c) { runSubdivisionDialog(*c.doc, SmoothnessKind::Curve, c.frame); }, nullptr});
    t.push_back({CmdSetSurfaceSmoothness, L::Frame, "Set Surface", "", "Set Surface",
                 [](C& c) { runSubdivisionDialog(*c.doc, SmoothnessKind::Surface, c.frame); }, nullptr});
    t.push_back({CmdPreviewLight, L::Frame, "Enable Light(for Preview)", "", "Enable Light(for Preview)",
                 showToggle<CmdPreviewLight>, showCheck<CmdPreviewLight>});
}

// The camera and show modules name the same ids.
static_assert(CmdViewTop == CameraCommandId::Top && CmdKeyPerspective == CameraCommandId::KeyProjection &&
              CmdWindowSizeMax == CameraCommandId::WindowSizeMax && CmdMemo4Load == CameraCommandId::MemoLoad4);
static_assert(CmdShowVertex == ShowCommandId::Vertex && CmdGridYZ == ShowCommandId::GridYZ &&
              CmdPreviewLight == ShowCommandId::EnableLight && CmdShowGrid == ShowCommandId::Grid);
