/*
 * Draws the window handed in first, then the others found by index in the document's registry.
 * Windows are compared by address so that a registered one is not drawn twice, and an index
 * without a window is skipped.
 */
#include "tools/tool_redraws.h"

#include "document/quon_doc.h"
#include "view/viewport_window.h"

namespace {

// `window` first, then every other registered editing window.
template <class Draw, class DrawOther>
void forEditingWindows(const CQuonDoc& doc, ViewportWindow& window, Draw draw, DrawOther drawOther)
{
    draw(window);
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i); w && w != &window)
            drawOther(*w);
}

}  // namespace

void repaintAfterSelection(const CQuonDoc& doc, ViewportWindow& window)
{
    forEditingWindows(
        doc, window, [](ViewportWindow& w) { w.repaintNow(); }, [](ViewportWindow& w) { w.redrawVertices(); });
}

void repaintEditingWindows(const CQuonDoc& doc, ViewportWindow& window)
{
    auto repaint = [](ViewportWindow& w) { w.repaintNow(); };
    forEditingWindows(doc, window, repaint, repaint);
}
