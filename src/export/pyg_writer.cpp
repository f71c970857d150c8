#include "export/pyg_writer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "files/text_out.h"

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
// order in which surface detection files them), and each surface's corners
// by vertex number. Flat tables, filled in one walk over the surfaces: a
// list per vertex cost more than the cage itself, and the segment lines
// compare corner numbers here instead of walking from every surface at a
// vertex to its knots and their vertices again.
class CornerSurfaces {
public:
    // Positions of surfaces in the object's list, which are also their
    // numbers as written: the object comes prepared for reading.
    struct Run {
        const uint32_t* first;
        const uint32_t* last;
        const uint32_t* begin() const { return first; }
        const uint32_t* end() const { return last; }
        size_t size() const { return size_t(last - first); }
    };

    CornerSurfaces(const CSpatchObj& object, const SegmentNumbers& segments)
        : start_(object.vertices.size() + 1, 0), corners_(4 * object.surfaces.size()),
          sideSegments_(4 * object.surfaces.size()), sides_(object.surfaces.size())
    {
        for (size_t k = 0; k < object.surfaces.size(); ++k) {
            prefetchFaceCorners(object, k);
            const PatchSurface& surface = *object.surfaces[k];
            sides_[k] = uint8_t(surface.sides);
            for (int i = 0; i < surface.sides; ++i) {
                const int corner = surface.corner(i)->index;
                corners_[4 * k + size_t(i)] = corner;
                sideSegments_[4 * k + size_t(i)] = segments.ofSide(surface, i);
                ++start_[size_t(corner) + 1];
            }
        }
        for (size_t v = 1; v < start_.size(); ++v)
            start_[v] += start_[v - 1];
        surfaces_.resize(start_.back());
        // Each vertex's start serves as its cursor while the runs fill,
        // ending as the next vertex's start; shifted back afterwards.
        for (size_t k = 0; k < sides_.size(); ++k)
            for (int i = 0; i < sides_[k]; ++i)
                surfaces_[start_[size_t(corners_[4 * k + size_t(i)])]++] = uint32_t(k);
        for (size_t v = start_.size() - 1; v > 0; --v)
            start_[v] = start_[v - 1];
        start_[0] = 0;
    }
    Run at(const PatchVertex& v) const
    {
        const uint32_t* base = surfaces_.data();
        return {base + start_[size_t(v.index)], base + start_[size_t(v.index) + 1]};
    }
    int sides(uint32_t surface) const { return sides_[surface]; }
    // The vertex number of corner i (the start of side i).
    int corner(uint32_t surface, int i) const { return corners_[4 * size_t(surface) + size_t(i)]; }
    // The segment number of side i.
    int sideSegment(uint32_t surface, int i) const { return sideSegments_[4 * size_t(surface) + size_t(i)]; }
    size_t surfaceCount() const { return sides_.size(); }

private:
    std::vector<size_t> start_;  // vertex v's surfaces are [start_[v], start_[v + 1])
    std::vector<uint32_t> surfaces_;
    std::vector<int> corners_;       // four per surface
    std::vector<int> sideSegments_;  // four per surface
    std::vector<uint8_t> sides_;
};

// A vertex's links live in a block of their own and lead to knots that lie
// wherever their curves put them (a column's knots far from a row's):
// asking for the link blocks some vertices ahead and, once they are in,
// for their knots hides most of the wait.
constexpr size_t kLinkBlocksAhead = 16, kLinkedKnotsAhead = 8;

void prefetchLinks(const CSpatchObj& object, size_t vertex)
{
    const size_t count = object.vertices.size();
    if (vertex + kLinkBlocksAhead < count)
        __builtin_prefetch(object.vertices[vertex + kLinkBlocksAhead]->links.data());
    if (vertex + kLinkedKnotsAhead < count)
        for (const VertexCurveLink& link : object.vertices[vertex + kLinkedKnotsAhead]->links)
            __builtin_prefetch(link.knot);
}

// Room for one record, grown to the longest record so far: a vertex's or
// a segment's line lists as many numbers as it has curves or surfaces.
class RecordRoom {
public:
    char* take(size_t bytes)
    {
        if (room_.size() < bytes)
            room_.resize(bytes);
        return room_.data();
    }

private:
    std::vector<char> room_;
};

constexpr size_t kNumberChars = TextOut::kMaxIntegerChars + 1;  // "%d "

char* putNumber(char* out, long long n)
{
    out = TextOut::putInteger(out, n);
    *out++ = ' ';
    return out;
}

void writeVertex(TextOut& out, const PatchVertex& v, const SegmentNumbers& segments, const CornerSurfaces& corners,
                 RecordRoom& room)
{
    const CornerSurfaces::Run surfaces = corners.at(v);
    int segmentCount = 0;
    for (const VertexCurveLink& link : v.links) {
        const bool end = isFirstKnot(*link.knot) || isLastKnot(*link.curve, *link.knot);
        segmentCount += (end && !link.curve->closed) ? 1 : 2;
    }
    char* const record = room.take(3 * (TextOut::kMaxFloatFixedChars + 1) + 2 * kNumberChars + 16 +
                                   (2 * v.links.size() + surfaces.size()) * kNumberChars + 1);
    char* p = record;
    p = TextOut::putFloatFixed<6>(p, v.x);
    *p++ = ' ';
    p = TextOut::putFloatFixed<6>(p, v.y);
    *p++ = ' ';
    p = TextOut::putFloatFixed<6>(p, -v.z);
    *p++ = ' ';
    p = putNumber(p, segmentCount);
    p = TextOut::putInteger(p, static_cast<long long>(surfaces.size()));
    p = TextOut::putLiteral(p, " 0.500000\n");

    for (const VertexCurveLink& link : v.links) {
        const SplineCurve& c = *link.curve;
        const CurveKnot& k = *link.knot;
        if (isLastKnot(c, k)) {
            if (c.closed)
                p = putNumber(p, segments.of(c, k));
            p = putNumber(p, segments.ofKnotBefore(c, k));
        } else if (isFirstKnot(k)) {
            if (c.closed)
                p = putNumber(p, segments.of(c, *c.knotAt(c.knotCount() - 1)));
            p = putNumber(p, segments.of(c, k));
        } else {
            p = putNumber(p, segments.of(c, k));
            p = putNumber(p, segments.ofKnotBefore(c, k));
        }
    }
    for (const uint32_t surface : surfaces)
        p = putNumber(p, surface);
    *p++ = '\n';
    out.str(std::string_view(record, size_t(p - record)));
}

// One segment from a to b: the sides, among the surfaces at a, that start on b.
void writeSegment(TextOut& out, const PatchVertex& a, const PatchVertex& b, const CornerSurfaces& corners,
                  RecordRoom& room)
{
    // Counted first, then written: no list per segment.
    auto forEachSide = [&](auto&& visit) {
        for (const uint32_t surface : corners.at(a))
            for (int i = 0; i < corners.sides(surface); ++i)
                if (corners.corner(surface, i) == b.index)
                    visit(surface);
    };
    long long count = 0;
    forEachSide([&count](uint32_t) { ++count; });
    char* const record = room.take(3 * kNumberChars + 16 + size_t(count) * kNumberChars + 1);
    char* p = record;
    p = putNumber(p, a.index);
    p = putNumber(p, b.index);
    p = TextOut::putInteger(p, count);
    p = TextOut::putLiteral(p, " 0.500000\n");
    forEachSide([&p](uint32_t surface) { p = putNumber(p, surface); });
    *p++ = '\n';
    out.str(std::string_view(record, size_t(p - record)));
}

void writeSurface(TextOut& out, const CornerSurfaces& corners, uint32_t surface)
{
    const int sides = corners.sides(surface);
    char record[8 + 8 * kNumberChars];
    char* p = sides == 3 ? TextOut::putLiteral(record, "0 3\n") : TextOut::putLiteral(record, "0 4\n");
    for (int i = 0; i < sides; ++i) {
        if (i > 0)
            *p++ = ' ';
        p = TextOut::putInteger(p, corners.sideSegment(surface, i));
    }
    *p++ = '\n';
    for (int i = 0; i < sides; ++i) {
        if (i > 0)
            *p++ = ' ';
        p = TextOut::putInteger(p, corners.corner(surface, i));
    }
    *p++ = '\n';
    out.str(std::string_view(record, size_t(p - record)));
}

}  // namespace

void writePygObject(TextOut& out, const CSpatchObj& object)
{
    const SegmentNumbers segments(object);
    const CornerSurfaces corners(object, segments);

    out.str(kPygHeader);
    out.integer(static_cast<long long>(object.vertices.size())).ch(' ').integer(segments.count()).ch(' ');
    out.integer(static_cast<long long>(object.surfaces.size())).str(" 4 0\n");
    out.str(kPygCameras);

    RecordRoom room;
    const size_t vertexCount = object.vertices.size();
    for (size_t i = 0; i < vertexCount; ++i) {
        prefetchLinks(object, i);
        writeVertex(out, *object.vertices[i], segments, corners, room);
        out.flushLines();
    }

    for (const auto& curve : object.curves) {
        const int n = curve->knotCount();
        for (int i = 0; i < n; ++i) {
            if (i + 1 < n)
                writeSegment(out, *curve->knotAt(i)->vertex, *curve->knotAt(i + 1)->vertex, corners, room);
            else if (curve->closed)
                writeSegment(out, *curve->knotAt(i)->vertex, *curve->knotAt(0)->vertex, corners, room);
            out.flushLines();
        }
    }

    for (uint32_t k = 0; k < corners.surfaceCount(); ++k) {
        writeSurface(out, corners, k);
        out.flushLines();
    }
}

namespace {

// After the file, however it ends: the surfaces are stale again and the
// next search looks for the usual loops only.
class SearchForThisFileOnly {
public:
    explicit SearchForThisFileOnly(CSpatchObj& object) : object_(object) {}
    SearchForThisFileOnly(const SearchForThisFileOnly&) = delete;
    SearchForThisFileOnly& operator=(const SearchForThisFileOnly&) = delete;
    ~SearchForThisFileOnly()
    {
        object_.surfacesDirty = 1;
        object_.createAllSurfaces = 0;
    }

private:
    CSpatchObj& object_;
};

// Chooses the object, detects its surfaces for the file, hands it to
// `write` and marks the surfaces stale again.
bool pygExport(CQuonDoc& doc, const ExportSetOptions& options, std::string& message,
               const std::function<bool(const CSpatchObj&)>& write)
{
    std::unique_ptr<CSpatchObj> merged;
    CSpatchObj* written = meshExportObject(doc, options, WrittenGeometry::Vertices, merged, message);
    if (!written)
        return false;
    // The file wants the surfaces a search of the cage finds now. Current
    // surfaces are exactly those: the search reads nothing but the cage
    // (vertices, their visibility, curves, links) and the document's
    // switches, and every change to the cage marks them stale. A search
    // for every loop is never left standing, so only that one is run
    // afresh here, besides stale surfaces (a merged object's always are).
    CSpatchObj& object = *written;
    const SearchForThisFileOnly restore(object);
    if (options.createAllSurfaces)
        object.createAllSurfaces = 1;
    if (object.createAllSurfaces)
        object.surfacesDirty = 1;
    object.prepareForReading(doc.quadSearchSwitches);
    return write(object);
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
