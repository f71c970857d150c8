/*
 * Totals the objects' list sizes in one pass and sets the current object's figures apart.
 */
#include "app/scene/document_counts.h"

#include "document/quon_doc.h"

DocumentCounts countDocument(CQuonDoc& doc)
{
    DocumentCounts n;
    bool currentSeen = false;
    for (auto& object : doc.objects) {
        // Has to precede the size reads, since it may change the surface list.
        object->ensureSurfaces(doc.quadSearchSwitches);
        const int surfaces = int(object->surfaces.size());
        const int curves = int(object->curves.size());
        const int vertices = int(object->vertices.size());
        // The first object flagged current wins; without one, the current figures stay 0.
        if (object->current && !currentSeen) {
            currentSeen = true;
            n.currentSurfaces = surfaces;
            n.currentCurves = curves;
            n.currentVertices = vertices;
            n.currentSelected = object->countSelected();
            n.currentHidden = object->countHidden();
        }
        n.allSurfaces += surfaces;
        n.allCurves += curves;
        n.allVertices += vertices;
    }
    return n;
}
