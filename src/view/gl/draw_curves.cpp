// Curves as line strips and the current object's points.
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
// way, so the pixels are the same.
void drawCurves(const CSpatchObj& object, bool isCurrent, int smoothness, const AppSettings& settings)
{
    CurveStrips strips;
    appendCurveStrips(object, isCurrent, smoothness, settings, strips);
    if (strips.stripCount() == 0)
        return;
    glDisable(GL_LIGHTING);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, strips.xyz.data());
    std::vector<GLuint> segments;
    segments.reserve(strips.xyz.size() / 3 * 2);
    auto drawRun = [&segments](uint32_t colour) {
        if (segments.empty())
            return;
        glColourPacked(colour);
        glDrawElements(GL_LINES, GLsizei(segments.size()), GL_UNSIGNED_INT, segments.data());
        segments.clear();
    };
    for (int i = 0; i < strips.stripCount(); ++i) {
        if (i > 0 && strips.colours[size_t(i)] != strips.colours[size_t(i - 1)])
            drawRun(strips.colours[size_t(i - 1)]);
        const GLuint first = GLuint(strips.first[size_t(i)]);
        const GLuint end = first + GLuint(strips.count[size_t(i)]);
        for (GLuint k = first; k + 1 < end; ++k) {
            segments.push_back(k);
            segments.push_back(k + 1);
        }
    }
    drawRun(strips.colours.back());
    glDisableClientState(GL_VERTEX_ARRAY);
}

void drawPoints(const CSpatchObj& object, const AppSettings& settings)
{
    PointBatch points;
    buildPointBatch(object, settings, points);
    if (points.pointCount() == 0)
        return;
    glDisable(GL_LIGHTING);
    glPointSize(settings.vertexSize);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, points.xyz.data());
    glColorPointer(3, GL_UNSIGNED_BYTE, 0, points.rgb.data());
    glDrawArrays(GL_POINTS, 0, points.pointCount());
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPointSize(1.0f);
}

}  // namespace gldraw
