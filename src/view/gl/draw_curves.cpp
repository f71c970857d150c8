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
void drawCurveStrips(const CurveStrips& strips)
{
    if (strips.stripCount() == 0)
        return;
    std::vector<uint32_t> indices, stripStart;
    lineSegmentIndices(strips, indices, stripStart);
    glDisable(GL_LIGHTING);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, strips.xyz.data());
    forEachColourRun(strips, 0, size_t(strips.stripCount()), [&](size_t first, size_t end, uint32_t colour) {
        if (stripStart[end] == stripStart[first])
            return;
        glColourPacked(colour);
        glDrawElements(GL_LINES, GLsizei(stripStart[end] - stripStart[first]), GL_UNSIGNED_INT,
                       indices.data() + stripStart[first]);
    });
    glDisableClientState(GL_VERTEX_ARRAY);
}

void drawCurves(const CSpatchObj& object, bool isCurrent, int smoothness, const AppSettings& settings)
{
    CurveStrips strips;
    appendCurveStrips(object, isCurrent, smoothness, settings, strips);
    drawCurveStrips(strips);
}

void drawPointBatch(const PointBatch& points, float size)
{
    if (points.pointCount() == 0)
        return;
    glDisable(GL_LIGHTING);
    glPointSize(size);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, points.xyz.data());
    glColorPointer(3, GL_UNSIGNED_BYTE, 0, points.rgb.data());
    glDrawArrays(GL_POINTS, 0, GLsizei(points.pointCount()));
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPointSize(1.0f);
}

void drawPoints(const CSpatchObj& object, const AppSettings& settings)
{
    PointBatch points;
    buildPointBatch(object, settings, points);
    drawPointBatch(points, settings.vertexSize);
}

}  // namespace gldraw
