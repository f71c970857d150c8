#include "export/pyg_writer.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "io/text/text_out.h"

namespace {

constexpr const char* kPygHeader = "PYG\nversion1.0\n# comment line \n";

constexpr const char* kPygCameras =
    "normal\ncamera \n"
    "0.000000 0.000000 0.000000\n20.000000 10.000000 90.000000\n320 240 60.000000\n"
    "xy\ncamera \n"
    "0.100000\n0.000000 0.000000 10.000000\n320 240 60.000000\n"
    "yz\ncamera \n"
    "0.100000\n10.000000 0.000000 0.000000\n320 240 60.000000\n"
    "xz\ncamera \n"
    "0.100000\n0.000000 10.000000 0.000000\n320 240 60.000000\n";

// Segment numbers of every knot: consecutive knots of a curve, and the last
// and first knots of a closed curve, form the segments, numbered through all
// curves in order. A knot carries the number of the segment starting at it;
// the last knot of an open curve carries the number the next segment gets.
// So knot i of a curve carries the curve's first number plus i; only that
// first number is kept, by curve index, so the knot indices stay what
// numberCurves made them.
class SegmentNumbers {
public:
    explicit SegmentNumbers(const CSpatchObj& object)
    {
        first_.reserve(object.curves.size());
        for (const auto& curve : object.curves) {
            first_.push_back(count_);
            count_ += curve->closed ? curve->knotCount() : std::max(curve->knotCount() - 1, 0);
        }
    }

    int count() const { return count_; }
    int of(const SplineCurve& curve, const CurveKnot& knot) const { return ofIndex(curve, knot.index); }
    // The number of the knot before `knot`; the last knot's predecessor is
    // the second-to-last (the knot itself on a one-knot curve).
    int ofKnotBefore(const SplineCurve& curve, const CurveKnot& knot) const
    {
        const int i = knot.index > 0 ? knot.index - 1 : (curve.closed ? curve.knotCount() - 1 : 0);
        return ofIndex(curve, i);
    }

    // The segment along side `i` of a surface.
    int ofSide(const PatchSurface& surface, int i) const
    {
        const SplineCurve& curve = *surface.curves[i];
        const CurveKnot& a = *surface.knots[2 * i];
        const CurveKnot& b = *surface.knots[2 * i + 1];
        const int last = curve.knotCount() - 1;
        const bool endToEnd = (a.index == 0 && b.index == last) || (a.index == last && b.index == 0);
        if (endToEnd && curve.knotCount() > 2)
            return of(curve, *curve.knotAt(last));  // the closing segment
        const int na = of(curve, a);
        const int nb = of(curve, b);
        return nb < na ? nb : na;
    }

private:
    int ofIndex(const SplineCurve& curve, int knot) const { return first_[size_t(curve.index)] + knot; }

    std::vector<int> first_;
    int count_ = 0;
};

bool isFirstKnot(const CurveKnot& knot)
{
    return knot.index == 0;
}
bool isLastKnot(const SplineCurve& curve, const CurveKnot& knot)
{
    return knot.index == curve.knotCount() - 1;
}

// The surfaces at each corner, by vertex number, in surface order (the
// order in which surface detection files them). One flat table with each
// vertex's run in it: a list per vertex cost more than the cage itself.
class CornerSurfaces {
public:
    struct Run {
        const PatchSurface* const* first;
        const PatchSurface* const* last;
        const PatchSurface* const* begin() const { return first; }
        const PatchSurface* const* end() const { return last; }
        size_t size() const { return size_t(last - first); }
    };

    explicit CornerSurfaces(const CSpatchObj& object) : start_(object.vertices.size() + 1, 0)
    {
        for (const auto& surface : object.surfaces)
            for (int i = 0; i < surface->sides; ++i)
                ++start_[size_t(surface->corner(i)->index) + 1];
        for (size_t v = 1; v < start_.size(); ++v)
            start_[v] += start_[v - 1];
        surfaces_.resize(start_.back());
        std::vector<size_t> next(start_.begin(), start_.end() - 1);
        for (const auto& surface : object.surfaces)
            for (int i = 0; i < surface->sides; ++i)
                surfaces_[next[size_t(surface->corner(i)->index)]++] = surface.get();
    }
    Run at(const PatchVertex& v) const
    {
        const PatchSurface* const* base = surfaces_.data();
        return {base + start_[size_t(v.index)], base + start_[size_t(v.index) + 1]};
    }

private:
    std::vector<size_t> start_;  // vertex v's surfaces are [start_[v], start_[v + 1])
    std::vector<const PatchSurface*> surfaces_;
};

void writeVertex(TextOut& out, const PatchVertex& v, const SegmentNumbers& segments, const CornerSurfaces& corners)
{
    const CornerSurfaces::Run surfaces = corners.at(v);
    int segmentCount = 0;
    for (const VertexCurveLink& link : v.links) {
        const bool end = isFirstKnot(*link.knot) || isLastKnot(*link.curve, *link.knot);
        segmentCount += (end && !link.curve->closed) ? 1 : 2;
    }
    out.fixed(v.x, 6).ch(' ').fixed(v.y, 6).ch(' ').fixed(-v.z, 6).ch(' ');
    out.integer(segmentCount).ch(' ').integer(static_cast<long long>(surfaces.size())).str(" 0.500000\n");

    for (const VertexCurveLink& link : v.links) {
        const SplineCurve& c = *link.curve;
        const CurveKnot& k = *link.knot;
        if (isLastKnot(c, k)) {
            if (c.closed)
                out.integer(segments.of(c, k)).ch(' ');
            out.integer(segments.ofKnotBefore(c, k)).ch(' ');
        } else if (isFirstKnot(k)) {
            if (c.closed)
                out.integer(segments.of(c, *c.knotAt(c.knotCount() - 1))).ch(' ');
            out.integer(segments.of(c, k)).ch(' ');
        } else {
            out.integer(segments.of(c, k)).ch(' ');
            out.integer(segments.ofKnotBefore(c, k)).ch(' ');
        }
    }
    for (const PatchSurface* surface : surfaces)
        out.integer(surface->index).ch(' ');
    out.ch('\n');
}

// One segment from a to b: the sides, among the surfaces at a, that start on b.
void writeSegment(TextOut& out, const PatchVertex& a, const PatchVertex& b, const CornerSurfaces& corners)
{
    // Counted first, then written: no list per segment.
    auto forEachSide = [&](auto&& visit) {
        for (const PatchSurface* surface : corners.at(a))
            for (int i = 0; i < surface->sides; ++i)
                if (surface->knots[2 * i]->vertex == &b)
                    visit(surface->index);
    };
    long long count = 0;
    forEachSide([&count](int) { ++count; });
    out.integer(a.index).ch(' ').integer(b.index).ch(' ').integer(count);
    out.str(" 0.500000\n");
    forEachSide([&out](int index) { out.integer(index).ch(' '); });
    out.ch('\n');
}

void writeSurface(TextOut& out, const PatchSurface& s, const SegmentNumbers& segments)
{
    out.str(s.sides == 3 ? "0 3\n" : "0 4\n");
    for (int i = 0; i < s.sides; ++i) {
        if (i > 0)
            out.ch(' ');
        out.integer(segments.ofSide(s, i));
    }
    out.ch('\n');
    for (int i = 0; i < s.sides; ++i) {
        if (i > 0)
            out.ch(' ');
        out.integer(s.corner(i)->index);
    }
    out.ch('\n');
}

}  // namespace

void writePygObject(TextOut& out, const CSpatchObj& object)
{
    const SegmentNumbers segments(object);
    const CornerSurfaces corners(object);

    out.str(kPygHeader);
    out.integer(static_cast<long long>(object.vertices.size())).ch(' ').integer(segments.count()).ch(' ');
    out.integer(static_cast<long long>(object.surfaces.size())).str(" 4 0\n");
    out.str(kPygCameras);

    for (const auto& v : object.vertices) {
        writeVertex(out, *v, segments, corners);
        out.flushLines();
    }

    for (const auto& curve : object.curves) {
        const int n = curve->knotCount();
        for (int i = 0; i < n; ++i) {
            if (i + 1 < n)
                writeSegment(out, *curve->knotAt(i)->vertex, *curve->knotAt(i + 1)->vertex, corners);
            else if (curve->closed)
                writeSegment(out, *curve->knotAt(i)->vertex, *curve->knotAt(0)->vertex, corners);
        }
        out.flushLines();
    }

    for (size_t k = 0; k < object.surfaces.size(); ++k) {
        prefetchFaceCorners(object, k);
        writeSurface(out, *object.surfaces[k], segments);
        out.flushLines();
    }
}

namespace {

// Chooses the object, detects its surfaces afresh, hands it to `write` and
// marks the surfaces stale again.
bool pygExport(CQuonDoc& doc, const ExportSetOptions& options, std::string& message,
               const std::function<bool(const CSpatchObj&)>& write)
{
    std::unique_ptr<CSpatchObj> merged;
    CSpatchObj* written = meshExportObject(doc, options, WrittenGeometry::Vertices, merged, message);
    if (!written)
        return false;
    // The object's surfaces are detected afresh for the file.
    CSpatchObj& object = *written;
    if (options.createAllSurfaces)
        object.createAllSurfaces = 1;
    object.surfacesDirty = 1;
    object.prepareForReading(doc.quadSearchSwitches);
    const bool done = write(object);
    object.surfacesDirty = 1;
    object.createAllSurfaces = 0;
    return done;
}

}  // namespace

bool pygExportText(TextOut& out, CQuonDoc& doc, const ExportSetOptions& options, std::string& message)
{
    return pygExport(doc, options, message, [&out](const CSpatchObj& object) {
        writePygObject(out, object);
        return true;
    });
}

bool exportPygFile(const std::string& path, CQuonDoc& doc, const ExportSetOptions& options, std::string& message)
{
    return pygExport(doc, options, message, [&](const CSpatchObj& object) {
        return streamExportFile(
            path, [&object](TextOut& out) { writePygObject(out, object); }, message);
    });
}
