// Checks on cages: the invariants every editing operation must keep, and
// a point compared with expected coordinates.
#pragma once

#include <gtest/gtest.h>

#include <unordered_set>

#include "model/spatch_obj.h"

namespace cage {

// Checks the link invariants, knot numbering, the two-knot minimum, that no
// hidden vertex is selected, and (when clean) that surfaces point into the cage.
inline ::testing::AssertionResult isConsistent(const CSpatchObj& obj)
{
    std::unordered_set<const PatchVertex*> ownVertices;
    // Addresses of the object's own vertices, so that pointers met later can be looked up without
    // being followed.
    for (const auto& v : obj.vertices)
        ownVertices.insert(v.get());
    // Filled during the curve pass and read by the vertex and surface passes, so the curves have
    // to come first.
    std::unordered_set<const CurveKnot*> ownKnots;
    size_t knotCount = 0;
    for (size_t ci = 0; ci < obj.curves.size(); ++ci) {
        const SplineCurve& c = *obj.curves[ci];
        if (c.knots.size() < 2)
            return ::testing::AssertionFailure() << "curve " << ci << " has " << c.knots.size() << " knots";
        for (size_t ki = 0; ki < c.knots.size(); ++ki) {
            const CurveKnot* k = c.knots[ki].get();
            ownKnots.insert(k);
            ++knotCount;
            if (k->index != int(ki))
                return ::testing::AssertionFailure()
                       << "curve " << ci << " knot " << ki << " numbered " << k->index;
            // This test precedes the link loop because the loop follows k->vertex; a pointer
            // outside the object is only compared as an address.
            if (!ownVertices.count(k->vertex))
                return ::testing::AssertionFailure() << "curve " << ci << " knot " << ki << " on a foreign vertex";
            int matches = 0;
            // Curve and knot must both match, since one vertex can carry links of several curves.
            // 0 means the link is missing, 2 that it was added twice.
            for (const VertexCurveLink& link : k->vertex->links)
                matches += (link.curve == &c && link.knot == k) ? 1 : 0;
            if (matches != 1)
                return ::testing::AssertionFailure()
                       << "curve " << ci << " knot " << ki << " has " << matches << " links on its vertex";
        }
    }
    size_t linkCount = 0;
    for (size_t vi = 0; vi < obj.vertices.size(); ++vi) {
        const PatchVertex& v = *obj.vertices[vi];
        linkCount += v.links.size();
        // The lookup comes first, so link.knot is followed only when it is one of this object's
        // knots.
        for (const VertexCurveLink& link : v.links)
            if (!ownKnots.count(link.knot) || link.knot->vertex != &v)
                return ::testing::AssertionFailure() << "vertex " << vi << " has a stray link";
        if (v.hidden && v.selected)
            return ::testing::AssertionFailure() << "vertex " << vi << " is hidden and selected";
        if (!v.surfaceLinks.empty())
            return ::testing::AssertionFailure() << "vertex " << vi << " kept surface links";
    }
    // Catches what both passes let through: with one two-knot curve, an extra link naming the
    // right knot but another curve gives 3 links for 2 knots.
    if (linkCount != knotCount)
        return ::testing::AssertionFailure() << linkCount << " links for " << knotCount << " knots";
    // Surfaces awaiting a rebuild may still name removed knots, so they are skipped. Each side has
    // two entries in knots: 6 for a triangle, 8 for a quad.
    if (!obj.surfacesDirty)
        for (const auto& s : obj.surfaces)
            for (int i = 0; i < 2 * s->sides; ++i)
                if (!ownKnots.count(s->knots[i]))
                    return ::testing::AssertionFailure() << "surface " << s->index << " points to a stray knot";
    return ::testing::AssertionSuccess();
}

inline void expectAt(const Vector3& v, float x, float y, float z, float tolerance = 1e-5f)
{
    // The tolerance is absolute. Near 200 neighbouring floats are about 1.5e-5 apart, so the
    // default there accepts only the exact value; pass a larger one for big coordinates.
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

}  // namespace cage
