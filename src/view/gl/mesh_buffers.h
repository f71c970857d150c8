// MeshBuffers: a copy of a SurfaceMeshCache's mesh in OpenGL buffer
// objects, so that a repaint draws it without handing every vertex to the
// driver again. Refreshed from the cache where its nets changed; needs the
// context it was made in to be current for every call, its destruction
// included (ScenePainter::releaseGl).
#pragma once

#include <cstddef>
#include <optional>

#include "view/surface_mesh_cache.h"

class MeshBuffers {
public:
    MeshBuffers();
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    // Brings the buffers up to the cache's mesh and marks the cache copied.
    void sync(SurfaceMeshCache& cache);
    // Triangles with normals when `lit`, in the current colour or material.
    void draw(bool lit) const;
    // The same in pieces: between bind and unbind, any runs of the
    // triangles' indices, in the order they are to be drawn.
    void bind(bool lit) const;
    void drawIndices(size_t first, size_t count) const;
    void unbind() const;
    size_t indexCount() const { return indexCount_; }

private:
    void* context_;          // the QOpenGLContext the buffers belong to
    unsigned vertices_ = 0;  // positions, then normals
    unsigned indices_ = 0;
    size_t vertexCount_ = 0;
    size_t indexCount_ = 0;
};

// An object's surfaces as a window keeps them between repaints: evaluated,
// and copied into buffers once a context is current.
struct CachedSurfaces {
    SurfaceMeshCache mesh;
    std::optional<MeshBuffers> buffers;
};
