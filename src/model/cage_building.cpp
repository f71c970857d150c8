// Building a cage from its arrays. The records come from the object's
// pools on the calling thread (the heap keeps that thread's pages for the
// next build); a big cage's link lists, heap blocks of one vertex each, are
// made on other threads meanwhile when the link table is there, and filled
// in runs of vertices while the tangents are set in runs of curves.
#include "model/cage_building.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

#include "files/parts_on_threads.h"
#include "model/spatch_obj.h"

namespace {

constexpr size_t kKnotsForThreads = 200000;
constexpr size_t kMostThreads = 8;
constexpr size_t kRunsPerThread = 16;

size_t partsFor(const CageTopology& t)
{
    return t.knotCount() < kKnotsForThreads ? 1 : threadsForParts(kMostThreads);
}

// Runs part(0) ... part(parts - 1), on threads from two parts on.
void runParts(size_t parts, const std::function<void(size_t)>& part)
{
    if (parts > 1)
        runPartsOnThreads(parts, part);
    else
        part(0);
}

// Makes the pool blocks of that many more records, and has their
// pages backed on several threads at once: the kernel clears each fresh
// page on the thread that first writes it, which would otherwise be the
// building thread, page after page.
void backRecordBlocks(CSpatchObj& object, size_t vertices, size_t curves, size_t knots)
{
    struct Fresh {
        char* memory;
        size_t pages;
    };
    std::vector<Fresh> blocks;
    size_t pages = 0;
    object.makeRecordBlocksFor(vertices, curves, knots, [&](char* memory, size_t bytes) {
        blocks.push_back({memory, bytes / RecordPool::kPageBytes});
        pages += bytes / RecordPool::kPageBytes;
    });
    const size_t parts = threadsForParts(kMostThreads);
    runParts(parts, [&](size_t p) {
        const size_t first = pages * p / parts, end = pages * (p + 1) / parts;
        size_t at = 0;
        for (const Fresh& block : blocks) {
            for (size_t i = std::max(first, at); i < std::min(end, at + block.pages); ++i)
                *static_cast<volatile char*>(block.memory + (i - at) * RecordPool::kPageBytes) = 0;
            at += block.pages;
        }
    });
}

}  // namespace

// Where each knot went, by its position in the arrays.
struct CageBuilding::Places {
    std::unique_ptr<CurveKnot*[]> knot;
    std::unique_ptr<SplineCurve*[]> curve;
    bool linksReserved = false;
    bool knotFieldsSet = false;
};

CageBuilding::CageBuilding(CSpatchObj& object) : object_(object), places_(std::make_unique<Places>())
{
    object_.clearSurfaces();
    object_.clearCurves();
    object_.clearVertices();
}

CageBuilding::~CageBuilding() = default;

void CageBuilding::addVertices(const VertexChunks& chunks)
{
    object_.vertices.reserve(chunks.size() * kVerticesPerChunk);
    size_t count = 0;
    for (const auto& chunk : chunks)
        count += chunk->state.size();
    if (count >= kKnotsForThreads)
        backRecordBlocks(object_, count, 0, 0);
    for (const auto& chunk : chunks) {
        for (size_t i = 0; i < chunk->state.size(); ++i) {
            PatchVertex* v = object_.addVertex(chunk->xyz[3 * i], chunk->xyz[3 * i + 1], chunk->xyz[3 * i + 2]);
            const uint8_t s = chunk->state[i];
            v->visible = (s & kVertexVisible) ? 1 : 0;
            v->hidden = (s & kVertexHidden) ? 1 : 0;
            v->selected = (s & kVertexSelected) ? 1 : 0;
        }
    }
}

namespace {

void reserveLinks(CSpatchObj& object, const CageTopology& t, size_t first, size_t end)
{
    for (size_t v = first; v < end; ++v)
        object.vertices[v]->links.reserve(size_t(t.vertexFirstLink[v + 1] - t.vertexFirstLink[v]));
}

// Whether the curve table and the knots' vertices fit together and name
// only the `vertices` there are.
bool curvesFit(const CageTopology& t, size_t vertices)
{
    if (t.curveFirstKnot.size() != t.curveCount() + 1 || t.curveFirstKnot.front() != 0)
        return false;
    for (size_t c = 0; c < t.curveCount(); ++c)
        if (t.curveFirstKnot[c + 1] <= t.curveFirstKnot[c])
            return false;
    return size_t(t.curveFirstKnot.back()) == t.knotVertex.size() &&
           std::all_of(t.knotVertex.begin(), t.knotVertex.end(),
                       [vertices](int32_t v) { return v >= 0 && size_t(v) < vertices; });
}

}  // namespace

bool CageBuilding::addCurves(const CageTopology& t, bool wholeArrays)
{
    const size_t vertices = object_.vertices.size();
    if (!curvesFit(t, vertices))
        return false;
    Places& at = *places_;
    at.knot.reset(new CurveKnot*[t.knotCount()]);
    at.curve.reset(new SplineCurve*[t.knotCount()]);
    if (partsFor(t) > 1)
        backRecordBlocks(object_, 0, t.curveCount(), t.knotCount());
    const auto curves = [&] {
        object_.curves.reserve(t.curveCount());
        for (size_t c = 0; c < t.curveCount(); ++c) {
            SplineCurve* curve = object_.addCurve();
            curve->closed = t.curveClosed[c];
            curve->knots.reserve(size_t(t.curveFirstKnot[c + 1] - t.curveFirstKnot[c]));
            for (int32_t k = t.curveFirstKnot[c]; k < t.curveFirstKnot[c + 1]; ++k) {
                CurveKnot* knot = object_.addKnot(curve);
                knot->vertex = object_.vertexAt(t.knotVertex[size_t(k)]);
                if (wholeArrays) {
                    knot->peak = t.knotPeak[size_t(k)];
                    knot->weight = t.knotWeight[size_t(k)];
                }
                at.knot[size_t(k)] = knot;
                at.curve[size_t(k)] = curve;
            }
        }
    };
    at.knotFieldsSet = wholeArrays;
    // The link lists meanwhile, where the table is there and sound.
    const size_t parts = partsFor(t);
    const bool links = wholeArrays && parts > 1 && t.vertexFirstLink.size() == vertices + 1 &&
                       std::is_sorted(t.vertexFirstLink.begin(), t.vertexFirstLink.end());
    if (!links) {
        curves();
        return true;
    }
    runPartsOnThreads(parts, [&](size_t p) {
        if (p == 0)
            curves();
        else
            reserveLinks(object_, t, vertices * (p - 1) / (parts - 1), vertices * p / (parts - 1));
    });
    at.linksReserved = true;
    return true;
}

void CageBuilding::finish(const CageTopology& t, bool tangents)
{
    const Places& at = *places_;
    const size_t vertices = object_.vertices.size();
    const auto links = [&](size_t first, size_t end) {
        if (!at.linksReserved)
            reserveLinks(object_, t, first, end);
        for (size_t v = first; v < end; ++v) {
            PatchVertex* vertex = object_.vertices[v].get();
            for (int32_t l = t.vertexFirstLink[v]; l < t.vertexFirstLink[v + 1]; ++l) {
                const size_t k = size_t(t.linkKnot[size_t(l)]);
                VertexCurveLink& link = object_.addCurveLink(vertex);
                link.curve = at.curve[k];
                link.knot = at.knot[k];
            }
        }
    };
    // Runs of equal vertices, and of curves of about equal knots: a knot's
    // handles depend on its curve's vertices alone, not on links. Some runs
    // cost more than others (a curve across the vertices' order waits on
    // memory at every knot), so there are many, each thread taking the
    // next one left.
    const size_t parts = partsFor(t);
    const size_t runs = parts > 1 ? parts * kRunsPerThread : 1;
    const auto curveRun = [&](size_t r) {
        const auto first = std::lower_bound(t.curveFirstKnot.begin(), t.curveFirstKnot.end() - 1,
                                            int32_t(t.knotCount() * r / runs));
        return size_t(first - t.curveFirstKnot.begin());
    };
    std::atomic<size_t> nextRun{0};
    runParts(parts, [&](size_t) {
        for (size_t r; (r = nextRun++) < runs;) {
            links(vertices * r / runs, vertices * (r + 1) / runs);
            const size_t first = curveRun(r), end = curveRun(r + 1);
            if (!at.knotFieldsSet)
                for (int32_t k = t.curveFirstKnot[first]; k < t.curveFirstKnot[end]; ++k) {
                    at.knot[size_t(k)]->peak = t.knotPeak[size_t(k)];
                    at.knot[size_t(k)]->weight = t.knotWeight[size_t(k)];
                }
            if (tangents)
                object_.updateTangentsOfCurves(first, end);
        }
    });
    object_.surfacesDirty = 1;
}

void buildCage(CSpatchObj& object, const CageTopology& t, const VertexChunks& chunks)
{
    CageBuilding building(object);
    building.addVertices(chunks);
    // Arrays that pass checkTopology always fit; others leave the vertices
    // alone rather than be read past their ends.
    if (building.addCurves(t, true))
        building.finish(t);
    object.surfacesDirty = 1;
}
