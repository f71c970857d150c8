/*
 * Flattens an object's curves and vertices into plain arrays for drawing. Each curve segment with
 * neither end hidden becomes a strip, its place and length kept in `first` and `count`. Strips
 * built apart are merged by placeCurveStrips, which sizes the output, and then copyCurveStrips,
 * which writes into it by index and so must come second. lineSegmentIndices works from finished
 * strips.
 */
#include "view/draw_batches.h"

#include <algorithm>
#include <cstddef>

#include "model/spatch_obj.h"
#include "settings/app_settings.h"

namespace {

void push(std::vector<float>& xyz, const Vector3& p)
{
    xyz.push_back(p.x);
    xyz.push_back(p.y);
    xyz.push_back(-p.z);
}

Vector3 bezierPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t)
{
    const float s = 1.0f - t;
    // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const float b0 = s * s * s, b1 = 3.0f * t * s * s, b2 = 3.0f * t * t * s, b3 = t * t * t;
    return {b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x, b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y,
            b0 * p0.z + b1 * p1.z + b2 * p2.z + b3 * p3.z};
}

}  // namespace

void appendSegmentPoints(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, int steps,
                         std::vector<float>& xyz)
{
    push(xyz, p0);
    if (steps > 0) {
        const float dt = 1.0f / float(steps);
        // The number of points depends on rounding: with 4 steps dt is exactly 0.25, so t = 1 is
        // reached and the strip has 6 points, P3 twice, while a sum landing just above 1 drops
        // one.
        for (float t = dt; t <= 1.0f; t += dt)
            push(xyz, bezierPoint(p0, p1, p2, p3, t));
    }
    push(xyz, p3);
}

void appendCurveStrips(const CSpatchObj& object, bool isCurrent, int smoothness, const AppSettings& settings,
                       CurveStrips& out)
{
    appendCurveStrips(object, isCurrent, smoothness, settings, 0, object.curves.size(), out);
}

std::vector<StripsPlace> placeCurveStrips(const std::vector<CurveStrips>& parts, CurveStrips& out)
{
    std::vector<StripsPlace> places;
    places.reserve(parts.size());
    StripsPlace end;
    // Running totals: parts of 10 and 6 points with 2 and 1 strips get places (0, 0) and (10, 2),
    // and `out` is sized for 16 points and 3 strips.
    for (const CurveStrips& p : parts) {
        places.push_back(end);
        end.point += p.xyz.size() / 3;
        end.strip += p.first.size();
    }
    out.xyz.resize(3 * end.point);
    out.first.resize(end.strip);
    out.count.resize(end.strip);
    out.colours.resize(end.strip);
    return places;
}

void copyCurveStrips(const CurveStrips& part, StripsPlace at, CurveStrips& out)
{
    std::copy(part.xyz.begin(), part.xyz.end(), out.xyz.begin() + std::ptrdiff_t(3 * at.point));
    // Starts count from the part's own first point, so a strip at 4 in a part placed at point 10
    // starts at 14; counts and colours need no shift.
    for (size_t i = 0; i < part.first.size(); ++i)
        out.first[at.strip + i] = part.first[i] + int(at.point);
    std::copy(part.count.begin(), part.count.end(), out.count.begin() + std::ptrdiff_t(at.strip));
    std::copy(part.colours.begin(), part.colours.end(), out.colours.begin() + std::ptrdiff_t(at.strip));
}

void appendCurveStrips(const CSpatchObj& object, bool isCurrent, int smoothness, const AppSettings& settings,
                       size_t firstCurve, size_t endCurve, CurveStrips& out)
{
    for (size_t c = firstCurve; c < endCurve && c < object.curves.size(); ++c) {
        const auto& curve = object.curves[c];
        const int n = curve->knotCount();
        for (int k = 0; k < n; ++k) {
            const CurveKnot* a = curve->knotAt(k);
            const CurveKnot* b = nullptr;
            // A closed curve also joins its last knot to the first: 3 knots give 3 segments, in an
            // open curve 2.
            if (k + 1 < n)
                b = curve->knotAt(k + 1);
            else if (curve->closed)
                b = curve->knotAt(0);
            else
                break;
            const PatchVertex* va = a->vertex;
            const PatchVertex* vb = b->vertex;
            if (!va || !vb || va->hidden || vb->hidden)
                continue;
            uint32_t colour = settings.unselect_obj_color;
            if (isCurrent)
                colour = (va->visible && vb->visible) ? settings.select_obj_color : settings.invisible_color;
            // Taken before the points go in, as the strip's length can't be worked out from
            // `smoothness` alone.
            const int before = int(out.xyz.size() / 3);
            appendSegmentPoints(*va, a->handles[1], b->handles[0], *vb, smoothness, out.xyz);
            out.first.push_back(before);
            out.count.push_back(int(out.xyz.size() / 3) - before);
            out.colours.push_back(colour);
        }
    }
}

void lineSegmentIndices(const CurveStrips& strips, std::vector<uint32_t>& indices,
                        std::vector<uint32_t>& stripStart)
{
    const size_t count = size_t(strips.stripCount());
    stripStart.resize(count + 1);
    size_t total = 0;
    for (size_t i = 0; i < count; ++i) {
        stripStart[i] = uint32_t(total);
        // A strip of 5 points has 4 segments and takes 8 numbers; one of fewer than 2 points takes
        // none. The loop below fills the array through a bare pointer, so it must write exactly
        // `total` numbers.
        total += strips.count[i] > 1 ? 2 * size_t(strips.count[i] - 1) : 0;
    }
    stripStart[count] = uint32_t(total);
    indices.resize(total);
    uint32_t* out = indices.data();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t first = uint32_t(strips.first[i]);
        const uint32_t end = first + uint32_t(strips.count[i]);
        for (uint32_t k = first; k + 1 < end; ++k) {
            *out++ = k;
            *out++ = k + 1;
        }
    }
}

void buildPointBatch(const CSpatchObj& object, const AppSettings& settings, PointBatch& out)
{
    // Starts afresh, whereas appendCurveStrips adds to what is there.
    out.clear();
    out.xyz.reserve(object.vertices.size() * 3);
    out.rgb.reserve(object.vertices.size() * 3);
    for (const auto& v : object.vertices) {
        if (v->hidden)
            continue;
        push(out.xyz, *v);
        const uint32_t c = v->selected ? settings.select_vertex_color : settings.unselect_vertex_color;
        out.rgb.push_back(uint8_t(colourRed(c)));
        out.rgb.push_back(uint8_t(colourGreen(c)));
        out.rgb.push_back(uint8_t(colourBlue(c)));
    }
}
