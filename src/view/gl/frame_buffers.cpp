// Curve strips and points of a frame in OpenGL buffer objects.
#include "view/gl/frame_buffers.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <algorithm>

#include "view/gl/gl_includes.h"

namespace {

// Looks the functions up in whichever context is current at the call, so one must be current.
QOpenGLFunctions& gl()
{
    return *QOpenGLContext::currentContext()->functions();
}

// Each run of touching chunks of `perChunk` items out of `count` as
// run(firstItem, endItem); all of them without a band.
template <class Run>
void forEachDrawnRun(const gldraw::BandChunks* band, size_t count, size_t perChunk, Run&& run)
{
    if (!band) {
        run(size_t(0), count);
        return;
    }
    forEachTouchingRun(band->rows, band->band, [&](size_t first, size_t end) {
        // The last chunk may be partly filled, hence the clamp: 40 items in chunks of 16 make
        // three chunks, and a run of chunks 1 to 2 becomes items 16 to 40, not 48.
        run(first * perChunk, std::min(count, end * perChunk));
    });
}

}  // namespace

FrameBuffers::FrameBuffers() : context_(QOpenGLContext::currentContext())
{
    gl().glGenBuffers(1, &curveVertices_);
    gl().glGenBuffers(1, &curveIndices_);
    gl().glGenBuffers(1, &points_);
}

FrameBuffers::~FrameBuffers()
{
    // Under another context (or none) the buffers go with their own.
    if (QOpenGLContext::currentContext() != context_)
        return;
    const unsigned buffers[] = {curveVertices_, curveIndices_, points_};
    gl().glDeleteBuffers(3, buffers);
}

void FrameBuffers::upload(const CurveStrips& curves, const PointBatch& points)
{
    QOpenGLFunctions& f = gl();
    // Also fills stripStart_, from which drawCurves cuts its index ranges, so an upload has to
    // come before the drawing.
    lineSegmentIndices(curves, indices_, stripStart_);
    f.glBindBuffer(GL_ARRAY_BUFFER, curveVertices_);
    f.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(curves.xyz.size() * sizeof(float)), curves.xyz.data(),
                   GL_STREAM_DRAW);
    f.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, curveIndices_);
    f.glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                   GL_STREAM_DRAW);
    // While an index buffer stays bound, glDrawElements takes its pointer as an offset, which
    // would break later draws from client arrays.
    f.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Positions, then the colours' bytes.
    pointColoursAt_ = points.xyz.size() * sizeof(float);
    f.glBindBuffer(GL_ARRAY_BUFFER, points_);
    // Null data only reserves the room; the two calls below fill it. 100 points take 1200 bytes of
    // positions, then 300 of colours from byte 1200 on.
    f.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pointColoursAt_ + points.rgb.size()), nullptr, GL_STREAM_DRAW);
    f.glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(pointColoursAt_), points.xyz.data());
    f.glBufferSubData(GL_ARRAY_BUFFER, GLintptr(pointColoursAt_), GLsizeiptr(points.rgb.size()),
                      points.rgb.data());
    f.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void FrameBuffers::drawCurves(const CurveStrips& curves, const gldraw::BandChunks* band) const
{
    const size_t count = size_t(curves.stripCount());
    // stripStart_ has one entry more than there are strips, the end of the last one. Another size
    // means that the upload was of other strips, and nothing is drawn.
    if (count == 0 || stripStart_.size() != count + 1)
        return;
    QOpenGLFunctions& f = gl();
    glDisable(GL_LIGHTING);
    f.glBindBuffer(GL_ARRAY_BUFFER, curveVertices_);
    f.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, curveIndices_);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    forEachDrawnRun(band, count, gldraw::kStripsPerChunk, [&](size_t first, size_t end) {
        // Colours are read from `curves` and not from a buffer, so it must be the batch that was
        // uploaded.
        forEachColourRun(curves, first, end, [&](size_t from, size_t to, uint32_t colour) {
            if (stripStart_[to] == stripStart_[from])
                return;
            glColourPacked(colour);
            // The pointer is a byte offset into the bound index buffer: a run from entry 6 to 14
            // draws 8 indices from byte 24.
            glDrawElements(GL_LINES, GLsizei(stripStart_[to] - stripStart_[from]), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(size_t(stripStart_[from]) * sizeof(uint32_t)));
        });
    });
    glDisableClientState(GL_VERTEX_ARRAY);
    f.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    f.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The count comes from `points` but the data from the buffer, so pass the batch last uploaded.
// Each point carries its own colour there, so runs are cut by chunks alone.
void FrameBuffers::drawPoints(const PointBatch& points, float size, const gldraw::BandChunks* band) const
{
    const size_t count = size_t(points.pointCount());
    if (count == 0)
        return;
    QOpenGLFunctions& f = gl();
    glDisable(GL_LIGHTING);
    glPointSize(size);
    f.glBindBuffer(GL_ARRAY_BUFFER, points_);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glColorPointer(3, GL_UNSIGNED_BYTE, 0, reinterpret_cast<const void*>(pointColoursAt_));
    forEachDrawnRun(band, count, gldraw::kPointsPerChunk,
                    [](size_t first, size_t end) { glDrawArrays(GL_POINTS, GLint(first), GLsizei(end - first)); });
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    f.glBindBuffer(GL_ARRAY_BUFFER, 0);
    glPointSize(1.0f);
}
