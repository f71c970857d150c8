// SurfaceMeshCache: the evaluated grids of an object's Bezier nets, kept
// between repaints. Each net is evaluated by appendBezierPatch on the same
// uniform grid and in the same triangle order as the OpenGL evaluator's
// filled mesh, once as built and once with its rows reversed.
//
// When the step count or the number of nets changes, everything is
// evaluated again. Otherwise only the nets that changed are: a drag that
// moves a few vertices re-evaluates the few patches around them. A net
// that merely moved as a whole (every point by the same offset, as in a
// translate drag of the whole object) keeps its normals and has its
// positions shifted; since shifts round a little each time, such a patch
// is evaluated afresh after kMaxShifts of them.
//
// The cache also remembers which nets' vertices changed since a copy of the
// mesh was last taken (the window keeps one in OpenGL buffers), so that
// the copy is refreshed only where it is stale.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/bezier_patch_eval.h"

class SurfaceMeshCache {
public:
    static constexpr int kMaxShifts = 32;

    // `nets`: 48 floats per surface (16 points, row-major), in drawing
    // coordinates. Returns true when the mesh changed.
    bool update(const std::vector<float>& nets, int steps);
    void clear();

    const PatchMesh& mesh() const { return mesh_; }
    const std::vector<float>& nets() const { return nets_; }                 // as last given to update
    const std::vector<float>& positions() const { return mesh_.positions; }  // x y z per vertex
    const std::vector<float>& normals() const { return mesh_.normals; }      // unit, per vertex
    const std::vector<uint32_t>& indices() const { return mesh_.indices; }   // triangles
    int triangleCount() const { return int(mesh_.triangleCount()); }
    int surfaceCount() const { return int(nets_.size() / 48); }

    // How the last update came about, for the benchmarks.
    struct UpdateCounts {
        int evaluated = 0;  // nets evaluated (both sides)
        int shifted = 0;    // nets whose positions were shifted
    };
    const UpdateCounts& lastUpdate() const { return counts_; }

    // Vertices of one net in the mesh (both sides), laid out net after net.
    size_t verticesPerNet() const;
    // Since the last markCopied(): whether the whole mesh is new (its size
    // may have changed), else which nets' vertices changed (one flag per
    // net). Indices change only with the whole mesh.
    bool everythingChangedSinceCopy() const { return everythingChanged_; }
    const std::vector<uint8_t>& netsChangedSinceCopy() const { return netChanged_; }
    void markCopied();

    // Both sides of every net, appended to `mesh`.
    static void appendBothSides(const std::vector<float>& nets, int steps, PatchMesh& mesh);

private:
    std::vector<float> nets_;
    int steps_ = -1;
    PatchMesh mesh_;
    std::vector<uint8_t> shifts_;  // per net: shifts since its last evaluation
    PatchMesh scratch_;
    UpdateCounts counts_;
    bool everythingChanged_ = true;
    std::vector<uint8_t> netChanged_;

    void rebuild(const std::vector<float>& nets, int steps);
    void evaluateInPlace(size_t net, const float* points);
    void shiftInPlace(size_t net, const float offset[3]);
};
