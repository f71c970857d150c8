// The mirror counterparts of a cage's vertices: for a reflection (a mask
// of axes, model/mirror_axes.h) the vertex at each vertex's reflected
// position, within a tolerance of 1e-5 of the cage's bounding-box diagonal.
// Where several lie that close, the one whose curve neighbours also mirror
// the vertex's neighbours wins (then the nearest, then the first). A vertex
// on every plane of the reflection is its own counterpart.
#pragma once

#include <vector>

#include "model/point_hash.h"
#include "model/spatch_obj.h"

// The share of the bounding-box diagonal within which positions match.
inline constexpr float kMirrorToleranceShare = 1e-5f;

// 1e-5 of the diagonal of the box around all of `object`'s vertices.
float mirrorTolerance(const CSpatchObj& object);

// Whether `p` lies on every plane of `flips` within `tolerance`.
bool onMirrorPlanes(const Vector3& p, unsigned flips, float tolerance);

// One search for every reflection of one cage: the hash is built once.
class MirrorSearch {
public:
    explicit MirrorSearch(const CSpatchObj& object);

    float tolerance() const { return hash_.radius(); }

    // The counterpart of vertex `i` (by list position) under `flips`: its
    // own position on the planes, -1 when there is none.
    int counterpartOf(int i, unsigned flips) const;
    // The same for every vertex.
    std::vector<int> counterparts(unsigned flips) const;
    // The counterpart of `self` as if it stood at `at` (where it stood when
    // the search was made, say): its list position, -1 for none.
    int counterpartAt(const PatchVertex& self, const Vector3& at, unsigned flips) const;

private:
    const CSpatchObj& object_;
    PointHash hash_;

    // How many of a's curve neighbours have a neighbour of b at their
    // reflected position.
    int mirroredNeighbours(const PatchVertex& a, const PatchVertex& b, unsigned flips) const;
};
