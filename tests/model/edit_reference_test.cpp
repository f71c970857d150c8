// Delete, append, select-connected and copy-selection on random cages,
// against the same steps carried out on a plain copy of the cage (vertex
// rows, curves as knot rows, links as curve and knot numbers).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/spatch_obj.h"
#include "support/cage_builder.h"
#include "support/cage_checks.h"

namespace {

// The vertex is held as a position in Cage::vertices, so two cages can be compared without sharing
// pointers. The weight is compared exactly, which works because the reference steps carry it over
// and do no arithmetic on it.
struct KnotRow {
    int vertex;
    int peak;
    float weight;
    bool operator==(const KnotRow& o) const { return vertex == o.vertex && peak == o.peak && weight == o.weight; }
};

struct CurveRow {
    int closed;
    std::vector<KnotRow> knots;
    bool operator==(const CurveRow& o) const { return closed == o.closed && knots == o.knots; }
};

struct LinkRow {
    int curve;
    int knot;
    bool operator==(const LinkRow& o) const { return curve == o.curve && knot == o.knot; }
};

// Equality covers the order of the links as well, so an operation that keeps the right links but
// reorders them fails the comparison.
struct VertexRow {
    float x, y, z;
    int selected, hidden, visible;
    std::vector<LinkRow> links;
    bool operator==(const VertexRow& o) const
    {
        return x == o.x && y == o.y && z == o.z && selected == o.selected && hidden == o.hidden &&
               visible == o.visible && links == o.links;
    }
};

struct Cage {
    std::vector<VertexRow> vertices;
    std::vector<CurveRow> curves;
    bool operator==(const Cage& o) const { return vertices == o.vertices && curves == o.curves; }
};

Cage rowsOf(CSpatchObj& obj)
{
    // The index fields read below are refreshed first, since an edit may have shifted the records.
    obj.numberVertices();
    obj.numberCurves();
    Cage cage;
    for (const auto& v : obj.vertices) {
        VertexRow row{v->x, v->y, v->z, v->selected, v->hidden, v->visible, {}};
        for (const VertexCurveLink& l : v->links)
            row.links.push_back({l.curve->index, l.knot->index});
        cage.vertices.push_back(row);
    }
    for (const auto& c : obj.curves) {
        CurveRow row{c->closed, {}};
        for (const auto& k : c->knots)
            row.knots.push_back({k->vertex->index, k->peak, k->weight});
        cage.curves.push_back(row);
    }
    return cage;
}

// --- the steps on rows -----------------------------------------------------

void deleteSelected(Cage& cage)
{
    // 1. Knots on selected vertices go; remember where the others moved.
    std::vector<std::vector<int>> knotMoved(cage.curves.size());
    // Maps each old knot number to its new one, or to -1 if the knot goes. With knots 0, 1, 2 and
    // only the middle vertex selected, the map is 0, -1, 1.
    for (size_t c = 0; c < cage.curves.size(); ++c) {
        std::vector<KnotRow> kept;
        for (const KnotRow& k : cage.curves[c].knots) {
            if (cage.vertices[size_t(k.vertex)].selected) {
                knotMoved[c].push_back(-1);
            } else {
                knotMoved[c].push_back(int(kept.size()));
                kept.push_back(k);
            }
        }
        cage.curves[c].knots = kept;
    }
    // 3. (numbers) Curves below two knots go.
    std::vector<int> curveMoved;
    std::vector<CurveRow> keptCurves;
    // Counted after the knots went: a three-knot curve with two knots on selected vertices is down
    // to one and is dropped, while its remaining vertex stays. A closed curve left with two knots
    // stays closed.
    for (const CurveRow& c : cage.curves) {
        curveMoved.push_back(c.knots.size() < 2 ? -1 : int(keptCurves.size()));
        if (c.knots.size() >= 2)
            keptCurves.push_back(c);
    }
    // 2. Selected vertices go; the others lose their links to short curves.
    std::vector<int> vertexMoved;
    std::vector<VertexRow> keptVertices;
    for (const VertexRow& v : cage.vertices) {
        vertexMoved.push_back(v.selected ? -1 : int(keptVertices.size()));
        if (v.selected)
            continue;
        VertexRow row = v;
        row.links.clear();
        // Links keep their order and get the new numbers. A surviving vertex's link leads to a
        // knot on that same vertex, so the knot was kept and its entry is not -1.
        for (const LinkRow& l : v.links)
            if (curveMoved[size_t(l.curve)] >= 0)
                row.links.push_back({curveMoved[size_t(l.curve)], knotMoved[size_t(l.curve)][size_t(l.knot)]});
        keptVertices.push_back(row);
    }
    // Knots hold old vertex numbers up to here. Kept knots sit on unselected vertices, so none of
    // them maps to -1.
    for (CurveRow& c : keptCurves)
        for (KnotRow& k : c.knots)
            k.vertex = vertexMoved[size_t(k.vertex)];
    cage.vertices = keptVertices;
    cage.curves = keptCurves;
}

// Selection and hiding are not carried over, visibility is. With 5 vertices and 2 curves in the
// target, a source knot on vertex 3 ends up on vertex 8 and a link to curve 1 leads to curve 3.
// Knot numbers count within their curve and stay.
void append(Cage& target, const Cage& source)
{
    // Taken before anything is pushed, because the loops change the sizes.
    const int b = int(target.vertices.size()), c = int(target.curves.size());
    for (const VertexRow& v : source.vertices) {
        VertexRow row{v.x, v.y, v.z, 0, 0, v.visible, {}};
        for (const LinkRow& l : v.links)
            row.links.push_back({c + l.curve, l.knot});
        target.vertices.push_back(row);
    }
    for (const CurveRow& curve : source.curves) {
        CurveRow row = curve;
        for (KnotRow& k : row.knots)
            k.vertex += b;
        target.curves.push_back(row);
    }
}

// A hidden vertex ends up unselected whatever is asked for, even if it was selected before.
void select(VertexRow& v, int on)
{
    v.selected = v.hidden ? 0 : on;
}

// Spreads marks from the selected vertices along their curves until a pass marks no new curve. A
// curve is marked at most once, so the loop ends. The marks are kept apart from the selected
// flags, so a hidden vertex passes the spread on although it ends up unselected.
void selectConnected(Cage& cage)
{
    if (cage.curves.empty())
        return;
    std::vector<char> vertexMarked(cage.vertices.size()), curveMarked(cage.curves.size());
    for (size_t i = 0; i < cage.vertices.size(); ++i)
        vertexMarked[i] = char(cage.vertices[i].selected);
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < cage.vertices.size(); ++i) {
            if (!vertexMarked[i])
                continue;
            for (const LinkRow& l : cage.vertices[i].links) {
                if (curveMarked[size_t(l.curve)])
                    continue;
                curveMarked[size_t(l.curve)] = 1;
                changed = true;
                for (const KnotRow& k : cage.curves[size_t(l.curve)].knots)
                    vertexMarked[size_t(k.vertex)] = 1;
            }
        }
    }
    for (size_t i = 0; i < cage.vertices.size(); ++i)
        if (vertexMarked[i])
            select(cage.vertices[i], 1);
}

// Copies everything, selects the connected parts, inverts and deletes the rest. The append clears
// the hidden flags, so the inversion reaches each copied vertex, and hidden ones inside a
// connected part are kept.
Cage copySelection(const Cage& source)
{
    Cage target;
    append(target, source);
    for (size_t i = 0; i < source.vertices.size(); ++i)
        if (source.vertices[i].selected)
            select(target.vertices[i], 1);
    selectConnected(target);
    for (VertexRow& v : target.vertices)
        select(v, v.selected ? 0 : 1);
    // Position i means the same vertex in both cages only until the deletion closes the gaps, so
    // this comes first.
    for (size_t i = 0; i < target.vertices.size(); ++i)
        target.vertices[i].visible = source.vertices[i].visible;
    deleteSelected(target);
    return target;
}

// --- random cages ----------------------------------------------------------

void fillRandom(CSpatchObj& obj, std::mt19937& rng)
{
    const int vertexCount = 2 + int(rng() % 14);
    for (int i = 0; i < vertexCount; ++i) {
        PatchVertex* v = obj.addVertex(float(rng() % 9), float(rng() % 9), float(rng() % 9) * 0.5f);
        v->visible = rng() % 5 == 0 ? 0 : 1;
        v->hidden = rng() % 7 == 0 ? 1 : 0;
    }
    const int curveCount = int(rng() % 9);
    for (int c = 0; c < curveCount; ++c) {
        SplineCurve* curve = obj.addCurve();
        curve->closed = rng() % 3 == 0;
        // The 2 to 6 knots draw their vertices independently, so a curve can pass through one
        // vertex more than once, and that vertex then has several links to it.
        const int knots = 2 + int(rng() % 5);
        for (int k = 0; k < knots; ++k)
            obj.appendKnotOn(curve, obj.vertexAt(int(rng() % unsigned(vertexCount))), int(rng() % 4 == 0),
                             0.1f * float(rng() % 8));
    }
    // After this the link order need not follow the order in which the knots were added, so an
    // operation that assumes it gets caught.
    for (auto& v : obj.vertices)
        if (rng() % 3 == 0)
            std::shuffle(v->links.begin(), v->links.end(), rng);
    for (auto& v : obj.vertices)
        obj.selectVertex(v.get(), rng() % 3 == 0);
}

// `source`'s geometry appended to `obj`, each vertex selected and hidden
// as `rows` recorded.
void copyWithFlags(CSpatchObj& obj, CSpatchObj& source, const Cage& rows)
{
    // Needs an empty obj, as vertex i is paired with row i. The flags are written after the
    // append, which brings the vertices in unselected and not hidden.
    obj.appendGeometry(source);
    for (size_t i = 0; i < obj.vertices.size(); ++i) {
        obj.vertexAt(int(i))->selected = rows.vertices[i].selected;
        obj.vertexAt(int(i))->hidden = rows.vertices[i].hidden;
    }
}

TEST(EditReference, RandomCagesFollowTheStepsOfEachOperation)
{
    for (unsigned seed = 1; seed <= 800; ++seed) {
        const std::string at = "seed " + std::to_string(seed);
        std::mt19937 rng(seed);
        CSpatchObj source;
        fillRandom(source, rng);
        const Cage before = rowsOf(source);

        {
            CSpatchObj obj;
            copyWithFlags(obj, source, before);
            Cage expected = rowsOf(obj);
            deleteSelected(expected);
            obj.deleteSelectedVertices();
            ASSERT_TRUE(rowsOf(obj) == expected) << "delete, " << at;
            ASSERT_TRUE(cage::isConsistent(obj)) << "delete, " << at;
        }
        {
            CSpatchObj obj;
            copyWithFlags(obj, source, before);
            Cage expected = rowsOf(obj);
            selectConnected(expected);
            obj.selectConnected();
            ASSERT_TRUE(rowsOf(obj) == expected) << "select connected, " << at;
        }
        {
            CSpatchObj target;
            fillRandom(target, rng);
            Cage expected = rowsOf(target);
            append(expected, before);
            target.appendGeometry(source);
            ASSERT_TRUE(rowsOf(target) == expected) << "append, " << at;
            ASSERT_TRUE(rowsOf(source) == before) << "append changed the source, " << at;
        }
        {
            CSpatchObj target;
            fillRandom(target, rng);
            source.copySelectionTo(target);
            // The expected cage is made from the source alone, so whatever the target held before
            // has to be gone.
            ASSERT_TRUE(rowsOf(target) == copySelection(before)) << "copy selection, " << at;
            ASSERT_TRUE(rowsOf(source) == before) << "copy selection changed the source, " << at;
            ASSERT_TRUE(cage::isConsistent(target)) << "copy selection, " << at;
        }
    }
}

}  // namespace
