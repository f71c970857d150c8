// The loop search against a plain walk over the records, written step for
// step from the search rules (knot before/after by index, links in order,
// surface links at the corners), on random cages and random switch sets:
// the same surfaces must come out, in the same order, with the same knots.
// The search on several threads against the search on one, on the same
// cages: the same surfaces, and the budget stopping it at the same point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "model/spatch_obj.h"

namespace {

// One surface reduced to what identifies it. Side i runs along curves[i] from knots[2 * i] to
// knots[2 * i + 1], so neighbouring sides meet at one vertex through two knots. In a triangle the
// last two knots and the last curve stay null. The pointers belong to the searched object, so its
// curves must outlive any Found made from them.
struct Found {
    int sides;
    CurveKnot* knots[8];
    SplineCurve* curves[4];
};

// The plain walk the real search is held to. Each walk starts at a knot and the one after it,
// follows vertex links from curve to curve, and hands closed loops to offer(), which drops
// duplicates. The order of the loops and of the early continues is part of the result, since the
// callers compare surfaces position by position.
class PlainSearch {
public:
    // Keeps a pointer into the caller's switches, so they must live until run() has returned.
    PlainSearch(CSpatchObj& obj, const QuadSearchSwitches& switches) : obj_(obj), s_(switches.s) {}

    std::vector<Found> run()
    {
        // before() and after() step by the index stored in each knot, so the numbering must be
        // fresh before any walk.
        obj_.numberCurves();
        obj_.numberVertices();
        // Triangles go first because offer() refuses a quad when a triangle already found at its
        // first corner lies within its corners. With the passes swapped, both would be kept and
        // the order would change.
        triangles();
        quads();
        return found_;
    }

private:
    static CurveKnot* before(const SplineCurve* c, const CurveKnot* k)
    {
        // On a closed curve of four knots, the knot before index 0 is index 3; on an open one
        // there is none and the walk ends there. On a closed curve of two knots, before() and
        // after() give the same knot.
        if (k->index > 0)
            return c->knotAt(k->index - 1);
        return c->closed ? c->knotAt(c->knotCount() - 1) : nullptr;
    }
    static CurveKnot* after(const SplineCurve* c, const CurveKnot* k)
    {
        if (k->index + 1 < c->knotCount())
            return c->knotAt(k->index + 1);
        return c->closed ? c->knotAt(0) : nullptr;
    }

    // The corners in loop order, read from the first knot of each side: knots 0, 2, 4 and, for a
    // quad, 6.
    static std::vector<PatchVertex*> cornersOf(int sides, CurveKnot* const knots[8])
    {
        std::vector<PatchVertex*> v;
        for (int i = 0; i < sides; ++i)
            v.push_back(knots[2 * i]->vertex);
        return v;
    }

    // True when b is a read from some corner in either direction. With a = A B C D, b = C B A D
    // matches backward from r = 2, while A C B D does not: the same four vertices joined crosswise
    // are another surface. Both vectors must hold four corners.
    static bool sameCycle(const std::vector<PatchVertex*>& a, const std::vector<PatchVertex*>& b)
    {
        for (int r = 0; r < 4; ++r) {
            bool forward = true, backward = true;
            for (int i = 0; i < 4; ++i) {
                forward = forward && a[size_t((r + i) % 4)] == b[size_t(i)];
                // The added 4 keeps the index from going negative: r = 0 and i = 3 give 1.
                backward = backward && a[size_t((r - i + 4) % 4)] == b[size_t(i)];
            }
            if (forward || backward)
                return true;
        }
        return false;
    }

    // Takes a closed loop and records it unless a rule refuses it. Refusals depend on what was
    // recorded earlier, so the first loop offered decides which knots and which starting corner
    // the surface keeps.
    void offer(int sides, CurveKnot* const knots[8], SplineCurve* const curves[4])
    {
        const std::vector<PatchVertex*> corners = cornersOf(sides, knots);
        // Without createAllSurfaces, a loop lying wholly on one curve and a loop with an invisible
        // corner make no surface. With it, only the duplicate rules below apply.
        if (!obj_.createAllSurfaces) {
            bool oneCurve = true;
            for (int i = 1; i < sides; ++i)
                oneCurve = oneCurve && curves[i] == curves[0];
            if (oneCurve)
                return;
            for (PatchVertex* v : corners)
                if (!v->visible)
                    return;
        }
        const std::set<PatchVertex*> cornerSet(corners.begin(), corners.end());
        // Only surfaces that touch the loop's first corner are compared. For a quad A B C D, a
        // triangle on B C D is not linked to A and so does not refuse it, while one on A B C does.
        for (size_t id : surfaceLinks_[corners[0]]) {
            const Found& e = found_[id];
            const std::vector<PatchVertex*> existing = cornersOf(e.sides, e.knots);
            // Three corners have just one cycle up to start and direction, so comparing them as
            // sets is enough; quads need sameCycle().
            if (sides == 3 && e.sides == 3 &&
                std::set<PatchVertex*>(existing.begin(), existing.end()) == cornerSet)
                return;
            if (sides == 4 && e.sides == 3 && std::all_of(existing.begin(), existing.end(), [&](PatchVertex* v) {
                    return cornerSet.count(v) > 0;
                }))
                return;
            if (sides == 4 && e.sides == 4 && sameCycle(existing, corners))
                return;
        }
        // Zeroed first, so a triangle's unused knots and curve are null and compare equal to the
        // empty places expected in the object's surface.
        Found f{};
        f.sides = sides;
        for (int i = 0; i < 2 * sides; ++i)
            f.knots[i] = knots[i];
        for (int i = 0; i < sides; ++i)
            f.curves[i] = curves[i];
        found_.push_back(f);
        // Links hold positions in found_ rather than pointers, because the vector moves its
        // elements as it grows.
        for (PatchVertex* v : corners)
            surfaceLinks_[v].push_back(found_.size() - 1);
    }

    // Side 0 is k0 to k1 on C0, side 1 leaves v1 on any curve linked there, and side 2 is looked
    // up from v0: a neighbour k2b of one of v0's knots must lie on the same vertex as k2.
    void triangles()
    {
        for (const auto& c0 : obj_.curves)
            for (const auto& k0 : c0->knots) {
                CurveKnot* k1 = after(c0.get(), k0.get());
                if (!k1)
                    continue;
                PatchVertex* v0 = k0->vertex;
                PatchVertex* v1 = k1->vertex;
                // The links of v1 include C0's own, so the loop may stay on one curve; offer()
                // decides whether that counts. The knot before is tried ahead of the knot after,
                // and that fixes the order of the surfaces.
                for (const VertexCurveLink& l1 : v1->links)
                    for (CurveKnot* k2 : {before(l1.curve, l1.knot), after(l1.curve, l1.knot)}) {
                        // No check is needed for k2 being back on v0: k2b would then have to be a
                        // neighbour of a v0 knot and lie on v0 itself, and the cages have no two
                        // neighbouring knots on one vertex.
                        if (!k2)
                            continue;
                        for (const VertexCurveLink& l0 : v0->links)
                            for (CurveKnot* k2b : {before(l0.curve, l0.knot), after(l0.curve, l0.knot)}) {
                                if (!k2b || k2b->vertex != k2->vertex)
                                    continue;
                                // The third side is stored in loop direction, from k2b at the
                                // third corner to v0's own knot, although it was found from the v0
                                // end.
                                CurveKnot* const knots[8] = {k0.get(), k1,      l1.knot, k2,
                                                             k2b,      l0.knot, nullptr, nullptr};
                                SplineCurve* const curves[4] = {c0.get(), l1.curve, l0.curve, nullptr};
                                offer(3, knots, curves);
                            }
                    }
            }
    }

    // The first three sides of a quad under way: k0 to k1 on c0, k1b to k2 on c1, k2b to k3 on c2.
    // It is reused from step to step, so k2, k2b, c2 and k3 must be set again before each close().
    struct Walk {
        CurveKnot *k0, *k1, *k1b, *k2, *k2b, *k3;
        SplineCurve *c0, *c1, *c2;
        PatchVertex* v0;
    };

    // Looks for the fourth side: from every knot linked to v3, one step back or forward along its
    // curve must land on v0. The two flags switch the directions separately, and the step back is
    // offered first.
    void close(const Walk& w, PatchVertex* v3, bool beforeOn, bool afterOn)
    {
        for (const VertexCurveLink& l3 : v3->links) {
            const bool on[2] = {beforeOn, afterOn};
            CurveKnot* const k4s[2] = {before(l3.curve, l3.knot), after(l3.curve, l3.knot)};
            for (int d = 0; d < 2; ++d) {
                CurveKnot* k4 = k4s[d];
                if (!on[d] || !k4 || k4->vertex != w.v0)
                    continue;
                CurveKnot* const knots[8] = {w.k0, w.k1, w.k1b, w.k2, w.k2b, w.k3, l3.knot, k4};
                SplineCurve* const curves[4] = {w.c0, w.c1, w.c2, l3.curve};
                offer(4, knots, curves);
            }
        }
    }

    // Three choices of direction, on C1, C2 and C3, make eight kinds of loop, one per switch.
    // Switches 0 to 3 go backward along C1 and 4 to 7 forward; within each four, the first two go
    // backward along C2; even ones go backward along C3. Switch 5, for example, is forward,
    // backward, forward.
    void quads()
    {
        for (const auto& c0 : obj_.curves)
            for (const auto& k0 : c0->knots) {
                CurveKnot* k1 = after(c0.get(), k0.get());
                if (!k1)
                    continue;
                PatchVertex* v0 = k0->vertex;
                PatchVertex* v1 = k1->vertex;
                for (const VertexCurveLink& l1 : v1->links) {
                    Walk w{k0.get(), k1, l1.knot, nullptr, nullptr, nullptr, c0.get(), l1.curve, nullptr, v0};
                    // a. Backward along C1.
                    if (CurveKnot* k2 = before(l1.curve, l1.knot)) {
                        PatchVertex* v2 = k2->vertex;
                        // This continue leaves the link of v1 altogether, so the forward step in
                        // b. is skipped as well. It happens for C0's own link at k1, where the
                        // knot before is k0; a quad therefore does not run on from k1 along C0
                        // itself.
                        if (v2 == v0)
                            continue;
                        w.k2 = k2;
                        for (const VertexCurveLink& l2 : v2->links) {
                            w.k2b = l2.knot;
                            w.c2 = l2.curve;
                            if (CurveKnot* k3 = before(l2.curve, l2.knot)) {
                                // Leaves this link of v2 altogether: when the knot before is back
                                // on v1 or v0, the knot after is not tried. The test is made even
                                // when switches 0 and 1 are both off.
                                if (k3->vertex == v1 || k3->vertex == v0)
                                    continue;
                                w.k3 = k3;
                                close(w, k3->vertex, s_[0], s_[1]);
                            }
                            if (CurveKnot* k3 = after(l2.curve, l2.knot)) {
                                // Here a corner met again skips just this step, as nothing follows
                                // it for the link.
                                if (k3->vertex != v1 && k3->vertex != v0) {
                                    w.k3 = k3;
                                    close(w, k3->vertex, s_[2], s_[3]);
                                }
                            }
                        }
                    }
                    // b. Forward along C1.
                    if (CurveKnot* k2 = after(l1.curve, l1.knot)) {
                        PatchVertex* v2 = k2->vertex;
                        if (v2 == v0)
                            continue;
                        w.k2 = k2;
                        for (const VertexCurveLink& l2 : v2->links) {
                            w.k2b = l2.knot;
                            w.c2 = l2.curve;
                            // Unlike in a., the step back is not even looked at when both its
                            // switches are off, and this affects switches 6 and 7. On C1's own
                            // link at k2 the knot before is on v1, and the continue below would
                            // skip the forward step; with 4 and 5 both off, the walk goes on
                            // forward along C1.
                            if (s_[4] || s_[5]) {
                                if (CurveKnot* k3 = before(l2.curve, l2.knot)) {
                                    if (k3->vertex == v1)
                                        continue;
                                    w.k3 = k3;
                                    close(w, k3->vertex, s_[4], s_[5]);
                                }
                            }
                            if (CurveKnot* k3 = after(l2.curve, l2.knot)) {
                                // A k3 on v0 is not refused in this half, but close() finds
                                // nothing for it: the fourth side would have to join two
                                // neighbouring knots on v0.
                                if (k3->vertex != v1) {
                                    w.k3 = k3;
                                    close(w, k3->vertex, s_[6], s_[7]);
                                }
                            }
                        }
                    }
                }
            }
    }

    CSpatchObj& obj_;
    const int* s_;
    std::vector<Found> found_;
    // For each vertex, the positions in found_ of the surfaces it corners, in the order they were
    // found.
    std::map<PatchVertex*, std::vector<size_t>> surfaceLinks_;
};

// Curves as vertex numbers; no knot is followed on its curve by a knot on
// the same vertex, so no loop has a repeated corner.
struct CurveShape {
    // Numbers passed to vertexAt(), so every one must be below the vertex count given to the
    // builder.
    std::vector<int> vertices;
    int closed;
};

// Makes the vertices first, since the curves refer to them by number. The plain walk reads no
// coordinates; of the vertices' own values, the visible flag, off for about one in twelve, is what
// can change its result.
void build(CSpatchObj& obj, int vertexCount, std::vector<CurveShape> shapes, std::mt19937& rng)
{
    for (int i = 0; i < vertexCount; ++i) {
        PatchVertex* v = obj.addVertex(float(i % 5), float(i / 5), float(rng() % 3));
        v->visible = rng() % 12 == 0 ? 0 : 1;
    }
    // Curve order decides which loop is offered first and so which knots a surface keeps. The
    // standard does not fix how std::shuffle uses the generator, so a seed reported by a failure
    // gives the same cage only with the same standard library.
    std::shuffle(shapes.begin(), shapes.end(), rng);
    for (const CurveShape& shape : shapes) {
        SplineCurve* c = obj.addCurve();
        c->closed = shape.closed;
        for (int v : shape.vertices)
            obj.appendKnotOn(c, obj.vertexAt(v));
    }
    // Link order on a vertex is free; the search follows it.
    for (auto& v : obj.vertices)
        if (rng() % 3 == 0)
            std::shuffle(v->links.begin(), v->links.end(), rng);
}

// One to fourteen curves of two to five knots, about a quarter of them closed. A vertex may come
// back later on the same curve, as in 4 7 4, just not on neighbouring knots.
std::vector<CurveShape> randomCurves(int vertexCount, std::mt19937& rng)
{
    std::vector<CurveShape> shapes;
    const int curveCount = 1 + int(rng() % 14);
    for (int c = 0; c < curveCount; ++c) {
        CurveShape shape{{}, rng() % 4 == 0 ? 1 : 0};
        const int knots = 2 + int(rng() % 4);
        // Draws again until a vertex fits. A closed curve of three knots that has 4 and 7 refuses
        // 7 as a repeat and 4 because the last knot is followed by the first. At most two vertices
        // are refused at a time, so with the four or more the callers pass the loop can end.
        while (int(shape.vertices.size()) < knots) {
            const int v = int(rng() % unsigned(vertexCount));
            const bool repeatsPrevious = !shape.vertices.empty() && shape.vertices.back() == v;
            const bool closesOnFirst =
                shape.closed && int(shape.vertices.size()) == knots - 1 && shape.vertices.front() == v;
            if (!repeatsPrevious && !closesOnFirst)
                shape.vertices.push_back(v);
        }
        shapes.push_back(shape);
    }
    return shapes;
}

// An n x n grid: edges as two-knot pieces of either direction, some rows and
// columns as one long curve, a few diagonals and some gaps.
std::vector<CurveShape> gridCurves(int n, std::mt19937& rng)
{
    std::vector<CurveShape> shapes;
    // Takes the vertices by value because it may reverse them. About a third of the lines become
    // one long curve; the others are cut into two-knot pieces, each left out one time in ten and
    // turned at random.
    auto line = [&](std::vector<int> through) {
        if (rng() % 2)
            std::reverse(through.begin(), through.end());
        if (rng() % 3 == 0) {
            shapes.push_back({through, 0});
            return;
        }
        for (size_t i = 0; i + 1 < through.size(); ++i)
            if (rng() % 10 != 0)
                shapes.push_back(rng() % 2 ? CurveShape{{through[i], through[i + 1]}, 0}
                                           : CurveShape{{through[i + 1], through[i]}, 0});
    };
    for (int r = 0; r < n; ++r) {
        std::vector<int> row, column;
        for (int c = 0; c < n; ++c) {
            // Vertices are numbered row by row: with n = 4, row 1 is 4 5 6 7 and column 1 is 1 5 9
            // 13.
            row.push_back(r * n + c);
            column.push_back(c * n + r);
        }
        line(row);
        line(column);
    }
    // About one cell in eight gets a diagonal, which gives the triangle pass something to find in
    // a grid that otherwise has four-sided cells.
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c + 1 < n; ++c)
            if (rng() % 8 == 0)
                shapes.push_back({{r * n + c, (r + 1) * n + c + 1}, 0});
    return shapes;
}

// Vertices joined to most others by two-knot curves of either direction:
// every pair (complete), every pair across two halves (bipartite, no
// triangles) or two pairs in three (mixed), plus a few random longer curves.
// Each vertex corners dozens of surfaces.
enum class Density { Complete, Bipartite, Mixed };

// With n = 10, Complete gives 45 two-knot curves and Bipartite 25. The extra curves at the end are
// random, so a bipartite cage may still get a few triangles from them.
std::vector<CurveShape> denseCurves(int n, Density density, std::mt19937& rng)
{
    std::vector<CurveShape> shapes;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if ((density == Density::Complete) || (density == Density::Bipartite && i < n / 2 && j >= n / 2) ||
                (density == Density::Mixed && rng() % 3 != 0))
                shapes.push_back(rng() % 2 ? CurveShape{{i, j}, 0} : CurveShape{{j, i}, 0});
    for (const CurveShape& extra : randomCurves(n, rng))
        if (rng() % 3 == 0)
            shapes.push_back(extra);
    return shapes;
}

// Half the time the default switches stay; otherwise each is on or off by chance, so sets that are
// partly or wholly off are tried too.
QuadSearchSwitches randomSwitches(std::mt19937& rng)
{
    QuadSearchSwitches s;
    if (rng() % 2)
        for (int& b : s.s)
            b = int(rng() % 2);
    return s;
}

// Returns how many surfaces there were, so the callers can tell the cages
// were not trivially empty.
size_t expectSameSurfaces(CSpatchObj& obj, const QuadSearchSwitches& switches, const std::string& what)
{
    // Both searches run on the same object, so knots and curves can be compared by address.
    // Nothing may rebuild the curves between the two.
    const std::vector<Found> expected = PlainSearch(obj, switches).run();
    obj.rebuildSurfaces(switches);
    EXPECT_EQ(obj.surfaces.size(), expected.size()) << what;
    // Without this return the loop below could read past the end of the shorter list.
    if (obj.surfaces.size() != expected.size())
        return 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const PatchSurface& s = *obj.surfaces[i];
        const Found& e = expected[i];
        bool same = s.sides == e.sides;
        // All eight knots and four curves are compared, also for triangles, so the unused places
        // must be null on both sides.
        for (int k = 0; k < 8; ++k)
            same = same && s.knots[k] == e.knots[k];
        for (int c = 0; c < 4; ++c)
            same = same && s.curves[c] == e.curves[c];
        EXPECT_TRUE(same) << what << ", surface " << i << " differs";
        if (!same)
            return 0;
    }
    return expected.size();
}

TEST(SurfaceSearchReference, RandomCagesGiveTheSurfacesOfThePlainWalk)
{
    size_t surfaces = 0, quads = 0;
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        std::mt19937 rng(seed);
        CSpatchObj obj;
        const int vertexCount = 4 + int(rng() % 9);
        build(obj, vertexCount, randomCurves(vertexCount, rng), rng);
        obj.createAllSurfaces = rng() % 4 == 0 ? 1 : 0;
        surfaces += expectSameSurfaces(obj, randomSwitches(rng), "random seed " + std::to_string(seed));
        for (const auto& s : obj.surfaces)
            quads += s->sides == 4 ? 1 : 0;
        // Stops at the first bad seed, so that one fault does not print a failure for every cage
        // after it.
        if (HasFailure())
            return;
    }
    // Two empty results would agree as well; the totals show that the cages really held surfaces,
    // and quads among them.
    EXPECT_GT(surfaces, 1000u);
    EXPECT_GT(quads, 300u);
}

TEST(SurfaceSearchReference, RandomGridsGiveTheSurfacesOfThePlainWalk)
{
    size_t surfaces = 0;
    for (unsigned seed = 1; seed <= 600; ++seed) {
        std::mt19937 rng(seed);
        CSpatchObj obj;
        const int n = 3 + int(rng() % 3);
        build(obj, n * n, gridCurves(n, rng), rng);
        obj.createAllSurfaces = rng() % 5 == 0 ? 1 : 0;
        surfaces += expectSameSurfaces(obj, randomSwitches(rng), "grid seed " + std::to_string(seed));
        if (HasFailure())
            return;
    }
    EXPECT_GT(surfaces, 2000u);
}

TEST(AuditSurfaceReference, DenseCagesGiveTheSurfacesOfThePlainWalk)
{
    size_t surfaces = 0;
    for (unsigned seed = 1; seed <= 180; ++seed) {
        std::mt19937 rng(seed);
        CSpatchObj obj;
        // The seeds take the three densities in turn, 60 cages each. Complete cages are kept to 7
        // to 10 vertices, the others have 10 to 12.
        const Density density = Density(seed % 3);
        const int n = density == Density::Complete ? 7 + int(rng() % 4) : 10 + int(rng() % 3);
        build(obj, n, denseCurves(n, density, rng), rng);
        obj.createAllSurfaces = rng() % 4 == 0 ? 1 : 0;
        surfaces += expectSameSurfaces(obj, randomSwitches(rng), "dense seed " + std::to_string(seed));
        if (HasFailure())
            return;
    }
    EXPECT_GT(surfaces, 5000u);
}

// Handles by the tangent rule and nets by the arrangement rule, computed
// from the records alone, on the surfaces of random grids with moved
// vertices, random peaks and weights.
struct Handles {
    // Handle positions, not offsets: h[0] belongs to the side of the knot before, h[1] to that of
    // the knot after.
    Vector3 h[2];
};

// A smooth knot has both handles on the line through it parallel to the chord between its
// neighbours, each at weight times the distance to its own neighbour. With p at the origin,
// neighbours (-3, -4, 0) and (3, -4, 0) and weight 0.3, the chord is 6 long, both distances are 5,
// and the handles are (-1.5, 0, 0) and (1.5, 0, 0).
Handles ruleHandles(const SplineCurve& c, int i)
{
    const int n = c.knotCount();
    const CurveKnot& k = *c.knotAt(i);
    const Vector3 p = *k.vertex;
    // The neighbours wrap round on open curves too, so both exist at the ends. The outer handle of
    // an open curve's first knot thus points toward its last knot, and the test compares that
    // handle as well.
    const Vector3 pp = *c.knotAt((i + n - 1) % n)->vertex;
    const Vector3 pn = *c.knotAt((i + 1) % n)->vertex;
    const bool hasBefore = i > 0 || c.closed;
    const bool hasAfter = i < n - 1 || c.closed;
    const float w = k.weight;
    Handles r;
    // Neighbours at the same position have a chord of length zero, which must not be divided by.
    // This is also the case for a closed curve of two knots.
    if (!k.peak && hasBefore && hasAfter && (pp.x != pn.x || pp.y != pn.y || pp.z != pn.z)) {
        const Vector3 s = pn - pp;
        const float a = (pp - p).length(), b = (pn - p).length(), len = s.length();
        r.h[0] = p - s * (w * a / len);
        r.h[1] = p + s * (w * b / len);
    } else {
        // At a peak, an open end or neighbours that coincide, each handle lies on the straight
        // line to its own neighbour, at weight times the way.
        r.h[0] = p + (pp - p) * w;
        r.h[1] = p + (pn - p) * w;
    }
    return r;
}

// Gives 1 when the side runs the way its curve does, 0 when it runs against it. The knots must
// carry current indices.
int ruleDirection(const PatchSurface& s, int side)
{
    const CurveKnot* a = s.knots[2 * side];
    const CurveKnot* b = s.knots[2 * side + 1];
    const SplineCurve* c = s.curves[side];
    const CurveKnot* first = c->knotAt(0);
    const CurveKnot* last = c->knotAt(c->knotCount() - 1);
    // The span that closes a curve runs from the last knot to the first, so comparing indices
    // would turn it round: on four knots, a = 3 and b = 0 go forward. With two knots the first and
    // last are plain neighbours, hence the count test.
    if (c->knotCount() > 2 && ((a == first && b == last) || (a == last && b == first)))
        return a == last ? 1 : 0;
    return a->index <= b->index ? 1 : 0;
}

// The net is four rows of four. The sides go round its edge: 0 to 3, 3 to 15, 15 to 12 and, for a
// quad, 12 back to 0. It uses the handles stored in the knots, so those must be up to date.
void ruleNet(const PatchSurface& s, Vector3 n[16])
{
    auto at = [&](int side) { return Vector3(*s.knots[2 * side]->vertex); };
    // A side that runs with its curve leaves its first knot by the handle toward the next knot and
    // reaches its second by the handle toward the previous one; against the curve the two are
    // swapped.
    auto fromStart = [&](int side) { return s.knots[2 * side]->handles[ruleDirection(s, side) ? 1 : 0]; };
    auto fromEnd = [&](int side) { return s.knots[2 * side + 1]->handles[ruleDirection(s, side) ? 0 : 1]; };
    n[0] = at(0);
    n[1] = fromStart(0);
    n[2] = fromEnd(0);
    n[3] = at(1);
    n[7] = fromStart(1);
    n[11] = fromEnd(1);
    n[15] = at(2);
    n[14] = fromStart(2);
    n[13] = fromEnd(2);
    if (s.sides == 4) {
        n[12] = at(3);
        n[8] = fromStart(3);
        n[4] = fromEnd(3);
        // Each inner point completes a parallelogram with its corner and the two edge points
        // beside that corner: corner (0, 0), edge points (1, 0) and (0, 1) give (1, 1).
        n[5] = n[1] + n[4] - n[0];
        n[6] = n[2] + n[7] - n[3];
        n[9] = n[8] + n[13] - n[12];
        n[10] = n[11] + n[14] - n[15];
    } else {
        // In a triangle the third side ends at corner 0, so the whole first column falls together
        // on that corner. It must be filled before n[5], which reads n[12].
        n[4] = n[8] = n[12] = n[0];
        n[5] = n[1] + n[13] - n[12];
        n[6] = n[2] + n[7] - n[3];
        n[9] = n[5];
        n[10] = n[11] + n[14] - n[15];
    }
}

// The tolerance grows with the expected coordinates, as float rounding does: 0.0001 at the origin,
// 0.0009 at (4, 4, 0). A coordinate that is not a number fails every comparison and so is never
// near.
bool near(const Vector3& a, const Vector3& b)
{
    const float tolerance = 1e-4f * (1 + std::fabs(b.x) + std::fabs(b.y) + std::fabs(b.z));
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.z - b.z) <= tolerance;
}

TEST(SurfaceSearchReference, RandomGridsGiveTheHandlesAndNetsOfTheRules)
{
    size_t nets = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> jitter(-0.4f, 0.4f);
        std::uniform_real_distribution<float> weight(-0.1f, 0.7f);
        CSpatchObj obj;
        const int n = 3 + int(rng() % 3);
        build(obj, n * n, gridCurves(n, rng), rng);
        // build() sets vertices in rows of five whatever n is. This puts them back on the n x n
        // grid that the curves assume: for n = 3, vertex 4 goes to about (1, 1) instead of (4, 0).
        for (int i = 0; i < n * n; ++i)
            obj.vertexAt(i)->set(float(i % n) + jitter(rng), float(i / n) + jitter(rng), jitter(rng));
        obj.numberCurves();
        for (auto& c : obj.curves) {
            // Closing longer curves makes spans from the last knot to the first, the special case
            // in ruleDirection(). Two-knot curves stay open.
            if (rng() % 6 == 0)
                c->closed = c->knotCount() > 2 ? 1 : 0;
            for (auto& k : c->knots) {
                k->peak = rng() % 5 == 0 ? 1 : 0;
                if (rng() % 2)
                    k->weight = weight(rng);
            }
        }
        // Handles are worked out after positions, closing, peaks and weights are all set. They are
        // checked here before the nets, because ruleNet() takes the stored handles as given.
        obj.updateTangents();
        for (const auto& c : obj.curves)
            for (int i = 0; i < c->knotCount(); ++i) {
                const Handles h = ruleHandles(*c, i);
                for (int side = 0; side < 2; ++side)
                    ASSERT_TRUE(near(c->knotAt(i)->handles[side], h.h[side]))
                        << "seed " << seed << ", curve " << c->index << ", knot " << i << ", handle " << side;
            }
        obj.rebuildSurfaces();
        for (const auto& s : obj.surfaces) {
            const BezierNet net = obj.buildBezierNet(*s);
            Vector3 expected[16];
            ruleNet(*s, expected);
            for (int k = 0; k < 16; ++k)
                ASSERT_TRUE(near(net.point(k), expected[k]))
                    << "seed " << seed << ", surface " << s->index << ", N" << k;
            ++nets;
        }
    }
    EXPECT_GT(nets, 1000u);
}

// The search on `threads` threads, with blocks of `blockKnots` knots and
// threads even for the smallest cage.
struct ThreadedRun {
    SurfaceSearchOutcome outcome;
    std::vector<Found> surfaces;
    std::vector<double> shares;  // what the progress report heard
};

// With eight threads the calling thread takes every block not ready at
// once for late and walks it itself.
ThreadedRun searchOnThreads(CSpatchObj& obj, const QuadSearchSwitches& switches, unsigned threads,
                            size_t blockKnots, uint64_t maxCandidates = 0, bool watched = false)
{
    ThreadedRun run;
    SurfaceSearchBudget budget;
    // Zero leaves the search without a limit; the budget test relies on such a run to complete.
    budget.maxCandidates = maxCandidates;
    budget.threading.threads = threads;
    budget.threading.fromSteps = 0;
    budget.threading.blockKnots = blockKnots;
    if (threads == 8)
        budget.threading.lateMicroseconds = 0;
    // The report is attached only on request. It answers true to let the search go on, and writes
    // into run, which outlives the budget holding it.
    if (watched)
        budget.progress = [&run](double done) {
            run.shares.push_back(done);
            return true;
        };
    run.outcome = obj.rebuildSurfaces(switches, budget);
    for (const auto& s : obj.surfaces) {
        // Copied out because the next rebuild on the same object replaces its surfaces. The knot
        // and curve pointers stay good, as the runs leave the curves in place.
        Found f{s->sides, {}, {}};
        std::copy(s->knots, s->knots + 8, f.knots);
        std::copy(s->curves, s->curves + 4, f.curves);
        run.surfaces.push_back(f);
    }
    return run;
}

// Being given both ends of both lists, std::equal also returns false when their lengths differ.
bool sameSurfaces(const std::vector<Found>& a, const std::vector<Found>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Found& x, const Found& y) {
        return x.sides == y.sides && std::equal(x.knots, x.knots + 8, y.knots) &&
               std::equal(x.curves, x.curves + 4, y.curves);
    });
}

// Every thread count and block size against one thread; returns the
// surfaces found, so the callers can tell the cages were not empty.
size_t expectSameOnThreads(CSpatchObj& obj, const QuadSearchSwitches& switches, const std::string& what,
                           std::mt19937& rng)
{
    // One thread is the standard here, not the plain walk, so cages whose links have been tampered
    // with can be compared too.
    const ThreadedRun one = searchOnThreads(obj, switches, 1, 1);
    for (unsigned threads : {2u, 3u, 8u}) {
        const size_t blockKnots = 1 + rng() % 7;
        const ThreadedRun many = searchOnThreads(obj, switches, threads, blockKnots);
        EXPECT_EQ(many.outcome, one.outcome) << what;
        EXPECT_TRUE(sameSurfaces(many.surfaces, one.surfaces))
            << what << ": " << threads << " threads, blocks of " << blockKnots << " knots, "
            << many.surfaces.size() << " surfaces against " << one.surfaces.size();
    }
    return one.surfaces.size();
}

// A hub on spokes to every other vertex of a rim, and to a few of the rest:
// quads around the hub, split into triangles where an extra spoke runs.
// The hub corners enough surfaces to turn the hash set on during the quad
// pass, after triangles were found.
std::vector<CurveShape> wheelCurves(int rim, std::mt19937& rng)
{
    // The hub is vertex 0 and the rim is 1 to rim, so the caller must make rim + 1 vertices. The
    // modulo joins the last rim vertex to the first. With an odd rim, the last and first both have
    // spokes and make a triangle with the hub.
    std::vector<CurveShape> shapes;
    for (int i = 0; i < rim; ++i) {
        shapes.push_back(rng() % 2 ? CurveShape{{1 + i, 1 + (i + 1) % rim}, 0}
                                   : CurveShape{{1 + (i + 1) % rim, 1 + i}, 0});
        if (i % 2 == 0 || rng() % 12 == 0)
            shapes.push_back(rng() % 2 ? CurveShape{{0, 1 + i}, 0} : CurveShape{{1 + i, 0}, 0});
    }
    return shapes;
}

TEST(SurfaceSearchThreads, RandomCagesGiveTheSurfacesOfOneThread)
{
    size_t surfaces = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 rng(seed);
        CSpatchObj obj;
        const std::string what = "seed " + std::to_string(seed);
        switch (seed % 4) {
        case 0: {
            const int vertexCount = 4 + int(rng() % 9);
            build(obj, vertexCount, randomCurves(vertexCount, rng), rng);
            break;
        }
        case 1: {
            const int n = 3 + int(rng() % 6);
            build(obj, n * n, gridCurves(n, rng), rng);
            break;
        }
        case 2: {
            // Only every fourth seed comes here, so seed / 4 counts them: seeds 2, 6 and 10 give
            // the three densities in turn.
            const Density density = Density(seed / 4 % 3);
            const int n = density == Density::Complete ? 7 + int(rng() % 4) : 10 + int(rng() % 3);
            build(obj, n, denseCurves(n, density, rng), rng);
            break;
        }
        default: {
            const int rim = 30 + int(rng() % 20);
            build(obj, rim + 1, wheelCurves(rim, rng), rng);
            break;
        }
        }
        obj.createAllSurfaces = rng() % 4 == 0 ? 1 : 0;
        // A knot whose vertex lost its link (the walk cannot step onto it),
        // or a knot that a second vertex's link names too.
        if (rng() % 6 == 0) {
            PatchVertex& v = *obj.vertices[rng() % obj.vertices.size()];
            if (!v.links.empty())
                v.links.pop_back();
        } else if (rng() % 6 == 0) {
            // Both may be the same vertex, which then holds one link twice.
            PatchVertex& from = *obj.vertices[rng() % obj.vertices.size()];
            PatchVertex& to = *obj.vertices[rng() % obj.vertices.size()];
            if (!from.links.empty())
                to.links.push_back(from.links.front());
        }
        surfaces += expectSameOnThreads(obj, randomSwitches(rng), what, rng);
        if (HasFailure())
            return;
    }
    EXPECT_GT(surfaces, 5000u);
}

// Many curves of two knots on vertices of their own, whose walks count one
// candidate each, then a grid: the budget's looks fall on every piece.
std::vector<CurveShape> loneSegmentsThenGrid(int lone, int n, std::mt19937& rng)
{
    // Segment i takes vertices 2 * i and 2 * i + 1, and the grid's numbers are moved up past them,
    // so the caller needs 2 * lone + n * n vertices.
    std::vector<CurveShape> shapes;
    for (int i = 0; i < lone; ++i)
        shapes.push_back({{2 * i, 2 * i + 1}, 0});
    for (CurveShape& shape : gridCurves(n, rng)) {
        for (int& v : shape.vertices)
            v += 2 * lone;
        shapes.push_back(shape);
    }
    return shapes;
}

// Curves in the order given (build() shuffles them).
void buildInOrder(CSpatchObj& obj, int vertexCount, const std::vector<CurveShape>& shapes)
{
    // Keeping the order puts the lone segments ahead of the grid. The closed flag of a shape is
    // not read, which suits these shapes, as they are all open.
    for (int i = 0; i < vertexCount; ++i)
        obj.addVertex(float(i % 50), float(i / 50), 0);
    for (const CurveShape& shape : shapes) {
        SplineCurve* c = obj.addCurve();
        for (int v : shape.vertices)
            obj.appendKnotOn(c, obj.vertexAt(v));
    }
}

// Grids big enough for the progress report to be heard during the passes
// (the shares it hears pin the pieces walked at each look), and wheels,
// whose counts depend on where the hash set turns on: a budget stops the
// search on every thread count exactly where one thread stops.
TEST(SurfaceSearchThreads, BudgetsStopWhereOneThreadStops)
{
    size_t surfaces = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        std::mt19937 rng(seed);
        CSpatchObj obj;
        std::string what = "seed " + std::to_string(seed);
        if (seed % 3 == 0) {
            const int rim = 30 + int(rng() % 20);
            build(obj, rim + 1, wheelCurves(rim, rng), rng);
            what += ", wheel";
        } else if (seed % 3 == 1) {
            const int n = 40 + int(rng() % 40);
            build(obj, n * n, gridCurves(n, rng), rng);
            what += ", grid";
        } else {
            const int lone = 20000 + int(rng() % 20000), n = 10;
            buildInOrder(obj, 2 * lone + n * n, loneSegmentsThenGrid(lone, n, rng));
            what += ", lone segments";
        }
        const QuadSearchSwitches switches = randomSwitches(rng);

        const ThreadedRun one = searchOnThreads(obj, switches, 1, 1, 0, true);
        ASSERT_EQ(one.outcome, SurfaceSearchOutcome::Complete) << what;
        surfaces += one.surfaces.size();
        // The fewest candidates the whole search examines: one less stops it.
        uint64_t low = 1, high = uint64_t(1) << 40;
        // Halves the range until the smallest sufficient budget is left: everything below low
        // stops the search, and high completes it. Each step is a full search on one thread, about
        // 40 in all from a range of 2 to the power 40.
        while (low < high) {
            const uint64_t middle = low + (high - low) / 2;
            if (searchOnThreads(obj, switches, 1, 1, middle).outcome == SurfaceSearchOutcome::Complete)
                high = middle;
            else
                low = middle + 1;
        }
        const uint64_t whole = low;
        for (unsigned threads : {2u, 3u, 8u}) {
            // Wheels have few knots, so their blocks hold at most 5; the larger cages take blocks
            // of up to 300.
            const size_t blockKnots = 1 + rng() % (seed % 3 == 0 ? 5 : 300);
            const std::string how = what + ", " + std::to_string(threads) + " threads";
            const ThreadedRun many = searchOnThreads(obj, switches, threads, blockKnots, 0, true);
            // The shares are compared exactly, without a tolerance: the report must be heard
            // equally often and with the same values on any number of threads.
            EXPECT_EQ(many.shares, one.shares) << how;
            EXPECT_TRUE(sameSurfaces(many.surfaces, one.surfaces)) << how;
            // Together with the next check this pins the count to a single candidate: the exact
            // budget completes, and one less stops.
            EXPECT_EQ(searchOnThreads(obj, switches, threads, blockKnots, whole).outcome,
                      SurfaceSearchOutcome::Complete)
                << how;
            EXPECT_EQ(searchOnThreads(obj, switches, threads, blockKnots, whole - 1).outcome,
                      SurfaceSearchOutcome::LimitReached)
                << how;
            // Stopped part way, the shares heard up to the stop are the same.
            const uint64_t part = 1 + rng() % whole;
            const ThreadedRun stoppedOne = searchOnThreads(obj, switches, 1, 1, part, true);
            const ThreadedRun stoppedMany = searchOnThreads(obj, switches, threads, blockKnots, part, true);
            EXPECT_EQ(stoppedMany.outcome, stoppedOne.outcome) << how << ", budget " << part;
            EXPECT_EQ(stoppedMany.shares, stoppedOne.shares) << how << ", budget " << part;
            EXPECT_TRUE(stoppedMany.surfaces.empty()) << how;
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(surfaces, 10000u);
}
}  // namespace
