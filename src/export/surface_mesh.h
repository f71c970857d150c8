// The smooth surface of one object as a closed-up triangle mesh, for the
// mesh file formats: every surface evaluated on the viewport's grid, the
// grid points along a shared side and at a shared corner welded into one
// vertex, each connected piece oriented one way, and a closed piece turned
// so that its normals point out.
//
// Coordinates are those of the polygon modellers' files: (10 x, 10 y,
// -10 z) of the model's point, the OBJ writer's change, with y up.
// Triangles wind counter-clockwise seen from the side their normals point
// to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export/mesh_array.h"

class CSpatchObj;

struct SurfaceMesh {
    std::string name;
    uint32_t colour = 0;          // packed red + 256 green + 65536 blue
    MeshArray<float> positions;   // x y z per vertex
    MeshArray<float> normals;     // unit normal per vertex; empty when not asked for
    MeshArray<uint32_t> indices;  // three vertex numbers per triangle
    bool closed = false;          // every piece of it is a closed shell

    size_t vertexCount() const { return positions.size() / 3; }
    size_t triangleCount() const { return indices.size() / 3; }
};

struct SurfaceMeshOptions {
    int steps = 4;  // grid steps per surface side
    // Where the surfaces meeting at a point turn by more than this many
    // degrees, each side of the crease gets a vertex of its own with its
    // own normal; at a corner on a knot marked as a peak every surface
    // does. 180 keeps one vertex and one normal per point.
    double creaseAngle = 180;
    // Without normals (for the formats that keep none) there are no
    // creases either: every point is one vertex.
    bool normals = true;
    // Threads that evaluate and finish the surfaces, the calling one
    // included; 0: as many as the machine has cores (one for a small
    // object). The mesh is the same for any number.
    int threads = 0;
};

// At most how many vertices and triangles buildSurfaceMesh makes, known
// before any of it is built.
struct SurfaceMeshSize {
    uint64_t vertices = 0;
    uint64_t triangles = 0;
};
SurfaceMeshSize surfaceMeshSizeBound(const CSpatchObj& object, int steps);

// The mesh of `object`'s surfaces with `steps` grid steps per side (kept in
// the range of the "Subdivision" dialog). The object's nets and vertex
// numbers must have been prepared (prepareNets and prepareMesh, or
// prepareForReading) since its last change. Every
// surface is taken, hidden corners or not. An object without surfaces
// gives an empty mesh.
SurfaceMesh buildSurfaceMesh(const CSpatchObj& object, const SurfaceMeshOptions& options);
// The same with one vertex and one normal per point.
SurfaceMesh buildSurfaceMesh(const CSpatchObj& object, int steps);
