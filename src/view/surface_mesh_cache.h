// SurfaceMeshCache: the evaluated grids of an object's Bezier nets, kept
// between repaints. Each net is evaluated by appendBezierPatch on the same
// uniform grid and in the same triangle order as the OpenGL evaluator's
// filled mesh, once as built and once with its rows reversed; the cache is
// rebuilt only when the nets or the step count change.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/bezier_patch_eval.h"

class SurfaceMeshCache {
public:
    // `nets`: 48 floats per surface (16 points, row-major), in drawing
    // coordinates. Returns true when the mesh was rebuilt.
    bool update(const std::vector<float>& nets, int steps);
    void clear();

    const PatchMesh& mesh() const { return mesh_; }
    const std::vector<float>& positions() const { return mesh_.positions; }  // x y z per vertex
    const std::vector<float>& normals() const { return mesh_.normals; }      // unit, per vertex
    const std::vector<uint32_t>& indices() const { return mesh_.indices; }   // triangles
    int triangleCount() const { return int(mesh_.triangleCount()); }
    int surfaceCount() const { return int(nets_.size() / 48); }

    // Both sides of every net, appended to `mesh`.
    static void appendBothSides(const std::vector<float>& nets, int steps, PatchMesh& mesh);

private:
    std::vector<float> nets_;
    int steps_ = -1;
    PatchMesh mesh_;
};
