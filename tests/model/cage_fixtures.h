// Small cages for the model tests, and a checker for the cage invariants
// that every operation must keep.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <unordered_set>
#include <vector>

#include "model/spatch_obj.h"

namespace cage {

// A curve through the given vertices, each knot with its link.
inline SplineCurve* curve(CSpatchObj& obj, std::initializer_list<PatchVertex*> through, int closed = 0)
{
    SplineCurve* c = obj.addCurve();
    c->closed = closed;
    for (PatchVertex* v : through)
        obj.appendKnotOn(c, v);
    return c;
}

inline std::vector<PatchVertex*> cornersOf(const PatchSurface& s)
{
    std::vector<PatchVertex*> corners;
    for (int i = 0; i < s.sides; ++i)
        corners.push_back(s.corner(i));
    return corners;
}

// Unit square A(0,0) B(s,0) C(s,s) D(0,s) in the z = 0 plane, as four
// two-knot curves head to tail: A->B, B->C, C->D, D->A.
struct Square {
    CSpatchObj obj;
    PatchVertex *a, *b, *c, *d;
    SplineCurve* sides[4];
    explicit Square(float size = 1.0f)
    {
        a = obj.addVertex(0, 0, 0);
        b = obj.addVertex(size, 0, 0);
        c = obj.addVertex(size, size, 0);
        d = obj.addVertex(0, size, 0);
        sides[0] = curve(obj, {a, b});
        sides[1] = curve(obj, {b, c});
        sides[2] = curve(obj, {c, d});
        sides[3] = curve(obj, {d, a});
        obj.updateTangents();
    }
};

// The eight corners of an axis-aligned box joined by twelve two-knot edges.
inline std::vector<PatchVertex*> addBox(CSpatchObj& obj, float x0, float size = 1.0f)
{
    std::vector<PatchVertex*> v;
    for (int i = 0; i < 8; ++i)
        v.push_back(obj.addVertex(x0 + ((i & 1) ? size : 0.0f), (i & 2) ? size : 0.0f, (i & 4) ? size : 0.0f));
    const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges)
        curve(obj, {v[size_t(e[0])], v[size_t(e[1])]});
    return v;
}

// Checks the link invariants, knot numbering, the two-knot minimum, that no
// hidden vertex is selected, and (when clean) that surfaces point into the cage.
inline ::testing::AssertionResult isConsistent(const CSpatchObj& obj)
{
    std::unordered_set<const PatchVertex*> ownVertices;
    for (const auto& v : obj.vertices)
        ownVertices.insert(v.get());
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
                return ::testing::AssertionFailure() << "curve " << ci << " knot " << ki << " numbered " << k->index;
            if (!ownVertices.count(k->vertex))
                return ::testing::AssertionFailure() << "curve " << ci << " knot " << ki << " on a foreign vertex";
            int matches = 0;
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
        for (const VertexCurveLink& link : v.links)
            if (!ownKnots.count(link.knot) || link.knot->vertex != &v)
                return ::testing::AssertionFailure() << "vertex " << vi << " has a stray link";
        if (v.hidden && v.selected)
            return ::testing::AssertionFailure() << "vertex " << vi << " is hidden and selected";
        if (!v.surfaceLinks.empty())
            return ::testing::AssertionFailure() << "vertex " << vi << " kept surface links";
    }
    if (linkCount != knotCount)
        return ::testing::AssertionFailure() << linkCount << " links for " << knotCount << " knots";
    if (!obj.surfacesDirty)
        for (const auto& s : obj.surfaces)
            for (int i = 0; i < 2 * s->sides; ++i)
                if (!ownKnots.count(s->knots[i]))
                    return ::testing::AssertionFailure() << "surface " << s->index << " points to a stray knot";
    return ::testing::AssertionSuccess();
}

inline void expectAt(const Vector3& v, float x, float y, float z, float tolerance = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

}  // namespace cage
