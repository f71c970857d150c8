// MouseMode: the numbers that say what a mouse button does in an editing
// window, as the settings keep them per button.
#pragma once

namespace MouseMode {
constexpr int PopupMenu = -1;  // right button only: no drag, the menu opens
constexpr int Rotate1 = 0;
constexpr int Rotate2 = 1;
constexpr int Pan = 2;
constexpr int Zoom = 3;
constexpr int SetAngle = 4;
constexpr int SetLocationX = 5;
constexpr int SetLocationY = 6;
constexpr int SetLocationZ = 7;
constexpr int SetLookAtX = 8;
constexpr int SetLookAtY = 9;
constexpr int SetLookAtZ = 10;
constexpr int Select = 300;
constexpr int SelectRope = 301;
constexpr int Translate = 302;
constexpr int Scale = 303;
constexpr int Rotate = 304;
constexpr int AddPoint = 305;
constexpr int SetWeight = 306;
constexpr int Noise = 307;
constexpr int Extrude = 308;
constexpr int RenderWindow = 1000;
constexpr int RenderRegion = 1001;
}  // namespace MouseMode

inline bool isCameraMode(int mode)
{
    return mode >= MouseMode::Rotate1 && mode <= MouseMode::SetLookAtZ;
}
inline bool isPatchToolMode(int mode)
{
    return mode >= MouseMode::Select && mode <= MouseMode::Extrude;
}
