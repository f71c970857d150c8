/*
 * Supplies the mouse status bar with its wording and geometry. The mode names built here also
 * serve MouseController, which derives the names of history steps from them. Nothing is stored:
 * each result follows from the arguments alone.
 */
#include "view/mouse_modes.h"

#include "files/translatable_text.h"
#include "settings/app_settings.h"

// Never returns null, so callers can build strings from the result directly. The patch modes must
// keep the exact prefix "(Patch) ", because MouseController::beginToolStep strips it to name a
// step.
const char* mouseModeName(int mode)
{
    switch (mode) {
    case MouseMode::PopupMenu: return QUON_TEXT("Panel", "Show Popup Menu");
    case MouseMode::Rotate1: return QUON_TEXT("Panel", "(Camera) Rotate1");
    case MouseMode::Rotate2: return QUON_TEXT("Panel", "(Camera) Rotate2");
    case MouseMode::Pan: return QUON_TEXT("Panel", "(Camera) Pan");
    case MouseMode::Zoom: return QUON_TEXT("Panel", "(Camera) Zoom");
    case MouseMode::SetAngle: return QUON_TEXT("Panel", "(Camera) Set angle");
    case MouseMode::SetLocationX: return QUON_TEXT("Panel", "(Camera) Set location.x");
    case MouseMode::SetLocationY: return QUON_TEXT("Panel", "(Camera) Set location.y");
    case MouseMode::SetLocationZ: return QUON_TEXT("Panel", "(Camera) Set location.z");
    case MouseMode::SetLookAtX: return QUON_TEXT("Panel", "(Camera) Set look_at.x");
    case MouseMode::SetLookAtY: return QUON_TEXT("Panel", "(Camera) Set look_at.y");
    case MouseMode::SetLookAtZ: return QUON_TEXT("Panel", "(Camera) Set look_at.z");
    case MouseMode::Select: return QUON_TEXT("Panel", "(Patch) Select");
    case MouseMode::SelectRope: return QUON_TEXT("Panel", "(Patch) Select with Rope");
    case MouseMode::Translate: return QUON_TEXT("Panel", "(Patch) Translate");
    case MouseMode::Scale: return QUON_TEXT("Panel", "(Patch) Scale");
    case MouseMode::Rotate: return QUON_TEXT("Panel", "(Patch) Rotate");
    case MouseMode::AddPoint: return QUON_TEXT("Panel", "(Patch) Add Point");
    case MouseMode::SetWeight: return QUON_TEXT("Panel", "(Patch) Set Weit");
    case MouseMode::Noise: return QUON_TEXT("Panel", "(Patch) Noise");
    case MouseMode::Extrude: return QUON_TEXT("Panel", "(Patch) Extrude");
    case MouseMode::RenderWindow: return QUON_TEXT("Panel", "(POV-Ray)\tRendering Select Window");
    case MouseMode::RenderRegion: return QUON_TEXT("Panel", "(POV-Ray)\tRendering Select Parts");
    default: return "";
    }
}

MouseStatusTexts mouseStatusTexts(const AppSettings& settings)
{
    MouseStatusTexts t;
    // The label is made a std::string first, as two plain C strings cannot be added. A mode
    // without a name leaves just the label.
    t.left = std::string(" L : ") + mouseModeName(settings.leftMode);
    t.middle = std::string(" M : ") + mouseModeName(settings.middleMode);
    t.right = std::string(" R : ") + mouseModeName(settings.rightMode);
    return t;
}

MouseStatusLayout mouseStatusLayout(int barWidth, int barHeight)
{
    // Eight pixels go to the gaps: two at each end and two between neighbours. A bar 308 wide
    // gives w = 100, with edits at x = 2, 104 and 206, the last ending at 306. Division rounds
    // down, so up to two spare pixels stay at the right.
    const int w = (barWidth - 8) / 3;
    const int h = barHeight - 4;
    MouseStatusLayout l;
    l.left = {2, 2, w, h};
    l.middle = {w + 4, 2, w, h};
    l.right = {2 * w + 6, 2, w, h};
    return l;
}
