// Surface meshes kept in OpenGL buffer objects between repaints.
#include "view/gl/mesh_buffers.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "view/surface_mesh_cache.h"

namespace {

QOpenGLFunctions& gl()
{
    // The function table belongs to whichever context is current, so it is looked up on each call
    // instead of being stored. A context must be current here.
    return *QOpenGLContext::currentContext()->functions();
}

// Three packed floats, 12 bytes; the zero stride given to OpenGL in bind relies on there being no
// padding.
constexpr size_t kVertexBytes = 3 * sizeof(float);

}  // namespace

MeshBuffers::MeshBuffers() : context_(QOpenGLContext::currentContext())
{
    gl().glGenBuffers(1, &vertices_);
    gl().glGenBuffers(1, &indices_);
}

MeshBuffers::~MeshBuffers()
{
    // Under another context (or none) the buffers go with their own.
    if (QOpenGLContext::currentContext() != context_)
        return;
    gl().glDeleteBuffers(1, &vertices_);
    gl().glDeleteBuffers(1, &indices_);
}

void MeshBuffers::sync(SurfaceMeshCache& cache)
{
    const PatchMesh& mesh = cache.mesh();
    QOpenGLFunctions& f = gl();
    f.glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    const size_t vertexCount = mesh.vertexCount();
    // Normals follow all the positions in one buffer: with 100 vertices they start at byte 1200 of
    // 2400.
    const size_t normalsAt = vertexCount * kVertexBytes;
    // A different vertex count moves the start of the normals, so patching single nets is not
    // enough and both halves are laid out again. The count starts at 0, so the first non-empty
    // mesh also comes this way.
    if (cache.everythingChangedSinceCopy() || vertexCount != vertexCount_) {
        // Null data only reserves the room; the next two calls fill its halves.
        f.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(2 * normalsAt), nullptr, GL_DYNAMIC_DRAW);
        f.glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(normalsAt), mesh.positions.data());
        f.glBufferSubData(GL_ARRAY_BUFFER, GLintptr(normalsAt), GLsizeiptr(normalsAt), mesh.normals.data());
        f.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        f.glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                       mesh.indices.data(), GL_STATIC_DRAW);
        f.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        vertexCount_ = vertexCount;
        indexCount_ = mesh.indices.size();
    } else {
        // Runs of changed nets, each one call for its positions and one for
        // its normals: a drag of the whole object copies all in two calls.
        const std::vector<uint8_t>& changed = cache.netsChangedSinceCopy();
        const size_t bytesPerNet = cache.verticesPerNet() * kVertexBytes;
        const auto* positions = reinterpret_cast<const char*>(mesh.positions.data());
        const auto* normals = reinterpret_cast<const char*>(mesh.normals.data());
        // Flags 0,1,1,0,1 give the runs [1,3) and [4,5), hence four uploads. The indices stay as
        // they were last copied.
        for (size_t first = 0; first < changed.size();) {
            if (!changed[first]) {
                ++first;
                continue;
            }
            size_t end = first + 1;
            while (end < changed.size() && changed[end])
                ++end;
            const size_t at = first * bytesPerNet;
            const size_t bytes = (end - first) * bytesPerNet;
            f.glBufferSubData(GL_ARRAY_BUFFER, GLintptr(at), GLsizeiptr(bytes), positions + at);
            f.glBufferSubData(GL_ARRAY_BUFFER, GLintptr(normalsAt + at), GLsizeiptr(bytes), normals + at);
            first = end;
        }
    }
    f.glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Marked after the uploads, so the next sync has only later changes to copy.
    cache.markCopied();
}

void MeshBuffers::draw(bool lit) const
{
    if (indexCount_ == 0)
        return;
    bind(lit);
    drawIndices(0, indexCount_);
    unbind();
}

void MeshBuffers::bind(bool lit) const
{
    QOpenGLFunctions& f = gl();
    f.glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    f.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glEnableClientState(GL_VERTEX_ARRAY);
    // With a buffer bound, the pointer is a byte offset into it, so the binding must come first.
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    if (lit) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, reinterpret_cast<const void*>(vertexCount_ * kVertexBytes));
    }
}

void MeshBuffers::drawIndices(size_t first, size_t count) const
{
    if (count == 0)
        return;
    // The offset is in bytes: first = 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(uint32_t)));
}

void MeshBuffers::unbind() const
{
    QOpenGLFunctions& f = gl();
    // Harmless after an unlit bind, which never enabled the normals.
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // While a buffer stays bound, later draws from client memory would have their pointers read as
    // offsets.
    f.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    f.glBindBuffer(GL_ARRAY_BUFFER, 0);
}
