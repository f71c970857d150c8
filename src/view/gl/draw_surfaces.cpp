// Surfaces: every Bezier net through the evaluator, once as built and once
// with its rows reversed so that the back side shows in spite of culling.
#include "model/spatch_obj.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"
#include "view/surface_mesh_cache.h"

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
void collectNets(CSpatchObj& object, std::vector<float>& nets)
{
    nets.clear();
    nets.reserve(object.surfaces.size() * 48);
    for (const auto& surface : object.surfaces) {
        if (hasHiddenCorner(*surface))
            continue;
        object.buildBezierNet(*surface);
        for (int k = 0; k < 16; ++k) {
            nets.push_back(object.bezierNet.p[3 * k]);
            nets.push_back(object.bezierNet.p[3 * k + 1]);
            nets.push_back(-object.bezierNet.p[3 * k + 2]);
        }
    }
}

void evaluateNet(const float* net, int steps)
{
    glMap2f(GL_MAP2_VERTEX_3, 0, 1, 3, 4, 0, 1, 12, 4, net);
    glMapGrid2f(steps, 0, 1, steps, 0, 1);
    glEvalMesh2(GL_FILL, 0, steps, 0, steps);
}

void drawThroughEvaluator(const std::vector<float>& nets, int steps)
{
    glEnable(GL_MAP2_VERTEX_3);
    float mirrored[48];
    for (size_t k = 0; k + 48 <= nets.size(); k += 48) {
        const float* net = &nets[k];
        evaluateNet(net, steps);
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < 12; ++c)
                mirrored[12 * row + c] = net[12 * (3 - row) + c];
        evaluateNet(mirrored, steps);
    }
    glDisable(GL_MAP2_VERTEX_3);
}

void drawCachedMesh(const SurfaceMeshCache& cache, bool lit)
{
    if (cache.indices().empty())
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, cache.positions().data());
    if (lit) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, cache.normals().data());
    }
    glDrawElements(GL_TRIANGLES, GLsizei(cache.indices().size()), GL_UNSIGNED_INT, cache.indices().data());
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace

void drawSurfaces(CSpatchObj& object, const QuadSearchSwitches& switches, int smoothness, bool lit,
                  SurfaceMeshCache* cache)
{
    if (object.surfacesDirty)
        object.rebuildSurfaces(switches);
    object.numberCurves();
    std::vector<float> nets;
    collectNets(object, nets);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glColourPacked(object.colour);
    if (cache) {
        cache->update(nets, smoothness);
        drawCachedMesh(*cache, lit);
    } else {
        drawThroughEvaluator(nets, smoothness);
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace gldraw
