// The repaint sets of the editing commands.
#include "tools/viewport_repaints.h"

#include "document/quon_doc.h"
#include "view/viewport_window.h"

void repaintAllViewports(const CQuonDoc& doc)
{
    // findViewport can yield null for an index, and such a window is skipped; the other loops here
    // do the same.
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i))
            w->repaintNow();
}

void redrawVerticesInAllViewports(const CQuonDoc& doc)
{
    // The window's showVertices setting is not consulted here, unlike in redrawPointsAndCurves.
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i))
            w->redrawVertices();
}

void repaintViewportsShowingVertices(const CQuonDoc& doc)
{
    // The show settings are indexed by window, so the same i must pick both the window and its
    // flag.
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i))
            if (doc.settings.showVertices[i])
                w->repaintNow();
}

void repaintViewportsShowingCurvesOrSurfaces(const CQuonDoc& doc)
{
    // Either layer is enough, and a window showing both is still repainted once.
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i))
            if (doc.settings.showCurves[i] || doc.settings.showSurfaces[i])
                w->repaintNow();
}

namespace {

// A window with surfaces is repainted in full; elsewhere the two layers
// are drawn over the image in the order given, each where it is shown.
void redrawPointsAndCurves(const CQuonDoc& doc, bool pointsFirst)
{
    for (int i = 0; i < kWindowCount; ++i) {
        ViewportWindow* w = findViewport(doc, i);
        if (!w)
            continue;
        // The full repaint replaces both layer draws, so the rest of the loop body is skipped.
        if (doc.settings.showSurfaces[i]) {
            w->repaintNow();
            continue;
        }
        const bool curves = doc.settings.showCurves[i] != 0, points = doc.settings.showVertices[i] != 0;
        // The layer drawn last ends up on top. With both shown, pointsFirst gives vertices then
        // curves, otherwise curves then vertices; the two tests exclude each other, so vertices
        // are drawn at most once.
        if (pointsFirst && points)
            w->redrawVertices();
        if (curves)
            w->redrawCurves();
        if (!pointsFirst && points)
            w->redrawVertices();
    }
}

}  // namespace

void redrawAfterVisibilityChange(const CQuonDoc& doc)
{
    redrawPointsAndCurves(doc, false);
}

void redrawAfterShowAll(const CQuonDoc& doc)
{
    redrawPointsAndCurves(doc, true);
}
