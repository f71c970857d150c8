/*
 * Finds the vertex under the cursor in one pass over projected positions, and applies the select
 * option to single vertices. pickVertex renews the projection and the numbering before it leaves
 * the choice to nearestVertexOnScreen, which takes the screen positions as they stand. The
 * near-plane test is shared with the area tools.
 */
#include "tools/pick_vertex.h"

#include <cstdlib>

#include "document/quon_doc.h"
#include "view/vertex_projection.h"

namespace {
constexpr int kUnlimitedDistance = 10000;
constexpr float kFarthestDepth = 100000.0f;
}  // namespace

bool inFrontOfCamera(const CQuonDoc& doc, const PatchVertex& v)
{
    return v.viewPosition.z >= doc.nearDistance;
}

int pickVertex(const CQuonDoc& doc, int windowIndex, PixelPoint at, int limit)
{
    CSpatchObj* object = doc.currentObject();
    if (!object)
        return -1;
    computeScreenPositions(*object, doc.viewCameras[windowIndex], doc.nearDistance);
    // The result is read from the vertex's own index, so the numbers must be renewed before it is
    // returned.
    object->numberVertices();
    const PatchVertex* best = nearestVertexOnScreen(doc, *object, at, limit);
    return best ? best->index : -1;
}

PatchVertex* nearestVertexOnScreen(const CQuonDoc& doc, const CSpatchObj& object, PixelPoint at, int limit)
{
    PatchVertex* best = nullptr;
    // Even without a limit the search starts at 10000 pixels, and a vertex at that distance or
    // beyond is not found.
    int bestDistance = limit == kNoPickLimit ? kUnlimitedDistance : limit;
    float bestDepth = kFarthestDepth;
    for (const auto& v : object.vertices) {
        if (v->hidden || v->selected || !inFrontOfCamera(doc, *v))
            continue;
        // With a limit of 5, a vertex 3 right and 1 down (distance 4) qualifies, one 3 right and 2
        // down (distance 5) does not.
        const int distance = std::abs(v->screenX - at.x) + std::abs(v->screenY - at.y);
        const float depth = v->viewPosition.z;
        // The tie rule needs a vertex to tie with: one exactly at the
        // limit is out.
        if (distance < bestDistance || (best && distance == bestDistance && depth < bestDepth)) {
            best = v.get();
            bestDistance = distance;
            bestDepth = depth;
        }
    }
    return best;
}

void applySelectOption(const CQuonDoc& doc, CSpatchObj& object, PatchVertex& v)
{
    switch (doc.settings.vertexSelectOption) {
    case 0: object.selectVertex(&v, 1); break;
    case 1: object.selectVertex(&v, 0); break;
    case 2: object.selectVertex(&v, v.selected ? 0 : 1); break;
    default: break;
    }
}
