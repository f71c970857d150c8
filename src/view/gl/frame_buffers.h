// FrameBuffers: one frame's curve strips and points in OpenGL buffer
// objects, handed to the driver once per frame so that every band of a
// banded frame draws from them instead of handing the driver the client
// arrays again. Needs the context it was made in to be current for every
// call, its destruction included (ScenePainter::releaseGl).
#pragma once

#include <cstdint>
#include <vector>

#include "view/draw_batches.h"
#include "view/gl/gl_draw.h"

class FrameBuffers {
public:
    FrameBuffers();
    ~FrameBuffers();
    FrameBuffers(const FrameBuffers&) = delete;
    FrameBuffers& operator=(const FrameBuffers&) = delete;

    void upload(const CurveStrips& curves, const PointBatch& points);
    // The same pixels as gldraw::drawCurveStrips and drawPointBatch of what
    // was uploaded: every segment and point in their order, one draw call
    // per run of one colour or of touching chunks.
    void drawCurves(const CurveStrips& curves, const gldraw::BandChunks* band) const;
    void drawPoints(const PointBatch& points, float size, const gldraw::BandChunks* band) const;

private:
    void* context_;  // the QOpenGLContext the buffers belong to
    unsigned curveVertices_ = 0;
    unsigned curveIndices_ = 0;
    unsigned points_ = 0;
    size_t pointColoursAt_ = 0;
    std::vector<uint32_t> indices_;     // kept for their capacity
    std::vector<uint32_t> stripStart_;  // where each strip's segments begin in the indices
};
