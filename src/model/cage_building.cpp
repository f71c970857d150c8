// Building a cage from its arrays. The records come from the object's
// pools on the calling thread, in the order of the arrays (the heap keeps
// that thread's pages for the next build); a big cage's link lists, heap
// blocks of one vertex each, are made meanwhile on other threads, and then
// filled in runs of vertices while the tangents are set in runs of curves.
#include <algorithm>
#include <memory>

#include "files/parts_on_threads.h"
#include "model/cage_image.h"
#include "model/spatch_obj.h"

namespace {

constexpr size_t kKnotsForThreads = 200000;
constexpr size_t kMostThreads = 8;

struct CageBuild {
    CSpatchObj& object;
    const CageTopology& t;
    // Where each knot went, by its position in the arrays.
    std::unique_ptr<CurveKnot*[]> knot;
    std::unique_ptr<SplineCurve*[]> knotCurve;

    CageBuild(CSpatchObj& o, const CageTopology& topology)
        : object(o), t(topology), knot(new CurveKnot*[topology.knotCount()]),
          knotCurve(new SplineCurve*[topology.knotCount()])
    {
    }

    void addVertices(const VertexChunks& chunks)
    {
        object.vertices.reserve(chunks.size() * kVerticesPerChunk);
        for (const auto& chunk : chunks) {
            for (size_t i = 0; i < chunk->state.size(); ++i) {
                PatchVertex* v =
                    object.addVertex(chunk->xyz[3 * i], chunk->xyz[3 * i + 1], chunk->xyz[3 * i + 2]);
                const uint8_t s = chunk->state[i];
                v->visible = (s & kVertexVisible) ? 1 : 0;
                v->hidden = (s & kVertexHidden) ? 1 : 0;
                v->selected = (s & kVertexSelected) ? 1 : 0;
            }
        }
    }

    void addCurves()
    {
        object.curves.reserve(t.curveCount());
        for (size_t c = 0; c < t.curveCount(); ++c) {
            SplineCurve* curve = object.addCurve();
            curve->closed = t.curveClosed[c];
            curve->knots.reserve(size_t(t.curveFirstKnot[c + 1] - t.curveFirstKnot[c]));
            for (int32_t k = t.curveFirstKnot[c]; k < t.curveFirstKnot[c + 1]; ++k) {
                CurveKnot* made = object.addKnot(curve);
                made->vertex = object.vertexAt(t.knotVertex[size_t(k)]);
                made->peak = t.knotPeak[size_t(k)];
                made->weight = t.knotWeight[size_t(k)];
                knot[size_t(k)] = made;
                knotCurve[size_t(k)] = curve;
            }
        }
    }

    // Of the vertices from `first` up to `end` (not included).
    void reserveLinks(size_t first, size_t end)
    {
        for (size_t v = first; v < end; ++v)
            object.vertices[v]->links.reserve(size_t(t.vertexFirstLink[v + 1] - t.vertexFirstLink[v]));
    }

    void addLinks(size_t first, size_t end)
    {
        for (size_t v = first; v < end; ++v) {
            PatchVertex* vertex = object.vertices[v].get();
            for (int32_t l = t.vertexFirstLink[v]; l < t.vertexFirstLink[v + 1]; ++l) {
                const size_t k = size_t(t.linkKnot[size_t(l)]);
                VertexCurveLink& link = object.addCurveLink(vertex);
                link.curve = knotCurve[k];
                link.knot = knot[k];
            }
        }
    }
};

}  // namespace

void buildCage(CSpatchObj& object, const CageTopology& t, const VertexChunks& chunks)
{
    object.clearSurfaces();
    object.clearCurves();
    object.clearVertices();
    CageBuild build(object, t);
    build.addVertices(chunks);
    const size_t vertices = object.vertices.size();
    const size_t parts = t.knotCount() < kKnotsForThreads ? 1 : threadsForParts(kMostThreads);
    if (parts <= 1) {
        build.addCurves();
        build.reserveLinks(0, vertices);
        build.addLinks(0, vertices);
        object.updateTangents();
        object.surfacesDirty = 1;
        return;
    }
    // Runs of equal vertices, and of curves of about equal knots.
    const auto vertexRun = [&](size_t p, size_t runs) { return vertices * p / runs; };
    const auto curveRun = [&](size_t p) {
        const auto at = std::lower_bound(t.curveFirstKnot.begin(), t.curveFirstKnot.end() - 1,
                                         int32_t(t.knotCount() * p / parts));
        return size_t(at - t.curveFirstKnot.begin());
    };
    runPartsOnThreads(parts, [&](size_t p) {
        if (p == 0)
            build.addCurves();
        else
            build.reserveLinks(vertexRun(p - 1, parts - 1), vertexRun(p, parts - 1));
    });
    // A knot's handles depend on its curve's vertices alone, not on links.
    runPartsOnThreads(parts, [&](size_t p) {
        build.addLinks(vertexRun(p, parts), vertexRun(p + 1, parts));
        object.updateTangentsOfCurves(curveRun(p), curveRun(p + 1));
    });
    object.surfacesDirty = 1;
}
