/*
 * Measures how far each unselected, unhidden vertex lies from the selection, in one of two ways.
 * Straight distances come from a hash grid of the selected vertices, so that a vertex is compared
 * only with those in nearby cells. Distances along curves come from a neighbour graph of the curve
 * pieces, walked outward from all selected vertices together. Both ways finish with a pass in
 * vertex order, and nothing is kept between calls.
 */
#include "model/soft_reach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>
#include <utility>

#include "model/spatch_obj.h"

namespace {

// A cube of the space grid whose cells are one radius wide: the nearest
// selected vertex within the radius lies in the cell of a vertex or in one
// of its 26 neighbours.
struct Cell {
    std::int64_t x, y, z;
    bool operator==(const Cell& o) const { return x == o.x && y == o.y && z == o.z; }
};
struct CellHash {
    size_t operator()(const Cell& c) const
    {
        // The products wrap as unsigned numbers. Cells that share a hash cost only time, since the
        // map still compares all three coordinates.
        const std::uint64_t h =
            std::uint64_t(c.x) * 73856093u ^ std::uint64_t(c.y) * 19349663u ^ std::uint64_t(c.z) * 83492791u;
        return size_t(h);
    }
};

Cell cellOf(const Vector3& p, float size)
{
    // Floor keeps all cells equally wide below zero: with size 2, -1 falls in cell -1 and 1 in
    // cell 0, where truncation would put both in 0.
    const auto at = [size](float v) { return std::int64_t(std::floor(double(v) / double(size))); };
    return {at(p.x), at(p.y), at(p.z)};
}

float squaredDistance(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Decides only what is reported: along curves, a hidden vertex still passes distance on to its
// neighbours.
bool follows(const PatchVertex& v)
{
    return !v.selected && !v.hidden;
}

std::vector<SoftReach> straightReach(const CSpatchObj& object, float radius)
{
    std::unordered_map<Cell, std::vector<const PatchVertex*>, CellHash> selected;
    for (const auto& v : object.vertices)
        if (v->selected)
            selected[cellOf(*v, radius)].push_back(v.get());
    std::vector<SoftReach> out;
    if (selected.empty())
        return out;
    const float r2 = radius * radius;
    for (size_t i = 0; i < object.vertices.size(); ++i) {
        const PatchVertex& v = *object.vertices[i];
        if (!follows(v))
            continue;
        const Cell c = cellOf(v, radius);
        float best = std::numeric_limits<float>::infinity();
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    const auto found = selected.find({c.x + dx, c.y + dy, c.z + dz});
                    if (found == selected.end())
                        continue;
                    for (const PatchVertex* s : found->second)
                        best = std::min(best, squaredDistance(v, *s));
                }
        // Strictly less, so a vertex exactly at the radius stays out, as does one with no selected
        // vertex nearby, whose best is still infinite.
        if (best < r2)
            out.push_back({int(i), std::sqrt(best)});
    }
    return out;
}

// The curve pieces as a neighbour list per vertex (both directions).
struct PieceGraph {
    std::vector<int> first;  // neighbours of vertex i: next[first[i]] .. next[first[i + 1] - 1]
    std::vector<int> next;
};

// Counts each vertex's neighbours, sums the counts into starts, then fills the slots. Pieces 0-1
// and 1-2 on three vertices give first = 0, 1, 3, 4 and next = 1, 0, 2, 1. `number` must hold
// every knot's vertex, or at() throws.
PieceGraph pieceGraph(const CSpatchObj& object, const std::unordered_map<const PatchVertex*, int>& number)
{
    std::vector<std::pair<int, int>> pieces;
    for (const auto& curve : object.curves) {
        const int n = curve->knotCount();
        // On a closed curve of two knots the closing piece would only repeat the first. With no
        // knots the count is -1 and the loop doesn't run.
        const int count = curve->closed && n > 2 ? n : n - 1;
        for (int k = 0; k < count; ++k) {
            const int a = number.at(curve->knotAt(k)->vertex);
            const int b = number.at(curve->knotAt((k + 1) % n)->vertex);
            if (a != b)
                pieces.push_back({a, b});
        }
    }
    PieceGraph g;
    g.first.assign(object.vertices.size() + 1, 0);
    for (const auto& [a, b] : pieces) {
        ++g.first[size_t(a) + 1];
        ++g.first[size_t(b) + 1];
    }
    for (size_t i = 1; i < g.first.size(); ++i)
        g.first[i] += g.first[i - 1];
    g.next.resize(pieces.size() * 2);
    // A moving copy of the starts, so that `first` stays intact for the readers.
    std::vector<int> fill(g.first.begin(), g.first.end() - 1);
    for (const auto& [a, b] : pieces) {
        g.next[size_t(fill[size_t(a)]++)] = b;
        g.next[size_t(fill[size_t(b)]++)] = a;
    }
    return g;
}

// Shortest paths from every selected vertex at once, none followed past the radius.
std::vector<SoftReach> reachAlongCurves(const CSpatchObj& object, float radius)
{
    std::unordered_map<const PatchVertex*, int> number;
    number.reserve(object.vertices.size());
    for (size_t i = 0; i < object.vertices.size(); ++i)
        number.emplace(object.vertices[i].get(), int(i));
    const PieceGraph g = pieceGraph(object, number);

    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    std::vector<float> dist(object.vertices.size(), std::numeric_limits<float>::infinity());
    for (size_t i = 0; i < object.vertices.size(); ++i)
        if (object.vertices[i]->selected) {
            dist[i] = 0.0f;
            open.push({0.0f, int(i)});
        }
    while (!open.empty()) {
        const auto [d, i] = open.top();
        open.pop();
        // The queue can't lower an entry in place, so a shorter path pushes a second one; the
        // outdated entry is skipped here.
        if (d > dist[size_t(i)])
            continue;
        const PatchVertex& from = *object.vertices[size_t(i)];
        for (int k = g.first[size_t(i)]; k < g.first[size_t(i) + 1]; ++k) {
            const int j = g.next[size_t(k)];
            const float dj = d + (*object.vertices[size_t(j)] - from).length();
            // Lengths are never negative, so a path already at the radius can't come back below it
            // and is dropped. Selected vertices stay at 0.
            if (dj < radius && dj < dist[size_t(j)]) {
                dist[size_t(j)] = dj;
                open.push({dj, j});
            }
        }
    }
    std::vector<SoftReach> out;
    for (size_t i = 0; i < object.vertices.size(); ++i)
        if (follows(*object.vertices[i]) && dist[i] < radius)
            out.push_back({int(i), dist[i]});
    return out;
}

}  // namespace

std::vector<SoftReach> softReach(const CSpatchObj& object, float radius, bool alongCurves)
{
    // Written as a negation so that NaN is turned away too; a zero radius would make cellOf divide
    // by zero.
    if (!(radius > 0.0f))
        return {};
    return alongCurves ? reachAlongCurves(object, radius) : straightReach(object, radius);
}
