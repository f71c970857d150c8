// Tangent handles of every knot: each curve becomes a chain of cubic Bezier
// segments whose inner control points are the knots' handles.
#include <vector>

#include "files/parts_on_threads.h"
#include "model/spatch_obj.h"

namespace {

void setKnotHandles(CurveKnot& k, const Vector3& prev, const Vector3& next, bool hasBefore, bool hasAfter)
{
    const PatchVertex& p = *k.vertex;
    const float w = k.weight;
    if (!k.peak && hasBefore && hasAfter && !prev.sameComponents(next)) {
        // Smooth pass: both handles lie along the chord from the previous to
        // the next vertex, each w times as long as the distance on its side.
        const Vector3 chord = next - prev;
        const float chordLength = chord.length();
        const float before = (prev - p).length();
        const float after = (next - p).length();
        k.handles[0] = p - chord * (w * before / chordLength);
        k.handles[1] = p + chord * (w * after / chordLength);
    } else {
        // Corner, open end or coinciding neighbours: aim straight at each neighbour.
        k.handles[0] = p + (prev - p) * w;
        k.handles[1] = p + (next - p) * w;
    }
}

}  // namespace

void CSpatchObj::updateTangents()
{
    // A knot's handles depend on its own curve alone, so the curves of a
    // big cage are set in runs of about equal knots at once.
    constexpr size_t kKnotsForThreads = 200000;
    constexpr size_t kMostThreads = 8;
    size_t knots = 0;
    for (const auto& curve : curves)
        knots += curve->knots.size();
    const size_t parts = knots < kKnotsForThreads ? 1 : threadsForParts(kMostThreads);
    if (parts <= 1) {
        updateTangentsOfCurves(0, curves.size());
        return;
    }
    std::vector<size_t> cuts(parts + 1, curves.size());
    cuts[0] = 0;
    size_t seen = 0, next = 1;
    for (size_t c = 0; c < curves.size() && next < parts; ++c) {
        seen += curves[c]->knots.size();
        while (next < parts && seen * parts >= knots * next)
            cuts[next++] = c + 1;
    }
    runPartsOnThreads(parts, [&](size_t p) { updateTangentsOfCurves(cuts[p], cuts[p + 1]); });
}

void CSpatchObj::updateTangentsOfCurves(size_t first, size_t end)
{
    for (size_t c = first; c < end && c < curves.size(); ++c) {
        const SplineCurve& curve = *curves[c];
        const size_t n = curve.knots.size();
        const bool closed = curve.closed != 0;
        for (size_t i = 0; i < n; ++i) {
            // An open curve wraps around here too; its end handles are never
            // used by a surface.
            const size_t before = (i == 0) ? n - 1 : i - 1;
            const size_t after = (i + 1 == n) ? 0 : i + 1;
            setKnotHandles(*curve.knots[i], *curve.knots[before]->vertex, *curve.knots[after]->vertex,
                           i != 0 || closed, i + 1 != n || closed);
        }
    }
}
