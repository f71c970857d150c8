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
    // Once the curve and knot arrays are complete. False, with nothing
    // added, where they fail checkCurvesAndKnots for the vertices added.
    // With `linksToo` the link table is complete as well, and a big cage's
    // link lists are made meanwhile on other threads; without it, the
    // table is not read (a reader may still be filling it).
    bool addCurves(const CageTopology& topology, bool linksToo);
    // Once the arrays pass checkTopology: the links and the tangents.
    void finish(const CageTopology& topology);

private:
    struct Places;
    CSpatchObj& object_;
    std::unique_ptr<Places> places_;
};
