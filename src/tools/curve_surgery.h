// Small changes to a cage's curves that the interactive construction tools
// make one at a time: a knot put into a curve at a given place, a knot or a
// curve taken out, and the vertex links that follow them. None of them
// renumbers, recomputes tangents or marks the surfaces dirty; the tool does
// that once it is done.
#pragma once

#include <cstddef>

#include "model/spatch_obj.h"

// Position of `knot` in `curve`, or -1.
int knotPosition(const SplineCurve& curve, const CurveKnot* knot);

// A new smooth knot of default weight on `vertex`, put into `curve` at
// `position` (0 = in front, knotCount = at the end). The vertex gets no
// link to it.
CurveKnot* insertKnot(CSpatchObj& object, SplineCurve* curve, size_t position, PatchVertex* vertex);

// The same with the vertex's link to the new knot.
CurveKnot* insertKnotOn(CSpatchObj& object, SplineCurve* curve, size_t position, PatchVertex* vertex);

// Removes `knot` from `curve` (freeing it). Links to it are left alone.
void eraseKnot(SplineCurve* curve, const CurveKnot* knot);

// Removes the vertex's links to `curve` (to `knot` of it only, when given).
void eraseLinks(PatchVertex* vertex, const SplineCurve* curve, const CurveKnot* knot = nullptr);

// Removes `curve` from the object (freeing it and its knots). Links to it
// are left alone.
void eraseCurve(CSpatchObj& object, const SplineCurve* curve);
