/*
 * Maps a mouse mode number to its fixed status text with one switch and no stored state.
 */
#include "app/frame/mouse_mode_texts.h"

// TEMPORARY: the mode names belong with the mouse controller in src/view/;
// this table goes once that lands on main.
QString mouseModeText(int mode)
{
    // The numbers come in separate groups: -1 for the pop-up menu, 0 to 10 for the camera, 300 to
    // 308 for patches, 1000 and 1001 for POV-Ray. A number in a gap, such as 11 or 309, takes the
    // default.
    switch (mode) {
    case -1: return QStringLiteral("Show Popup Menu");
    case 0: return QStringLiteral("(Camera) Rotate1");
    case 1: return QStringLiteral("(Camera) Rotate2");
    case 2: return QStringLiteral("(Camera) Pan");
    case 3: return QStringLiteral("(Camera) Zoom");
    case 4: return QStringLiteral("(Camera) Set angle");
    case 5: return QStringLiteral("(Camera) Set location.x");
    case 6: return QStringLiteral("(Camera) Set location.y");
    case 7: return QStringLiteral("(Camera) Set location.z");
    case 8: return QStringLiteral("(Camera) Set look_at.x");
    case 9: return QStringLiteral("(Camera) Set look_at.y");
    case 10: return QStringLiteral("(Camera) Set look_at.z");
    case 300: return QStringLiteral("(Patch) Select");
    case 301: return QStringLiteral("(Patch) Select with Rope");
    case 302: return QStringLiteral("(Patch) Translate");
    case 303: return QStringLiteral("(Patch) Scale");
    case 304: return QStringLiteral("(Patch) Rotate");
    case 305: return QStringLiteral("(Patch) Add Point");
    case 306: return QStringLiteral("(Patch) Set Weit");
    case 307: return QStringLiteral("(Patch) Noise");
    case 308: return QStringLiteral("(Patch) Extrude");
    // The two POV-Ray texts hold a tab after the prefix where the others have a space, so a
    // one-line display has to allow for it.
    case 1000: return QStringLiteral("(POV-Ray)\tRendering Select Window");
    case 1001: return QStringLiteral("(POV-Ray)\tRendering Select Parts");
    // A null string, for which isEmpty is true, tells the caller that the mode has no text.
    default: return QString();
    }
}
