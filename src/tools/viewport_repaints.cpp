// The repaint sets of the editing commands.
#include "tools/viewport_repaints.h"

#include "document/quon_doc.h"
#include "view/viewport_window.h"

void repaintAllViewports(const CQuonDoc& doc)
{
    // An index for which no viewport is found is skipped and the loop goes on, here and in the
    // functions below.
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i))
            w->repaintNow();
}

void redrawVerticesInAllViewports(const CQuonDoc& doc)
{
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i))
            w->redrawVertices();
}

void repaintViewportsShowingVertices(const CQuonDoc& doc)
{
    // The show flags are indexed by the same window number as the viewports.
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i))
            if (doc.settings.showVertices[i])
                w->repaintNow();
}

void repaintViewportsShowingCurvesOrSurfaces(const CQuonDoc& doc)
{
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i))
            if (doc.settings.showCurves[i] || doc.settings.showSurfaces[i])
                w->repaintNow();
}

void redrawAfterVisibilityChange(const CQuonDoc& doc)
{
    for (int i = 0; i < kWindowCount; ++i) {
        ViewportWindow* w = findViewport(doc, i);
        if (!w)
            continue;
        // The full repaint replaces the partial redraws, so the rest of the loop body is skipped
        // for this window.
        if (doc.settings.showSurfaces[i]) {
            w->repaintNow();
            continue;
        }
        // Curves go first so that the points end up on top. A window showing none of the three
        // kinds is left untouched.
        if (doc.settings.showCurves[i])
            w->redrawCurves();
        if (doc.settings.showVertices[i])
            w->redrawVertices();
    }
}
