// Side numbering and orientation of an object's surfaces.
#include "export/surface_sides.h"

#include "files/parts_on_threads.h"
#include "model/spatch_obj.h"

namespace {

// The piece of `curve` between knots a and b. Piece k joins knot k to knot
// k + 1; the last piece closes the curve from its last knot to the first.
SurfaceSide sideBetween(uint32_t curveBase, const SplineCurve& curve, const CurveKnot& a, const CurveKnot& b)
{
    const uint32_t last = uint32_t(curve.knotCount() - 1);
    if (uint32_t(a.index) + 1 == uint32_t(b.index))
        return {curveBase + uint32_t(a.index), true};
    if (uint32_t(b.index) + 1 == uint32_t(a.index))
        return {curveBase + uint32_t(b.index), false};
    return {curveBase + last, uint32_t(a.index) == last};
}

}  // namespace

SurfaceSides findSurfaceSides(const CSpatchObj& object)
{
    SurfaceSides result;
    const size_t count = object.surfaces.size();

    // Every curve reserves one number per knot: its open pieces and the
    // piece that would close it.
    std::vector<uint32_t> curveBase(object.curves.size() + 1, 0);
    for (size_t c = 0; c < object.curves.size(); ++c)
        curveBase[c + 1] = curveBase[c] + uint32_t(object.curves[c]->knotCount());
    result.pieceCount = curveBase.back();

    // Each surface's sides on their own, read from the cage's records on
    // several threads for a big cage; then counted along the pieces.
    result.sides.resize(4 * count);
    std::vector<uint8_t> sideCount(count);
    const auto findSides = [&](size_t from, size_t to) {
        for (size_t s = from; s < to; ++s) {
            const PatchSurface& surface = *object.surfaces[s];
            sideCount[s] = uint8_t(surface.sides);
            for (int i = 0; i < surface.sides; ++i) {
                const SplineCurve& curve = *surface.curves[i];
                result.sides[4 * s + size_t(i)] = sideBetween(curveBase[size_t(curve.index)], curve,
                                                              *surface.knots[2 * i], *surface.knots[2 * i + 1]);
            }
        }
    };
    constexpr size_t kWorthThreads = 8192;
    const size_t parts = count < kWorthThreads ? 1 : threadsForParts(8);
    runPartsOnThreads(parts, [&](size_t p) { findSides(count * p / parts, count * (p + 1) / parts); });
    std::vector<uint32_t> useCount(result.pieceCount + 1, 0);
    for (size_t s = 0; s < count; ++s)
        for (int i = 0; i < sideCount[s]; ++i)
            ++useCount[result.sides[4 * s + size_t(i)].piece + 1];
    for (size_t p = 1; p < useCount.size(); ++p)
        result.piecesUsed += useCount[p] > 0;

    // The surfaces along each piece, as a flat table: piece p's users are
    // users[start[p] .. start[p + 1]), each a surface and side number.
    std::vector<uint32_t> start(useCount);
    for (size_t p = 1; p < start.size(); ++p)
        start[p] += start[p - 1];
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    std::vector<uint32_t> users(start.back());
    for (size_t s = 0; s < count; ++s)
        for (int i = 0; i < sideCount[s]; ++i)
            users[fill[result.sides[4 * s + size_t(i)].piece]++] = uint32_t(4 * s + size_t(i));

    // Each group grows from its first surface, which keeps the way it was
    // built; a neighbour that runs along the common side in the same
    // direction is turned.
    constexpr uint32_t kNone = ~0u;
    result.flipped.assign(count, 0);
    result.group.assign(count, kNone);
    for (size_t seed = 0; seed < count; ++seed) {
        if (result.group[seed] != kNone)
            continue;
        const uint32_t g = uint32_t(result.groupSurfaces.size());
        result.groupSurfaces.emplace_back();
        result.groupClosed.push_back(1);
        std::vector<uint32_t>& members = result.groupSurfaces.back();
        result.group[seed] = g;
        members.push_back(uint32_t(seed));
        for (size_t next = 0; next < members.size(); ++next) {
            const uint32_t s = members[next];
            for (int i = 0; i < sideCount[s]; ++i) {
                const SurfaceSide& side = result.sides[4 * size_t(s) + size_t(i)];
                const uint32_t first = start[side.piece], end = start[side.piece + 1];
                if (end - first != 2)
                    result.groupClosed[g] = 0;
                for (uint32_t u = first; u < end; ++u) {
                    const uint32_t t = users[u] / 4;
                    if (t == s || result.group[t] != kNone)
                        continue;
                    const bool sameWay = result.sides[users[u]].forward == side.forward;
                    result.flipped[t] = uint8_t(result.flipped[s] ^ (sameWay ? 1 : 0));
                    result.group[t] = g;
                    members.push_back(t);
                }
            }
        }
    }
    return result;
}
