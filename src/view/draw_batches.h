// The curves and points of an object as flat arrays ready for drawing:
// x y z triples in drawing coordinates (model z negated) with packed colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CSpatchObj;
class Vector3;
struct AppSettings;

// Line strips, one per curve segment.
struct CurveStrips {
    std::vector<float> xyz;
    std::vector<int> first;         // first vertex of each strip
    std::vector<int> count;         // vertices of each strip
    std::vector<uint32_t> colours;  // one per strip

    void clear()
    {
        xyz.clear();
        first.clear();
        count.clear();
        colours.clear();
    }
    int stripCount() const { return int(first.size()); }
};

// The strip of one cubic Bezier segment with `steps` steps: P0, the points
// at t = 1/steps, 2/steps, ... while t <= 1 (t summed in single precision),
// then P3 (so P3 may appear twice); with 0 steps P0 and P3 alone, the
// chord. Appends points as x y z triples.
void appendSegmentPoints(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, int steps,
                         std::vector<float>& xyz);

// Every drawable segment of the object's curves. The current object's
// segments get select_obj_color or, touching an invisible vertex,
// invisible_color; other objects unselect_obj_color. Segments touching a
// hidden vertex are skipped.
void appendCurveStrips(const CSpatchObj& object, bool isCurrent, int smoothness, const AppSettings& settings,
                       CurveStrips& out);
// The same for the curves firstCurve up to endCurve (not included) alone.
void appendCurveStrips(const CSpatchObj& object, bool isCurrent, int smoothness, const AppSettings& settings,
                       size_t firstCurve, size_t endCurve, CurveStrips& out);
// Strips made apart are put one after another in `out`, as one call would
// have appended them, in steps that may run at once: `out` sized for all
// the parts, where each part goes (its first point and first strip), then
// each part copied to its place.
struct StripsPlace {
    size_t point = 0;
    size_t strip = 0;
};
std::vector<StripsPlace> placeCurveStrips(const std::vector<CurveStrips>& parts, CurveStrips& out);
void copyCurveStrips(const CurveStrips& part, StripsPlace at, CurveStrips& out);

// The strips as separate line segments (two point numbers each), strip
// after strip; `stripStart` gets where each strip's numbers begin in
// `indices`, and the end of the last strip's.
void lineSegmentIndices(const CurveStrips& strips, std::vector<uint32_t>& indices,
                        std::vector<uint32_t>& stripStart);

// The strips first up to end (not included) in runs of one colour, in
// order, as run(firstStrip, endStrip, colour).
template <class Run>
void forEachColourRun(const CurveStrips& strips, size_t first, size_t end, Run&& run)
{
    while (first < end) {
        size_t next = first + 1;
        while (next < end && strips.colours[next] == strips.colours[first])
            ++next;
        run(first, next, strips.colours[first]);
        first = next;
    }
}

struct PointBatch {
    std::vector<float> xyz;
    std::vector<uint8_t> rgb;  // three bytes per point

    void clear()
    {
        xyz.clear();
        rgb.clear();
    }
    int pointCount() const { return int(xyz.size() / 3); }
};

// The object's points that are not hidden, coloured by their selection.
void buildPointBatch(const CSpatchObj& object, const AppSettings& settings, PointBatch& out);
