// Surfaces: every Bezier net evaluated on the grid of the filled evaluator
// mesh, once as built and once with its rows reversed so that the back side
// shows in spite of culling. The normals come from the patch evaluation,
// which keeps them defined where a patch edge collapses to a point.
//
// The mirrored copy is kept although two-sided lighting would light the
// back faces from one copy: its rows reversed, each cell is split along its
// other diagonal, and pictures drawn from one copy differ at patch corners.
#include <algorithm>
#include <atomic>

#include "model/spatch_obj.h"
#include "view/gl/band_workers.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"
#include "view/gl/mesh_buffers.h"
#include "view/screen_rows.h"

namespace gldraw {

namespace {

bool hasHiddenCorner(const PatchSurface& s)
{
    for (int i = 0; i < s.sides; ++i)
        if (s.corner(i)->hidden)
            return true;
    return false;
}

void putNet(const CSpatchObj& object, const PatchSurface& surface, float* out)
{
    const BezierNet net = object.buildBezierNet(surface);
    for (int k = 0; k < 16; ++k) {
        out[3 * k] = net.p[3 * k];
        out[3 * k + 1] = net.p[3 * k + 1];
        out[3 * k + 2] = -net.p[3 * k + 2];
    }
}

// The nets of the surfaces to draw, in drawing coordinates.
void collectNets(const CSpatchObj& object, std::vector<float>& nets)
{
    nets.clear();
    nets.reserve(object.surfaces.size() * 48);
    for (const auto& surface : object.surfaces) {
        if (hasHiddenCorner(*surface))
            continue;
        nets.resize(nets.size() + 48);
        putNet(object, *surface, &nets[nets.size() - 48]);
    }
}

// The same on several threads: each puts a run of nets in its place.
void collectNets(const CSpatchObj& object, std::vector<float>& nets, BandWorkers& workers)
{
    constexpr size_t kNetsPerJob = 1024;
    const size_t count = object.surfaces.size();
    nets.resize(count * 48);
    std::atomic<bool> anyHidden{false};
    workers.parallelFor(int((count + kNetsPerJob - 1) / kNetsPerJob), [&](int job) {
        const size_t first = size_t(job) * kNetsPerJob, end = std::min(count, first + kNetsPerJob);
        for (size_t k = first; k < end; ++k)
            if (hasHiddenCorner(*object.surfaces[k]))
                anyHidden = true;
            else
                putNet(object, *object.surfaces[k], &nets[48 * k]);
    });
    if (anyHidden)
        collectNets(object, nets);  // rare: the places shift
}

void drawMesh(const PatchMesh& mesh, bool lit)
{
    if (mesh.indices.empty())
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.positions.data());
    if (lit) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, mesh.normals.data());
    }
    glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, mesh.indices.data());
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace

namespace {

void beginSurfaceState(const CSpatchObj& object)
{
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glColourPacked(object.colour);
}

void endSurfaceState()
{
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace

void drawSurfaces(const CSpatchObj& object, int smoothness, bool lit, CachedSurfaces* cache)
{
    if (cache) {
        std::vector<float> nets;
        prepareSurfaces(object, smoothness, *cache, nets, nullptr);
        drawPreparedSurfaces(object, lit, *cache, nullptr);
        return;
    }
    std::vector<float> nets;
    collectNets(object, nets);
    beginSurfaceState(object);
    PatchMesh mesh;
    SurfaceMeshCache::appendBothSides(nets, smoothness, mesh);
    drawMesh(mesh, lit);
    endSurfaceState();
}

void prepareSurfaces(const CSpatchObj& object, int smoothness, CachedSurfaces& cache, std::vector<float>& nets,
                     BandWorkers* workers)
{
    if (workers)
        collectNets(object, nets, *workers);
    else
        collectNets(object, nets);
    cache.mesh.update(nets, smoothness);
    if (!cache.buffers)
        cache.buffers.emplace();
    cache.buffers->sync(cache.mesh);
}

void drawPreparedSurfaces(const CSpatchObj& object, bool lit, const CachedSurfaces& cache, const BandChunks* band)
{
    if (!cache.buffers)
        return;
    const MeshBuffers& buffers = *cache.buffers;
    beginSurfaceState(object);
    if (!band) {
        buffers.draw(lit);
    } else if (buffers.indexCount() > 0) {
        // Nets lie net after net in the mesh, each with the same indices.
        const size_t perChunk = kNetsPerChunk * (buffers.indexCount() / size_t(cache.mesh.surfaceCount()));
        buffers.bind(lit);
        forEachTouchingRun(band->rows, band->band, [&](size_t first, size_t end) {
            const size_t from = first * perChunk;
            buffers.drawIndices(from, std::min(end * perChunk, buffers.indexCount()) - from);
        });
        buffers.unbind();
    }
    endSurfaceState();
}

}  // namespace gldraw
