// Cages to flat arrays and back.
#include "model/cage_image.h"

#include <algorithm>
#include <cstring>

#include "model/spatch_obj.h"

// Counts capacities rather than sizes, so memory reserved but unused is included.
size_t CageTopology::bytes() const
{
    return sizeof(*this) +
           (curveFirstKnot.capacity() + knotVertex.capacity() + vertexFirstLink.capacity() + linkKnot.capacity()) *
               sizeof(int32_t) +
           knotWeight.capacity() * sizeof(float) + curveClosed.capacity() + knotPeak.capacity();
}

// Weights compare as floats here, so -0 equals 0 and a NaN makes two topologies differ;
// topologyMatches compares their bits instead.
bool CageTopology::operator==(const CageTopology& o) const
{
    return curveFirstKnot == o.curveFirstKnot && curveClosed == o.curveClosed && knotVertex == o.knotVertex &&
           knotPeak == o.knotPeak && knotWeight == o.knotWeight && vertexFirstLink == o.vertexFirstLink &&
           linkKnot == o.linkKnot;
}

size_t vertexCountOf(const VertexChunks& chunks)
{
    size_t n = 0;
    for (const auto& chunk : chunks)
        n += chunk->size();
    return n;
}

namespace {

// Any nonzero flag sets its bit, so flag values 1 and 2 give the same state.
uint8_t vertexState(const PatchVertex& v)
{
    return uint8_t((v.visible ? kVertexVisible : 0) | (v.hidden ? kVertexHidden : 0) |
                   (v.selected ? kVertexSelected : 0));
}

// Bitwise, so that -0 against 0 counts as a change and NaN as none.
bool sameBits(float a, float b)
{
    uint32_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// Position of the link's knot in the flat arrays: if curve 2 starts at 7, its knot 3 is at 10.
// Relies on the index fields of curve and knot being current and on curveFirstKnot being filled.
int32_t globalKnot(const CageTopology& t, const VertexCurveLink& link)
{
    return t.curveFirstKnot[size_t(link.curve->index)] + link.knot->index;
}

}  // namespace

// Compares the object with the arrays in place, without capturing it first. Vertex positions and
// states play no part. `t` must be consistent in itself, since its offsets are trusted to match
// the lengths of its other arrays.
bool topologyMatches(const CSpatchObj& object, const CageTopology& t)
{
    if (object.curves.size() + 1 != t.curveFirstKnot.size() ||
        object.vertices.size() + 1 != t.vertexFirstLink.size())
        return false;
    size_t k = 0;
    for (size_t c = 0; c < object.curves.size(); ++c) {
        const SplineCurve& curve = *object.curves[c];
        // Checked before the knots are visited, so that `k` stays in step with the start of each
        // curve.
        if (size_t(t.curveFirstKnot[c + 1] - t.curveFirstKnot[c]) != curve.knots.size() ||
            (curve.closed != 0) != (t.curveClosed[c] != 0))
            return false;
        for (const KnotPtr& knot : curve.knots) {
            if (knot->vertex->index != t.knotVertex[k] || (knot->peak != 0) != (t.knotPeak[k] != 0) ||
                !sameBits(knot->weight, t.knotWeight[k]))
                return false;
            ++k;
        }
    }
    size_t l = 0;
    for (size_t v = 0; v < object.vertices.size(); ++v) {
        const auto& links = object.vertices[v]->links;
        if (size_t(t.vertexFirstLink[v + 1] - t.vertexFirstLink[v]) != links.size())
            return false;
        // Order counts: the same links in another order on a vertex do not match.
        for (const VertexCurveLink& link : links) {
            if (globalKnot(t, link) != t.linkKnot[l++])
                return false;
        }
    }
    return true;
}

// Curves go first because globalKnot reads curveFirstKnot when the links are captured. Each offset
// table starts with 0 and gains an end after every entry, which is also the start of the next:
// curves of 3 and 2 knots give 0, 3, 5.
std::shared_ptr<const CageTopology> captureTopology(const CSpatchObj& object)
{
    auto t = std::make_shared<CageTopology>();
    const size_t knots = size_t(object.countKnots());
    t->curveFirstKnot.reserve(object.curves.size() + 1);
    t->curveClosed.reserve(object.curves.size());
    t->knotVertex.reserve(knots);
    t->knotPeak.reserve(knots);
    t->knotWeight.reserve(knots);
    t->curveFirstKnot.push_back(0);
    for (const CurvePtr& curve : object.curves) {
        t->curveClosed.push_back(uint8_t(curve->closed ? 1 : 0));
        for (const KnotPtr& knot : curve->knots) {
            t->knotVertex.push_back(knot->vertex->index);
            t->knotPeak.push_back(uint8_t(knot->peak ? 1 : 0));
            t->knotWeight.push_back(knot->weight);
        }
        t->curveFirstKnot.push_back(int32_t(t->knotVertex.size()));
    }
    t->vertexFirstLink.reserve(object.vertices.size() + 1);
    t->linkKnot.reserve(knots);
    t->vertexFirstLink.push_back(0);
    for (const VertexPtr& v : object.vertices) {
        for (const VertexCurveLink& link : v->links)
            t->linkKnot.push_back(globalKnot(*t, link));
        t->vertexFirstLink.push_back(int32_t(t->linkKnot.size()));
    }
    return t;
}

// A chunk that has not changed is shared with `previous` instead of copied, which lets
// restoreVertices skip it by comparing pointers. The flags in `change` are only ever set here, so
// the caller must clear them beforehand.
VertexChunks captureVertices(const CSpatchObj& object, const VertexChunks& previous, CageChange& change)
{
    const size_t n = object.vertices.size();
    // Rounds up, so the last chunk may be partly filled; an object without vertices gives no
    // chunks.
    VertexChunks chunks((n + kVerticesPerChunk - 1) / kVerticesPerChunk);
    for (size_t c = 0; c < chunks.size(); ++c) {
        const size_t first = c * kVerticesPerChunk;
        const size_t count = std::min(kVerticesPerChunk, n - first);
        const VertexChunk* old = c < previous.size() ? previous[c].get() : nullptr;
        if (old && old->state.size() == count) {
            bool moved = false;
            uint8_t stateDiff = 0;
            // The loop does not stop at the first difference, because a later vertex may still
            // decide whether content, selection or both changed.
            for (size_t i = 0; i < count; ++i) {
                const PatchVertex& v = *object.vertices[first + i];
                const float* p = &old->xyz[3 * i];
                moved |= !sameBits(v.x, p[0]) || !sameBits(v.y, p[1]) || !sameBits(v.z, p[2]);
                stateDiff |= uint8_t(vertexState(v) ^ old->state[i]);
            }
            if (!moved && !stateDiff) {
                chunks[c] = previous[c];
                continue;
            }
            // A difference in selection alone is not a content change, though the chunk is still
            // made anew below.
            change.content |= moved || (stateDiff & ~kVertexSelected);
            change.selection |= (stateDiff & kVertexSelected) != 0;
        } else {
            change.content = true;
        }
        auto chunk = std::make_shared<VertexChunk>();
        chunk->xyz.resize(3 * count);
        chunk->state.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const PatchVertex& v = *object.vertices[first + i];
            chunk->xyz[3 * i] = v.x;
            chunk->xyz[3 * i + 1] = v.y;
            chunk->xyz[3 * i + 2] = v.z;
            chunk->state[i] = vertexState(v);
        }
        chunks[c] = std::move(chunk);
    }
    // Chunks gone from the end have no counterpart in the loop, so their loss is noted here. A
    // last chunk that merely shrank was caught by its count.
    if (previous.size() > chunks.size())
        change.content = true;
    return chunks;
}

// A counting sort of knots by vertex, which keeps each vertex's links in knot order. For
// knotVertex 1, 0, 1 and two vertices, the running sums give vertexFirstLink 0, 1, 3 and linkKnot
// becomes 1, 0, 2. Knots naming a vertex out of range are left out, and unused places at the end
// stay -1.
void setCurveOrderLinks(CageTopology& t, size_t vertexCount)
{
    std::vector<int32_t> counts(vertexCount + 1, 0);
    for (int32_t v : t.knotVertex) {
        if (v >= 0 && size_t(v) < vertexCount)
            ++counts[size_t(v) + 1];
    }
    for (size_t v = 0; v < vertexCount; ++v)
        counts[v + 1] += counts[v];
    // Copied before the fill below, which advances each entry of `counts` as the next free place
    // of its vertex.
    t.vertexFirstLink = counts;
    t.linkKnot.assign(t.knotVertex.size(), -1);
    for (size_t k = 0; k < t.knotVertex.size(); ++k) {
        const int32_t v = t.knotVertex[k];
        if (v >= 0 && size_t(v) < vertexCount)
            t.linkKnot[size_t(counts[size_t(v)]++)] = int32_t(k);
    }
}

// Returns an empty string for sound arrays, otherwise the first problem found. A topology without
// curves passes if its offset table is a single 0 and the knot and link arrays are empty.
std::string checkTopology(const CageTopology& t, size_t vertexCount)
{
    if (t.curveFirstKnot.empty() || t.curveFirstKnot.front() != 0 ||
        t.curveClosed.size() + 1 != t.curveFirstKnot.size())
        return "the curve table is malformed";
    // Offsets must rise strictly, which rules out empty curves and makes the last offset the
    // number of knots.
    for (size_t c = 0; c + 1 < t.curveFirstKnot.size(); ++c) {
        if (t.curveFirstKnot[c + 1] <= t.curveFirstKnot[c])
            return "curve " + std::to_string(c) + " has no knots";
    }
    const size_t knots = size_t(t.curveFirstKnot.back());
    if (t.knotVertex.size() != knots || t.knotPeak.size() != knots || t.knotWeight.size() != knots)
        return "the knot table is malformed";
    for (size_t k = 0; k < knots; ++k) {
        if (t.knotVertex[k] < 0 || size_t(t.knotVertex[k]) >= vertexCount)
            return "knot " + std::to_string(k) + " names vertex " + std::to_string(t.knotVertex[k]) +
                   ", and there are " + std::to_string(vertexCount) + " vertices";
    }
    if (t.vertexFirstLink.size() != vertexCount + 1 || t.vertexFirstLink.front() != 0 ||
        size_t(t.vertexFirstLink.back()) != t.linkKnot.size() || t.linkKnot.size() != knots)
        return "the link table does not match the knots";
    std::vector<uint8_t> linked(knots, 0);
    for (size_t v = 0; v < vertexCount; ++v) {
        if (t.vertexFirstLink[v + 1] < t.vertexFirstLink[v])
            return "the link table is malformed";
        for (int32_t l = t.vertexFirstLink[v]; l < t.vertexFirstLink[v + 1]; ++l) {
            const int32_t k = t.linkKnot[size_t(l)];
            if (k < 0 || size_t(k) >= knots || size_t(t.knotVertex[size_t(k)]) != v || linked[size_t(k)])
                return "vertex " + std::to_string(v) + " has a link to a knot that does not lie on it once";
            linked[size_t(k)] = 1;
        }
    }
    // There are as many links as knots and none was met twice, so each knot has exactly one link,
    // from the vertex it lies on.
    return {};
}

// Writes positions and flags into vertices that must already exist in the numbers `to` describes;
// none are added or removed. `from` must describe the object's present state, as a chunk shared by
// both is skipped without looking at the vertices.
bool restoreVertices(CSpatchObj& object, const VertexChunks& from, const VertexChunks& to)
{
    bool surfacesChanged = false;
    for (size_t c = 0; c < to.size(); ++c) {
        if (c < from.size() && from[c] == to[c])
            continue;
        const VertexChunk& chunk = *to[c];
        for (size_t i = 0; i < chunk.state.size(); ++i) {
            PatchVertex& v = *object.vertices[c * kVerticesPerChunk + i];
            v.x = chunk.xyz[3 * i];
            v.y = chunk.xyz[3 * i + 1];
            v.z = chunk.xyz[3 * i + 2];
            const uint8_t s = chunk.state[i];
            const int visible = (s & kVertexVisible) ? 1 : 0;
            // Must come before the old flag is overwritten. Moves and changes of hidden or
            // selected do not affect the result.
            surfacesChanged |= v.visible != visible;
            v.visible = visible;
            v.hidden = (s & kVertexHidden) ? 1 : 0;
            v.selected = (s & kVertexSelected) ? 1 : 0;
        }
    }
    return surfacesChanged;
}
