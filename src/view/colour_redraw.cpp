/*
 * Gives each existing viewport the narrowest redraw that covers the changed colour; curves and
 * points are redrawn just in windows that show them.
 */
#include "view/colour_redraw.h"

#include "document/quon_doc.h"
#include "view/viewport_window.h"

void redrawColourUse(CQuonDoc& doc, ColourUse use)
{
    const AppSettings& s = doc.settings;
    for (int i = 0; i < kWindowCount; ++i) {
        ViewportWindow* w = findViewport(doc, i);
        // A window without a viewport is passed over, and the rest are still redrawn.
        if (!w)
            continue;
        switch (use) {
        case ColourUse::Background: w->repaintNow(); break;
        case ColourUse::Curves:
            if (s.showCurves[i])
                w->redrawCurves();
            break;
        case ColourUse::Points:
            if (s.showVertices[i])
                w->redrawVertices();
            break;
        case ColourUse::Grid: w->redrawGrid(); break;
        }
    }
}
