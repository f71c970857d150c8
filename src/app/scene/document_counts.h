// The numbers the Document dialog reports.
#pragma once

class CQuonDoc;

struct DocumentCounts {
    int allSurfaces = 0;
    int allCurves = 0;
    int allVertices = 0;
    int currentSurfaces = 0;
    int currentCurves = 0;
    int currentVertices = 0;
    int currentSelected = 0;
    int currentHidden = 0;
};

// Rebuilds stale surfaces first, so the surface counts are those of the
// cages as they stand.
DocumentCounts countDocument(CQuonDoc& doc);
