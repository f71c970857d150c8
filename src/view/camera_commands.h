// The camera commands of the window menus and the keys F1-F4. Each acts on
// the camera of one window (normally the document's activeWindow) and
// returns true when that window must be repainted.
#pragma once

#include "geometry/vector3.h"

class CQuonDoc;
class ViewCamera;

namespace CameraCommandId {
constexpr int Orthographic = 32787;
constexpr int Perspective = 32789;
constexpr int Top = 32791;
constexpr int Front = 32793;
constexpr int Right = 32795;
constexpr int Setting = 32816;
constexpr int FitSelection = 32853;
constexpr int FitObject = 32863;      // always disabled
constexpr int FitAllObjects = 32864;  // always disabled
constexpr int MemoSave1 = 32855, MemoLoad1 = 32856;
constexpr int MemoSave2 = 32857, MemoLoad2 = 32858;
constexpr int MemoSave3 = 32859, MemoLoad3 = 32860;
constexpr int MemoSave4 = 32861, MemoLoad4 = 32862;
constexpr int KeyTop = 32869;         // F1
constexpr int KeyFront = 32870;       // F2
constexpr int KeyRight = 32871;       // F3
constexpr int KeyProjection = 32872;  // F4
constexpr int WindowSizeMax = 32851;
}  // namespace CameraCommandId

constexpr int kRenderFrameWindow = 1;  // window B shows the render frame

bool setOrthographic(CQuonDoc& doc, int window);
bool setPerspective(CQuonDoc& doc, int window);
// F4: perspective <-> orthographic.
bool toggleProjection(CQuonDoc& doc, int window);
// Presets; nothing happens (false) when the camera already is that view.
bool presetTop(CQuonDoc& doc, int window);
bool presetFront(CQuonDoc& doc, int window);
bool presetRight(CQuonDoc& doc, int window);
// "Center of select parts": look at the centre of the current object's
// selection. False when there is no current object.
bool fitSelection(CQuonDoc& doc, int window);
// Memo cameras 0-3 ("Camera1"-"Camera4"). Save needs no repaint.
void saveMemoCamera(CQuonDoc& doc, int window, int slot);
bool loadMemoCamera(CQuonDoc& doc, int window, int slot);
// "Window Size Max": toggles window B's render frame. The caller then lays
// out window B's pane body again and repaints window B.
void toggleWindowSizeMax(CQuonDoc& doc);

// Check marks and enable states.
bool isOrthographicChecked(const CQuonDoc& doc, int window);
bool isPerspectiveChecked(const CQuonDoc& doc, int window);
bool isTopChecked(const CQuonDoc& doc, int window);
bool isFrontChecked(const CQuonDoc& doc, int window);
bool isRightChecked(const CQuonDoc& doc, int window);
bool fitSelectionEnabled(const CQuonDoc& doc);
bool windowSizeMaxEnabled(const CQuonDoc& doc);
bool windowSizeMaxChecked(const CQuonDoc& doc);  // checked while B fills its pane

// The camera dialog "Setting": its own copy of three camera values.
struct CameraSettingValues {
    Vector3 location;
    Vector3 look_at;
    float angle = 40.0f;
};
constexpr float kCameraCoordinateMin = -10000.0f;
constexpr float kCameraCoordinateMax = 10000.0f;
// An opening angle below 1 degree shows nothing usable (the angle drag stops
// at 1 as well).
constexpr float kCameraAngleMin = 1.0f;
constexpr float kCameraAngleMax = 170.0f;
CameraSettingValues cameraSettingFrom(const ViewCamera& camera);
// Clamps each value to its range and writes them to the camera.
void applyCameraSetting(ViewCamera& camera, const CameraSettingValues& values);

// The command ids above as the main frame routes them: act on the active
// window's camera and repaint that window when needed (through the
// document's window registry). False for an id that is not one of these
// or is disabled. After WindowSizeMax the caller also lays out window B's
// pane body again. "Setting" is the dialog (view/ui/camera_setting_dialog.h).
bool runCameraCommand(CQuonDoc& doc, int id);
// Enable and check states; `captureHeld` is whether any window holds the
// mouse capture (F1-F4 are disabled then).
bool cameraCommandEnabled(const CQuonDoc& doc, int id, bool captureHeld);
bool cameraCommandChecked(const CQuonDoc& doc, int id);
