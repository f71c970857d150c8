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

// Fills the table with the commands that change how the editing windows look: cameras, stored
// cameras, show flags, grid and smoothness dialogs. A typical handler reads the document's active
// window index, calls a function of the camera or show module with it, and hands the outcome to
// redrawWindow, which repaints that one window. The matching check functions ask the same modules
// about the same index, so the menu marks follow the active window. The document holds the shared
// state; Window Size Max is the exception that works on a fixed window.
void redrawWindow(CQuonDoc& doc, int index, ViewRedraw redraw)
{
    // None is a valid outcome of a show toggle; nothing is looked up or painted then.
    if (redraw == ViewRedraw::None)
        return;
    // A viewport is tried first because it can honour the kind of redraw asked for.
    if (ViewportWindow* viewport = findViewport(doc, index)) {
        performRedraw(*viewport, redraw);
        return;
    }
    // Without a viewport for the index, the plain window of that role is repainted. Its redraw
    // takes no kind, so the difference between the kinds is lost here. If there is no such window
    // either, nothing happens.
    if (DocWindow* window = doc.findWindow(viewportRole(index)))
        window->redraw();
}

// A camera command that reports whether the active window needs a repaint.
template <bool (*Command)(CQuonDoc&, int)>
void camera(C& c)
{
    // The index is read once, so the command and the repaint use the same window even if the
    // active window changes in between.
    const int w = c.doc->activeWindow;
    if (Command(*c.doc, w))
        redrawWindow(*c.doc, w, ViewRedraw::Full);
}

// Sets the check mark only and leaves the enabled state alone. The function passed in takes a
// const document, so asking for the state cannot change the camera through it.
template <bool (*Checked)(const CQuonDoc&, int)>
void cameraCheck(C& c, S& s)
{
    s.setCheck(Checked(*c.doc, c.doc->activeWindow));
}

// Slots count from 0 while the menu counts from 1: Camera1 is slot 0 and Camera4 is slot 3. Saving
// leaves the picture as it is, so no repaint follows.
template <int Slot>
void memoSave(C& c)
{
    saveMemoCamera(*c.doc, c.doc->activeWindow, Slot);
}

template <int Slot>
void memoLoad(C& c)
{
    const int w = c.doc->activeWindow;
    // A false result means there is nothing new to show, so the window is not repainted.
    if (loadMemoCamera(*c.doc, w, Slot))
        redrawWindow(*c.doc, w, ViewRedraw::Full);
}

// Used by the F1 to F4 keys. While the mouse is captured, as during a drag, they are disabled so
// that the camera does not jump under the drag.
void enableWithoutCapture(C& c, S& s)
{
    s.enable(!c.mouseCaptured());
}

// The table's own command id is handed on to the show module, which picks the flag from it. This
// works only while both sides use the same numbers; the assertions at the end of the file guard
// that.
template <int Id>
void showToggle(C& c)
{
    const int w = c.doc->activeWindow;
    // The toggle runs first, as an argument, and returns how much must be repainted. A camera
    // command can only answer yes or no, and yes means a full redraw.
    redrawWindow(*c.doc, w, runShowToggle(*c.doc, Id, w));
}

// Reads the flag that showToggle flips, for the same id and the active window.
template <int Id>
void showCheck(C& c, S& s)
{
    s.setCheck(showToggleChecked(*c.doc, Id, c.doc->activeWindow));
}

}  // namespace

// Rows that name a function as a template argument bind it at compile time, so a function with the
// wrong signature does not compile.
void addFrameCameraCommands(std::vector<CommandEntry>& t)
{
    // Orthographics and Perspective each set one projection outright, so choosing the checked one
    // again does not switch to the other. F4 below is the toggle.
    t.push_back({CmdOrthographic, L::Frame, QT_TRANSLATE_NOOP("Command", "Orthographics"), "",
                 QT_TRANSLATE_NOOP("Command", "Orthographics"), camera<setOrthographic>,
                 cameraCheck<isOrthographicChecked>});
    t.push_back({CmdPerspective, L::Frame, QT_TRANSLATE_NOOP("Command", "Perspective"), "",
                 QT_TRANSLATE_NOOP("Command", "Perspective"), camera<setPerspective>,
                 cameraCheck<isPerspectiveChecked>});
    // The Top, Front and Right presets are shared with the keys F1, F2 and F3 below. The menu rows
    // show a check mark, while the key rows test the mouse capture instead.
    t.push_back({CmdViewTop, L::Frame, QT_TRANSLATE_NOOP("Command", "Top"), "",
                 QT_TRANSLATE_NOOP("Command", "Top"), camera<presetTop>, cameraCheck<isTopChecked>});
    t.push_back({CmdViewFront, L::Frame, QT_TRANSLATE_NOOP("Command", "Front"), "",
                 QT_TRANSLATE_NOOP("Command", "Front"), camera<presetFront>, cameraCheck<isFrontChecked>});
    t.push_back({CmdViewRight, L::Frame, QT_TRANSLATE_NOOP("Command", "Right"), "",
                 QT_TRANSLATE_NOOP("Command", "Right"), camera<presetRight>, cameraCheck<isRightChecked>});
    // The dialog gets the document and the frame, and this handler does no repaint after it
    // closes.
    t.push_back({CmdCameraSetting, L::Frame, QT_TRANSLATE_NOOP("Command", "Setting"), "",
                 QT_TRANSLATE_NOOP("Command", "Camera setting"),
                 [](C& c) { runCameraSettingDialog(*c.doc, c.frame); }, nullptr});
    // This dialog needs the ui as well as the frame. With no ui in the context the command does
    // nothing.
    t.push_back({CmdReferencePicture, L::Frame, QT_TRANSLATE_NOOP("Command", "Reference Picture..."), "",
                 QT_TRANSLATE_NOOP("Command", "A picture to model over, drawn behind the grid of this window"),
                 [](C& c) {
                     if (c.ui)
                         runReferencePictureDialog(*c.doc, *c.ui, c.frame);
                 },
                 nullptr});
    // The command moves the camera of the active window, but whether it is enabled is asked of the
    // document as a whole, without a window index.
    t.push_back({CmdFitSelection, L::Frame, QT_TRANSLATE_NOOP("Command", "Center of select parts"), "",
                 QT_TRANSLATE_NOOP("Command", "Center of select parts"), camera<fitSelection>,
                 [](C& c, S& s) { s.enable(fitSelectionEnabled(*c.doc)); }});
    t.push_back({CmdFitObject, L::Frame, QT_TRANSLATE_NOOP("Command", "Select Object"), "",
                 QT_TRANSLATE_NOOP("Command", "Select Object"), nullptr, nullptr});
    t.push_back({CmdFitAll, L::Frame, QT_TRANSLATE_NOOP("Command", "All Objects"), "",
                 QT_TRANSLATE_NOOP("Command", "All Objects"), nullptr, nullptr});
    // Each stored camera has a Save and a Load row with the same slot number. If the two differed,
    // Load would bring back another camera than the one just saved. The menu texts are only "Save"
    // and "Load", so the tip is what names the camera.
    t.push_back({CmdMemo1Save, L::Frame, QT_TRANSLATE_NOOP("Command", "Save"), "",
                 QT_TRANSLATE_NOOP("Command", "Save the camera as Camera1"), memoSave<0>, nullptr});
    t.push_back({CmdMemo1Load, L::Frame, QT_TRANSLATE_NOOP("Command", "Load"), "",
                 QT_TRANSLATE_NOOP("Command", "Load Camera1"), memoLoad<0>, nullptr});
    t.push_back({CmdMemo2Save, L::Frame, QT_TRANSLATE_NOOP("Command", "Save"), "",
                 QT_TRANSLATE_NOOP("Command", "Save the camera as Camera2"), memoSave<1>, nullptr});
    t.push_back({CmdMemo2Load, L::Frame, QT_TRANSLATE_NOOP("Command", "Load"), "",
                 QT_TRANSLATE_NOOP("Command", "Load Camera2"), memoLoad<1>, nullptr});
    t.push_back({CmdMemo3Save, L::Frame, QT_TRANSLATE_NOOP("Command", "Save"), "",
                 QT_TRANSLATE_NOOP("Command", "Save the camera as Camera3"), memoSave<2>, nullptr});
    t.push_back({CmdMemo3Load, L::Frame, QT_TRANSLATE_NOOP("Command", "Load"), "",
                 QT_TRANSLATE_NOOP("Command", "Load Camera3"), memoLoad<2>, nullptr});
    t.push_back({CmdMemo4Save, L::Frame, QT_TRANSLATE_NOOP("Command", "Save"), "",
                 QT_TRANSLATE_NOOP("Command", "Save the camera as Camera4"), memoSave<3>, nullptr});
    t.push_back({CmdMemo4Load, L::Frame, QT_TRANSLATE_NOOP("Command", "Load"), "",
                 QT_TRANSLATE_NOOP("Command", "Load Camera4"), memoLoad<3>, nullptr});
    // The key rows have an empty tip and their texts are in lower case. F1 runs the same presetTop
    // as the menu's Top, with the same full redraw if it returns true.
    t.push_back({CmdKeyTop, L::Frame, QT_TRANSLATE_NOOP("Command", "top"), "F1", "", camera<presetTop>,
                 enableWithoutCapture});
    t.push_back({CmdKeyFront, L::Frame, QT_TRANSLATE_NOOP("Command", "front"), "F2", "", camera<presetFront>,
                 enableWithoutCapture});
    t.push_back({CmdKeyRight, L::Frame, QT_TRANSLATE_NOOP("Command", "right"), "F3", "", camera<presetRight>,
                 enableWithoutCapture});
    // F4 switches between the projections with one key, where the menu has a row for each.
    t.push_back({CmdKeyPerspective, L::Frame, QT_TRANSLATE_NOOP("Command", "perspective"), "F4", "",
                 camera<toggleProjection>, enableWithoutCapture});
    t.push_back({CmdWindowSizeMax, L::Frame, QT_TRANSLATE_NOOP("Command", "Window Size Max"), "",
                 QT_TRANSLATE_NOOP("Command", "Window Size Max"),
                 [](C& c) {
                     // The order matters: the size state is toggled first, then the layout is
                     // computed from it, then the window is painted at its new size.
                     toggleWindowSizeMax(*c.doc);
                     // The view may be null. The toggle and the repaint still happen then; only
                     // the new layout is skipped.
                     if (c.view)
                         c.view->relayoutBody(kRenderFrameWindow);
                     // The window is always kRenderFrameWindow, whichever window is active.
                     redrawWindow(*c.doc, kRenderFrameWindow, ViewRedraw::Full);
                 },
                 [](C& c, S& s) {
                     // The only row here that sets both states: one call greys the item, the other
                     // marks it.
                     s.enable(windowSizeMaxEnabled(*c.doc));
                     s.setCheck(windowSizeMaxChecked(*c.doc));
                 }});

    // In each show row the id stands three times: as the entry's id, for the toggle and for the
    // check. All three must be the same, or the item would flip one flag and show the mark of
    // another.
    t.push_back({CmdShowVertex, L::Frame, QT_TRANSLATE_NOOP("Command", "Vertex"), "",
                 QT_TRANSLATE_NOOP("Command", "Vertex"), showToggle<CmdShowVertex>, showCheck<CmdShowVertex>});
    t.push_back({CmdShowCurve, L::Frame, QT_TRANSLATE_NOOP("Command", "Curve"), "",
                 QT_TRANSLATE_NOOP("Command", "Curve"), showToggle<CmdShowCurve>, showCheck<CmdShowCurve>});
    t.push_back({CmdShowSurface, L::Frame, QT_TRANSLATE_NOOP("Command", "Surface"), "",
                 QT_TRANSLATE_NOOP("Command", "Surface"), showToggle<CmdShowSurface>, showCheck<CmdShowSurface>});
    t.push_back({CmdShowAxis, L::Frame, QT_TRANSLATE_NOOP("Command", "Axis"), "",
                 QT_TRANSLATE_NOOP("Command", "Axis"), showToggle<CmdShowAxis>, showCheck<CmdShowAxis>});
    t.push_back({CmdShowGrid, L::Frame, QT_TRANSLATE_NOOP("Command", "Grid"), "",
                 QT_TRANSLATE_NOOP("Command", "Grid(for Top or Front or Right View)"), showToggle<CmdShowGrid>,
                 showCheck<CmdShowGrid>});
    // The three grid planes are separate ids with separate check marks, and they go through the
    // same toggle as the Grid row above.
    t.push_back({CmdGridXY, L::Frame, QT_TRANSLATE_NOOP("Command", "Grid(XY plane)"), "",
                 QT_TRANSLATE_NOOP("Command", "Grid(XY plane)"), showToggle<CmdGridXY>, showCheck<CmdGridXY>});
    t.push_back({CmdGridXZ, L::Frame, QT_TRANSLATE_NOOP("Command", "Grid(XZ plane)"), "",
                 QT_TRANSLATE_NOOP("Command", "Grid(XZ plane)"), showToggle<CmdGridXZ>, showCheck<CmdGridXZ>});
    t.push_back({CmdGridYZ, L::Frame, QT_TRANSLATE_NOOP("Command", "Grid(YZ plane)"), "",
                 QT_TRANSLATE_NOOP("Command", "Grid(YZ plane)"), showToggle<CmdGridYZ>, showCheck<CmdGridYZ>});
    t.push_back({CmdGridSetting, L::Frame, QT_TRANSLATE_NOOP("Command", "Grid Setting"), "",
                 QT_TRANSLATE_NOOP("Command", "Grid Setting"), [](C& c) { runGridSettingDialog(*c.doc, c.frame); },
                 nullptr});
    // Curve and surface smoothness share one dialog; the SmoothnessKind argument tells it which of
    // the two to edit.
    t.push_back({CmdSetCurveSmoothness, L::Frame, QT_TRANSLATE_NOOP("Command", "Set Curve"), "",
                 QT_TRANSLATE_NOOP("Command", "Set Curve"),
                 [](C& c) { runSubdivisionDialog(*c.doc, SmoothnessKind::Curve, c.frame); }, nullptr});
    t.push_back({CmdSetSurfaceSmoothness, L::Frame, QT_TRANSLATE_NOOP("Command", "Set Surface"), "",
                 QT_TRANSLATE_NOOP("Command", "Set Surface"),
                 [](C& c) { runSubdivisionDialog(*c.doc, SmoothnessKind::Surface, c.frame); }, nullptr});
    // The light is handled as one more show flag: its id goes through runShowToggle like that of
    // the axis or the grid.
    t.push_back({CmdPreviewLight, L::Frame, QT_TRANSLATE_NOOP("Command", "Enable Light(for Preview)"), "",
                 QT_TRANSLATE_NOOP("Command", "Enable Light(for Preview)"), showToggle<CmdPreviewLight>,
                 showCheck<CmdPreviewLight>});
}

// The camera and show modules name the same ids.
static_assert(CmdViewTop == CameraCommandId::Top && CmdKeyPerspective == CameraCommandId::KeyProjection &&
              CmdWindowSizeMax == CameraCommandId::WindowSizeMax && CmdMemo4Load == CameraCommandId::MemoLoad4);
// Four ids are compared as samples. If CmdShowGrid and ShowCommandId::Grid had different values,
// the Grid item would reach the show module under a number it does not take for the grid, so the
// build stops instead. Ids not named here must be kept equal by hand.
static_assert(CmdShowVertex == ShowCommandId::Vertex && CmdGridYZ == ShowCommandId::GridYZ &&
              CmdPreviewLight == ShowCommandId::EnableLight && CmdShowGrid == ShowCommandId::Grid);
