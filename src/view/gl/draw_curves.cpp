// Curves as line strips and the current object's points.
#include "model/spatch_obj.h"
#include "settings/app_settings.h"
#include "view/draw_batches.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"

namespace gldraw {

void drawCurves(const CSpatchObj& object, bool isCurrent, int smoothness, const AppSettings& settings)
{
    CurveStrips strips;
    appendCurveStrips(object, isCurrent, smoothness, settings, strips);
    if (strips.stripCount() == 0)
        return;
    glDisable(GL_LIGHTING);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, strips.xyz.data());
    uint32_t colour = strips.colours[0] + 1;  // differs: forces the first glColor
    for (int i = 0; i < strips.stripCount(); ++i) {
        if (strips.colours[size_t(i)] != colour) {
            colour = strips.colours[size_t(i)];
            glColourPacked(colour);
        }
        glDrawArrays(GL_LINE_STRIP, strips.first[size_t(i)], strips.count[size_t(i)]);
    }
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
