/*
 * Gives mouse modes their display names and builds the status bar from them. mouseStatusTexts puts
 * a button label before the name of each assigned mode, while mouseStatusLayout divides the bar
 * into three equal fields. The names also serve MouseController, which strips the "(Patch) "
 * prefix to name history steps, so changing that prefix changes those names too.
 */
#include "view/mouse_modes.h"

#include "settings/app_settings.h"

const char* mouseModeName(int mode)
{
    switch (mode) {
    case MouseMode::PopupMenu: return "Show Popup Menu";
    case MouseMode::Rotate1: return "(Camera) Rotate1";
    case MouseMode::Rotate2: return "(Camera) Rotate2";
    case MouseMode::Pan: return "(Camera) Pan";
    case MouseMode::Zoom: return "(Camera) Zoom";
    case MouseMode::SetAngle: return "(Camera) Set angle";
    case MouseMode::SetLocationX: return "(Camera) Set location.x";
    case MouseMode::SetLocationY: return "(Camera) Set location.y";
    case MouseMode::SetLocationZ: return "(Camera) Set location.z";
    case MouseMode::SetLookAtX: return "(Camera) Set look_at.x";
    case MouseMode::SetLookAtY: return "(Camera) Set look_at.y";
    case MouseMode::SetLookAtZ: return "(Camera) Set look_at.z";
    case MouseMode::Select: return "(Patch) Select";
    case MouseMode::SelectRope: return "(Patch) Select with Rope";
    case MouseMode::Translate: return "(Patch) Translate";
    case MouseMode::Scale: return "(Patch) Scale";
    case MouseMode::Rotate: return "(Patch) Rotate";
    case MouseMode::AddPoint: return "(Patch) Add Point";
    case MouseMode::SetWeight: return "(Patch) Set Weit";
    case MouseMode::Noise: return "(Patch) Noise";
    case MouseMode::Extrude: return "(Patch) Extrude";
    case MouseMode::RenderWindow: return "(POV-Ray)\tRendering Select Window";
    case MouseMode::RenderRegion: return "(POV-Ray)\tRendering Select Parts";
    default: return "";
    }
}

MouseStatusTexts mouseStatusTexts(const AppSettings& settings)
{
    MouseStatusTexts t;
    // The std::string comes first because two plain character pointers cannot be added.
    t.left = std::string(" L : ") + mouseModeName(settings.leftMode);
    t.middle = std::string(" M : ") + mouseModeName(settings.middleMode);
    t.right = std::string(" R : ") + mouseModeName(settings.rightMode);
    return t;
}

MouseStatusLayout mouseStatusLayout(int barWidth, int barHeight)
{
    // The 8 pixels are four gaps of 2: a bar 308 wide gives w = 100 and fields starting at 2, 104
    // and 206. The division rounds down, so up to 2 spare pixels stay at the right.
    const int w = (barWidth - 8) / 3;
    const int h = barHeight - 4;
    MouseStatusLayout l;
    l.left = {2, 2, w, h};
    l.middle = {w + 4, 2, w, h};
    l.right = {2 * w + 6, 2, w, h};
    return l;
}
