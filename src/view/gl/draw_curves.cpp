// Curves as line strips and the current object's points.
#include <algorithm>
#include <vector>

#include "model/spatch_obj.h"
#include "settings/app_settings.h"
#include "view/draw_batches.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"

namespace gldraw {

// One draw call per run of strips of one colour, each strip as its separate
// line segments: a call per strip made the curves of a big cage cost more
// than its surfaces. Unstippled lines rasterise segment by segment either
// way, so the pixels are the same, however the calls are cut.
void drawCurveStrips(const CurveStrips& strips, const BandChunks* band)
{
    if (strips.stripCount() == 0)
        return;
    glDisable(GL_LIGHTING);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, strips.xyz.data());
    std::vector<GLuint> segments;
    segments.reserve(strips.xyz.size() / 3 * 2);
    uint32_t runColour = 0;
    auto drawRun = [&segments, &runColour] {
        if (segments.empty())
            return;
        glColourPacked(runColour);
        glDrawElements(GL_LINES, GLsizei(segments.size()), GL_UNSIGNED_INT, segments.data());
        segments.clear();
    };
    auto addStrips = [&](size_t firstStrip, size_t endStrip) {
        for (size_t i = firstStrip; i < endStrip; ++i) {
            if (strips.colours[i] != runColour)
                drawRun();
            runColour = strips.colours[i];
            const GLuint first = GLuint(strips.first[i]);
            const GLuint end = first + GLuint(strips.count[i]);
            for (GLuint k = first; k + 1 < end; ++k) {
                segments.push_back(k);
                segments.push_back(k + 1);
            }
        }
    };
    const size_t count = size_t(strips.stripCount());
    if (!band)
        addStrips(0, count);
    else
        forEachTouchingRun(band->rows, band->band, [&](size_t first, size_t end) {
            addStrips(first * kStripsPerChunk, std::min(count, end * kStripsPerChunk));
        });
    drawRun();
    glDisableClientState(GL_VERTEX_ARRAY);
}

void drawCurves(const CSpatchObj& object, bool isCurrent, int smoothness, const AppSettings& settings)
{
    CurveStrips strips;
    appendCurveStrips(object, isCurrent, smoothness, settings, strips);
    drawCurveStrips(strips, nullptr);
}

void drawPointBatch(const PointBatch& points, float size, const BandChunks* band)
{
    if (points.pointCount() == 0)
        return;
    glDisable(GL_LIGHTING);
    glPointSize(size);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, points.xyz.data());
    glColorPointer(3, GL_UNSIGNED_BYTE, 0, points.rgb.data());
    const size_t count = size_t(points.pointCount());
    if (!band)
        glDrawArrays(GL_POINTS, 0, GLsizei(count));
    else
        forEachTouchingRun(band->rows, band->band, [&](size_t first, size_t end) {
            const size_t from = first * kPointsPerChunk;
            glDrawArrays(GL_POINTS, GLint(from), GLsizei(std::min(count, end * kPointsPerChunk) - from));
        });
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPointSize(1.0f);
}

void drawPoints(const CSpatchObj& object, const AppSettings& settings)
{
    PointBatch points;
    buildPointBatch(object, settings, points);
    drawPointBatch(points, settings.vertexSize, nullptr);
}

}  // namespace gldraw
