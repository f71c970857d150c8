// Bezier patch evaluation: one bicubic net sampled on a uniform grid into
// positions, unit normals and triangles. The viewport draws these meshes and
// the mesh exporters write them, so both show the same surface.
//
// A net is 48 floats: 16 points x y z, row-major (point 4 j + i is column i
// of row j). Parameter u runs along a row, v across the rows, both 0..1, as
// the OpenGL evaluator maps a net with stride 3 along u and 12 along v.
//
// appendBezierPatch(net, steps, rows, mesh) appends (steps + 1)^2 vertices,
// grid point (i, j) at u = i / steps, v = j / steps (vertex j (steps+1) + i
// of this patch), and 2 steps^2 triangles. Each cell (i, j) gives the
// triangles (i,j) (i,j+1) (i+1,j) and (i+1,j) (i,j+1) (i+1,j+1), the order
// of the evaluator's filled mesh: clockwise seen from the side the normal
// points to. `NetRows::Reversed` evaluates the net with its four rows in
// reverse order, which mirrors v and gives the other side of the patch.
// Nothing is shared between patches: vertices on common edges repeat.
//
// The normal is dP/du x dP/dv in the coordinates the net is given in,
// normalised. Where that product vanishes (an edge collapsed to a point, as
// in a triangle patch or at a cone's tip, or a handle lying on its corner)
// the vanishing derivative is replaced by the nearest non-vanishing one of
// the Taylor expansion towards the patch's inside (d2P/dudv, d2P/du2 or
// d2P/dv2), which is the limit of the normal there; a point where even
// those fail takes the normal of the nearest interior point that has one.
// A patch that is degenerate everywhere (all points on a line) gets (0,0,0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PatchMesh {
    std::vector<float> positions;   // x y z per vertex
    std::vector<float> normals;     // unit normal per vertex, or 0 0 0
    std::vector<uint32_t> indices;  // three vertex numbers per triangle

    size_t vertexCount() const { return positions.size() / 3; }
    size_t triangleCount() const { return indices.size() / 3; }
    void clear();
};

enum class NetRows { AsBuilt, Reversed };

void appendBezierPatch(const float* net, int steps, NetRows rows, PatchMesh& mesh);
// The same grid's points alone, written to (steps + 1)^2 x 3 floats each
// (no normals where `normals` is null), and its triangles numbered from
// `base`: every patch has the same ones.
void evaluateBezierGrid(const float* net, int steps, NetRows rows, float* positions, float* normals);
void appendBezierGridTriangles(int steps, uint32_t base, std::vector<uint32_t>& indices);

// Position and unit normal of the net (as built) at one parameter point.
void evaluateBezierPatch(const float* net, float u, float v, float position[3], float normal[3]);
