// Surfaces: every Bezier net evaluated on the grid of the filled evaluator
// mesh, once as built and once with its rows reversed so that the back side
// shows in spite of culling. The normals come from the patch evaluation,
// which keeps them defined where a patch edge collapses to a point.
//
// The mirrored copy is kept although two-sided lighting would light the
// back faces from one copy: its rows reversed, each cell is split along its
// other diagonal, and pictures drawn from one copy differ at patch corners.
#include "model/spatch_obj.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"
#include "view/gl/mesh_buffers.h"

namespace gldraw {

namespace {

bool hasHiddenCorner(const PatchSurface& s)
{
    for (int i = 0; i < s.sides; ++i)
        if (s.corner(i)->hidden)
            return true;
    return false;
}

// The nets of the surfaces to draw, in drawing coordinates.
void collectNets(const CSpatchObj& object, std::vector<float>& nets)
{
    nets.clear();
    nets.reserve(object.surfaces.size() * 48);
    for (const auto& surface : object.surfaces) {
        if (hasHiddenCorner(*surface))
            continue;
        const BezierNet net = object.buildBezierNet(*surface);
        for (int k = 0; k < 16; ++k) {
            nets.push_back(net.p[3 * k]);
            nets.push_back(net.p[3 * k + 1]);
            nets.push_back(-net.p[3 * k + 2]);
        }
    }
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

void drawSurfaces(const CSpatchObj& object, int smoothness, bool lit, CachedSurfaces* cache)
{
    std::vector<float> nets;
    collectNets(object, nets);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glColourPacked(object.colour);
    if (cache) {
        cache->mesh.update(nets, smoothness);
        if (!cache->buffers)
            cache->buffers.emplace();
        cache->buffers->sync(cache->mesh);
        cache->buffers->draw(lit);
    } else {
        PatchMesh mesh;
        SurfaceMeshCache::appendBothSides(nets, smoothness, mesh);
        drawMesh(mesh, lit);
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace gldraw
