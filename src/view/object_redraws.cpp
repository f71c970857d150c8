/*
 * Walks the window indexes after an object edit and asks each viewport found for the cheapest
 * redraw that shows the change, skipping indexes without one.
 */
#include "view/object_redraws.h"

#include "document/quon_doc.h"
#include "view/viewport_window.h"

void redrawAfterCurrentChange(CQuonDoc& doc)
{
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i)) {
            if (doc.settings.showVertices[i])
                w->repaintNow();
            else
                w->redrawCurves();
        }
}

void redrawAfterColourChange(CQuonDoc& doc, const CSpatchObj& object)
{
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i); w && doc.settings.showSurfaces[i] == 1)
            w->redrawObjectSurfaces(object);
}

void redrawAfterShowChange(CQuonDoc& doc, const CSpatchObj& object)
{
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i)) {
            if (object.shown)
                w->redrawObject(object);
            else
                w->repaintNow();
        }
}
