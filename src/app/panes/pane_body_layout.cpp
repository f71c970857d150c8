/*
 * Splits a given size into whole-pixel rectangles, truncating each division; sizes may come out
 * negative for a tiny pane, which CPaneBody cuts to zero for the editing window.
 */
#include "app/panes/pane_body_layout.h"

#include <algorithm>

PaneBodyRects paneBodyRects(int width, int height, bool fixedAspect, float ratio)
{
    const int w = width;
    const int h = height - paneHeaderHeight;
    PaneBodyRects r;
    r.header = {0, 0, width, paneHeaderHeight};
    r.window = {0, paneHeaderHeight, w, h};
    // Written this way, the ratio test also turns away NaN, and zero never reaches the division.
    if (!fixedAspect || w <= 0 || h <= 0 || !(ratio > 0))
        return r;
    // At ratio 1.333, a 600 by 315 body has w / h = 2, so the window is 399 wide at x = 100; a 300
    // by 415 body gets one 225 high at y = 102.
    if (float(w) / float(h) >= ratio) {
        const int d = int(float(h) * ratio);
        r.window = {(w - d) / 2, paneHeaderHeight, d, h};
    } else {
        const int g = int(float(w) / ratio);
        r.window = {0, paneHeaderHeight + (h - g) / 2, w, g};
    }
    return r;
}

PaneHeaderRects paneHeaderRects(int w, int h)
{
    // m is the width of one text button: w = 400 and h = 15 give 330 / 3 - 5 = 105, so they start
    // at 20, 130 and 240, and the last ends ten pixels before the tall button.
    const int m = (w - 4 * h - 10) / 3 - 5;
    PaneHeaderRects r;
    r.letter = {1, 1, h - 2, h - 2};
    r.view = {h + 5, 0, m, h};
    r.show = {h + m + 10, 0, m, h};
    r.light = {h + 2 * m + 15, 0, m, h};
    r.tall = {w - 3 * h, 0, h, h};
    r.wide = {w - 2 * h, 0, h, h};
    r.full = {w - h, 0, h, h};
    return r;
}

LayoutIconBoxes layoutIconBoxes(LayoutIcon icon, int w, int h)
{
    LayoutIconBoxes boxes;
    switch (icon) {
    case IconTall: boxes.front = {w / 3, 2, 2 * w / 3, h - 2}; break;
    case IconWide: boxes.front = {2, h / 3, w - 2, 2 * h / 3}; break;
    case IconFull:
        boxes.front = {2, h / 2, 3 * w / 4, h - 2};
        boxes.back = {w / 4, 2, w - 2, 3 * h / 4};
        boxes.hasBack = true;
        break;
    }
    return boxes;
}
