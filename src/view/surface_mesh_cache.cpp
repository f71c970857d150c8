// The viewport's evaluated surfaces, rebuilt only when their nets change.
#include "view/surface_mesh_cache.h"

void SurfaceMeshCache::appendBothSides(const std::vector<float>& nets, int steps, PatchMesh& mesh)
{
    for (size_t k = 0; k + 48 <= nets.size(); k += 48) {
        appendBezierPatch(&nets[k], steps, NetRows::AsBuilt, mesh);
        appendBezierPatch(&nets[k], steps, NetRows::Reversed, mesh);
    }
}

bool SurfaceMeshCache::update(const std::vector<float>& nets, int steps)
{
    if (steps == steps_ && nets == nets_)
        return false;
    nets_ = nets;
    steps_ = steps;
    mesh_.clear();
    appendBothSides(nets, steps, mesh_);
    return true;
}

void SurfaceMeshCache::clear()
{
    nets_.clear();
    steps_ = -1;
    mesh_.clear();
}
