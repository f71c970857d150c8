#include "view/surface_mesh_cache.h"

#include <cmath>

namespace {

// Cubic Bernstein weights and their derivatives at t.
void bernstein(float t, float b[4], float d[4])
{
    const float s = 1.0f - t;
    b[0] = s * s * s;
    b[1] = 3.0f * t * s * s;
    b[2] = 3.0f * t * t * s;
    b[3] = t * t * t;
    d[0] = -3.0f * s * s;
    d[1] = 3.0f * s * s - 6.0f * t * s;
    d[2] = 6.0f * t * s - 3.0f * t * t;
    d[3] = 3.0f * t * t;
}

}  // namespace

void SurfaceMeshCache::appendEvaluatedNet(const float* net, int steps, bool reverseRows,
                                          std::vector<float>& positions, std::vector<float>& normals,
                                          std::vector<uint32_t>& indices)
{
    // The evaluator's map: u runs along a row (stride 3), v across the rows
    // (stride 12). Point (i, j) is net point 4 j + i.
    auto point = [&](int i, int j, int c) {
        const int row = reverseRows ? 3 - j : j;
        return net[12 * row + 3 * i + c];
    };
    const uint32_t base = uint32_t(positions.size() / 3);
    const int n = steps;
    const float step = 1.0f / float(n);
    for (int j = 0; j <= n; ++j) {
        float bv[4], dv[4];
        bernstein(float(j) * step, bv, dv);
        for (int i = 0; i <= n; ++i) {
            float bu[4], du[4];
            bernstein(float(i) * step, bu, du);
            float p[3] = {0, 0, 0}, pu[3] = {0, 0, 0}, pv[3] = {0, 0, 0};
            for (int b = 0; b < 4; ++b)
                for (int a = 0; a < 4; ++a)
                    for (int c = 0; c < 3; ++c) {
                        const float q = point(a, b, c);
                        p[c] += bu[a] * bv[b] * q;
                        pu[c] += du[a] * bv[b] * q;
                        pv[c] += bu[a] * dv[b] * q;
                    }
            // Automatic normals: dP/du x dP/dv.
            float nx = pu[1] * pv[2] - pu[2] * pv[1];
            float ny = pu[2] * pv[0] - pu[0] * pv[2];
            float nz = pu[0] * pv[1] - pu[1] * pv[0];
            const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
            if (len > 0.0f) {
                nx /= len;
                ny /= len;
                nz /= len;
            }
            positions.insert(positions.end(), {p[0], p[1], p[2]});
            normals.insert(normals.end(), {nx, ny, nz});
        }
    }
    // The filled mesh is one strip per row of cells, vertices (i, j),
    // (i, j+1), (i+1, j), (i+1, j+1), ...: the same two triangles per cell
    // with the same (clockwise in u, v) winding.
    const uint32_t rowLength = uint32_t(n + 1);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const uint32_t a = base + uint32_t(j) * rowLength + uint32_t(i);
            const uint32_t b = a + rowLength;  // (i, j+1)
            const uint32_t c = a + 1;          // (i+1, j)
            const uint32_t d = b + 1;          // (i+1, j+1)
            indices.insert(indices.end(), {a, b, c, c, b, d});
        }
}

bool SurfaceMeshCache::update(const std::vector<float>& nets, int steps)
{
    if (steps == steps_ && nets == nets_)
        return false;
    nets_ = nets;
    steps_ = steps;
    positions_.clear();
    normals_.clear();
    indices_.clear();
    if (steps < 1)
        return true;
    const size_t count = nets.size() / 48;
    const size_t perNet = size_t(steps + 1) * size_t(steps + 1) * 2;
    positions_.reserve(count * perNet * 3);
    normals_.reserve(count * perNet * 3);
    indices_.reserve(count * size_t(steps) * size_t(steps) * 12);
    for (size_t k = 0; k < count; ++k) {
        appendEvaluatedNet(&nets[48 * k], steps, false, positions_, normals_, indices_);
        appendEvaluatedNet(&nets[48 * k], steps, true, positions_, normals_, indices_);
    }
    return true;
}

void SurfaceMeshCache::clear()
{
    nets_.clear();
    steps_ = -1;
    positions_.clear();
    normals_.clear();
    indices_.clear();
}
