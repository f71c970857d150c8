// SurfaceMeshCache: the evaluated grids of an object's Bezier nets, kept
// between repaints. It evaluates each net on the same uniform grid, with
// the same triangle order and automatic normals as the OpenGL evaluator's
// filled mesh, once as built and once with its rows reversed; it is rebuilt
// only when the nets or the step count change.
#pragma once

#include <cstdint>
#include <vector>

class SurfaceMeshCache {
public:
    // `nets`: 48 floats per surface (16 points, row-major), in drawing
    // coordinates. Returns true when the mesh was rebuilt.
    bool update(const std::vector<float>& nets, int steps);
    void clear();

    const std::vector<float>& positions() const { return positions_; }  // x y z per vertex
    const std::vector<float>& normals() const { return normals_; }      // unit, per vertex
    const std::vector<uint32_t>& indices() const { return indices_; }   // triangles
    int triangleCount() const { return int(indices_.size() / 3); }
    int surfaceCount() const { return int(nets_.size() / 48); }

    // One net evaluated as the evaluator's filled mesh of steps x steps
    // cells; appends vertices and triangles.
    static void appendEvaluatedNet(const float* net, int steps, bool reverseRows, std::vector<float>& positions,
                                   std::vector<float>& normals, std::vector<uint32_t>& indices);

private:
    std::vector<float> nets_;
    int steps_ = -1;
    std::vector<float> positions_;
    std::vector<float> normals_;
    std::vector<uint32_t> indices_;
};
