// A cage built from its arrays in three steps, in this order: the vertices,
// the curves with their knots, and the links with the tangents. A reader
// may take the first two while it still reads the arrays the later ones
// need. The records come from the object's pools on the calling thread, in
// the order of the arrays; a big cage's lists are filled on other threads.
#pragma once

#include <memory>

#include "model/cage_image.h"

class CSpatchObj;

class CageBuilding {
public:
    // Empties the object's cage.
    explicit CageBuilding(CSpatchObj& object);
    ~CageBuilding();
    CageBuilding(const CageBuilding&) = delete;
    CageBuilding& operator=(const CageBuilding&) = delete;

    // From chunks that hold the vertices' states.
    void addVertices(const VertexChunks& chunks);
    // The curves and their knots on their vertices, once curveFirstKnot,
    // curveClosed and knotVertex are complete; false, with nothing added,
    // where they do not fit together or name a vertex not added. With
    // `wholeArrays` every array is complete: the knots get their peaks and
    // weights too, and a big cage's link lists are made meanwhile on other
    // threads. Without it no other array is read (a reader may still be
    // filling them); finish sets the peaks and weights.
    bool addCurves(const CageTopology& topology, bool wholeArrays);
    // Once the arrays pass checkTopology: the links and, unless left out
    // (for a caller that only counts records), the tangents.
    void finish(const CageTopology& topology, bool tangents = true);

private:
    struct Places;
    CSpatchObj& object_;
    std::unique_ptr<Places> places_;
};
