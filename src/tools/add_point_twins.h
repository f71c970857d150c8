// The mirrored twins of Add Point: while mirror editing is on, a new point
// gets a twin for each reflection, joined the same way across the plane,
// and the translate drag that follows moves the twins with it.
//
// The counterparts are looked up before the new point exists (it starts on
// its anchor and would stand in their way); the twins are made after.
#pragma once

#include <vector>

#include "model/mirror_followers.h"
#include "model/spatch_obj.h"

class CQuonDoc;

class AddPointTwins {
public:
    // For a point grown from `anchor`, in the piece towards `neighbour`
    // (split) or beyond the curve's end away from it (extend), or on a new
    // curve when `neighbour` is null.
    AddPointTwins(const CQuonDoc& doc, const CSpatchObj& object, const PatchVertex* anchor,
                  const PatchVertex* neighbour, bool split);
    // For a new two-point curve in empty space at `at`.
    AddPointTwins(const CQuonDoc& doc, const CSpatchObj& object, const Vector3& at);

    // Makes the twins of `added` (already in place) and returns the
    // followers that move them with it.
    MirrorFollowers make(CSpatchObj& object, PatchVertex* added, PatchVertex* first = nullptr) const;

private:
    struct Reflection {
        unsigned flips = 0;
        int anchor = -1;     // the anchor's counterpart, -1 none
        int neighbour = -1;  // the neighbour's
        bool onPlanes = false;  // empty space: the click lies on the planes
    };
    std::vector<Reflection> reflections_;
    bool split_ = false;
    bool emptySpace_ = false;
    bool hasNeighbour_ = false;
    int anchorIndex_ = -1, neighbourIndex_ = -1;
};

// The neighbour of a knot towards which Add Point puts a new knot: the one
// after it (or before, when `after` is false) for a split; for an
// extension past an end, the only neighbour, with `split` false.
const CurveKnot* addPointNeighbour(const SplineCurve& curve, const CurveKnot* knot, bool after, bool& split);
