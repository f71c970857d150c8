// Bicubic Bezier patches on a uniform grid, with normals that stay defined
// where a patch edge collapses to a point. Sums run in double precision so
// that a collapsed edge far from the origin still reads as exactly collapsed.
#include "geometry/bezier_patch_eval.h"

#include <algorithm>
#include <cmath>

namespace {

struct Basis {
    double b[4];   // cubic Bernstein weights
    double d[4];   // their first derivatives
    double dd[4];  // and second derivatives
};

Basis basisAt(double t)
{
    const double s = 1.0 - t;
    return {{s * s * s, 3.0 * t * s * s, 3.0 * t * t * s, t * t * t},
            {-3.0 * s * s, 3.0 * s * s - 6.0 * t * s, 6.0 * t * s - 3.0 * t * t, 3.0 * t * t},
            {6.0 * s, 6.0 * t - 12.0 * s, 6.0 * s - 12.0 * t, 6.0 * t}};
}

struct Vec {
    double x = 0, y = 0, z = 0;
};

Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator*(double s, Vec a)
{
    return {s * a.x, s * a.y, s * a.z};
}
Vec cross(Vec a, Vec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double length(Vec a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

// The net with rows already in evaluation order; q[j][i] is column i of row j.
struct Net {
    Vec q[4][4];
    double size = 0;  // longest side of the bounding box, for tolerances

    // Sum over the net with weights wu along u (columns) and wv along v (rows).
    Vec sum(const double* wu, const double* wv) const
    {
        Vec r;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                r = r + (wu[i] * wv[j]) * q[j][i];
        return r;
    }
};

Net loadNet(const float* net, NetRows rows)
{
    Net n;
    double lo[3] = {net[0], net[1], net[2]}, hi[3] = {net[0], net[1], net[2]};
    for (int j = 0; j < 4; ++j) {
        const int row = rows == NetRows::Reversed ? 3 - j : j;
        for (int i = 0; i < 4; ++i) {
            const float* p = net + 12 * row + 3 * i;
            n.q[j][i] = {p[0], p[1], p[2]};
            for (int c = 0; c < 3; ++c) {
                lo[c] = std::min(lo[c], double(p[c]));
                hi[c] = std::max(hi[c], double(p[c]));
            }
        }
    }
    n.size = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    return n;
}

// A derivative shorter than this is taken as vanished; two derivatives whose
// cross product is shorter than kParallel times their lengths as parallel.
constexpr double kVanishing = 1e-7;
constexpr double kParallel = 1e-6;

bool unitNormal(const Net& net, Vec du, Vec dv, Vec& normal)
{
    const double tiny = kVanishing * net.size;
    const double lu = length(du), lv = length(dv);
    if (lu <= tiny || lv <= tiny)
        return false;
    const Vec n = cross(du, dv);
    const double ln = length(n);
    if (ln <= kParallel * lu * lv)
        return false;
    normal = (1.0 / ln) * n;
    return true;
}

Vec normalAt(const Net& net, double u, double v, const Basis& bu, const Basis& bv)
{
    Vec du = net.sum(bu.d, bv.b);
    Vec dv = net.sum(bu.b, bv.d);
    Vec normal;
    if (unitNormal(net, du, dv, normal))
        return normal;

    // Step from (u, v) towards the inside: a vanished first derivative is
    // replaced by its first-order change along that step, which points the
    // way the derivative itself does just inside the patch.
    const double su = u < 0.5 ? 1.0 : -1.0;
    const double sv = v < 0.5 ? 1.0 : -1.0;
    const Vec duv = net.sum(bu.d, bv.d);
    const double tiny = kVanishing * net.size;
    const Vec du2 = length(du) <= tiny ? su * net.sum(bu.dd, bv.b) + sv * duv : du;
    const Vec dv2 = length(dv) <= tiny ? su * duv + sv * net.sum(bu.b, bv.dd) : dv;
    if (unitNormal(net, du2, dv2, normal))
        return normal;

    // Still nothing (derivatives parallel, or vanishing to second order):
    // the nearest interior point with a normal.
    for (double step : {1e-4, 1e-3, 1e-2, 1e-1, 0.25}) {
        const Basis bu2 = basisAt(std::clamp(u + su * step, 0.0, 1.0));
        const Basis bv2 = basisAt(std::clamp(v + sv * step, 0.0, 1.0));
        if (unitNormal(net, net.sum(bu2.d, bv2.b), net.sum(bu2.b, bv2.d), normal))
            return normal;
    }
    return {};
}

void store(const Vec& v, float* out)
{
    out[0] = float(v.x);
    out[1] = float(v.y);
    out[2] = float(v.z);
}

}  // namespace

void PatchMesh::clear()
{
    positions.clear();
    normals.clear();
    indices.clear();
}

void evaluateBezierGrid(const float* net, int steps, NetRows rows, float* positions, float* normals)
{
    if (steps < 1)
        return;
    const Net n = loadNet(net, rows);
    const int count = steps + 1;
    std::vector<Basis> basis(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
        basis[size_t(k)] = basisAt(double(k) / double(steps));
    for (int j = 0; j < count; ++j) {
        const Basis& bv = basis[size_t(j)];
        for (int i = 0; i < count; ++i, positions += 3) {
            const Basis& bu = basis[size_t(i)];
            store(n.sum(bu.b, bv.b), positions);
            if (normals) {
                store(normalAt(n, double(i) / steps, double(j) / steps, bu, bv), normals);
                normals += 3;
            }
        }
    }
}

void appendBezierGridTriangles(int steps, uint32_t base, std::vector<uint32_t>& indices)
{
    // Two triangles per cell in the evaluator's strip order.
    const uint32_t row = uint32_t(steps + 1);
    for (int j = 0; j < steps; ++j)
        for (int i = 0; i < steps; ++i) {
            const uint32_t a = base + uint32_t(j) * row + uint32_t(i);  // (i, j)
            const uint32_t b = a + row;                                 // (i, j+1)
            const uint32_t c = a + 1;                                   // (i+1, j)
            const uint32_t d = b + 1;                                   // (i+1, j+1)
            indices.insert(indices.end(), {a, b, c, c, b, d});
        }
}

void appendBezierPatch(const float* net, int steps, NetRows rows, PatchMesh& mesh)
{
    if (steps < 1)
        return;
    // No reserve here: one sized to this patch alone would defeat the
    // vectors' own growth and copy the whole mesh for every patch appended.
    const size_t points = size_t(steps + 1) * size_t(steps + 1), at = mesh.positions.size();
    const uint32_t base = uint32_t(mesh.vertexCount());
    mesh.positions.resize(at + 3 * points);
    mesh.normals.resize(at + 3 * points);
    evaluateBezierGrid(net, steps, rows, mesh.positions.data() + at, mesh.normals.data() + at);
    appendBezierGridTriangles(steps, base, mesh.indices);
}

void evaluateBezierPatch(const float* net, float u, float v, float position[3], float normal[3])
{
    const Net n = loadNet(net, NetRows::AsBuilt);
    const Basis bu = basisAt(u), bv = basisAt(v);
    store(n.sum(bu.b, bv.b), position);
    store(normalAt(n, u, v, bu, bv), normal);
}
