// Grid planes: dotted lines every spacing, the plane's two axes solid.
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"
#include "view/grid_layers.h"

namespace gldraw {

namespace {

// One per cent farther: far more than the surfaces' offset of a few depth
// steps, too little to let an object visibly below the floor show in front.
constexpr GLfloat kFloorGridDepthScale = 1.01f;

// Takes three floats per vertex and two vertices per line; the caller must have enabled the vertex
// array.
void drawLines(const std::vector<float>& xyz)
{
    if (xyz.empty())
        return;
    glVertexPointer(3, GL_FLOAT, 0, xyz.data());
    glDrawArrays(GL_LINES, 0, GLsizei(xyz.size() / 3));
}

}  // namespace

void drawGridLayers(const std::vector<GridLayer>& layers, bool asBackground)
{
    if (layers.empty())
        return;
    glDisable(GL_LIGHTING);
    if (asBackground) {
        glDepthRange(1.0, 1.0);
        glDepthMask(GL_FALSE);
    } else {
        // The surfaces are pushed back by their polygon offset, a grid line
        // is not: where an object stands on the floor the line behind it
        // would win the depth test near the floor and show through. Moved
        // away from the eye along its own rays the grid keeps every pixel
        // and loses exactly that race.
        GLfloat view[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, view);
        glPushMatrix();
        glLoadIdentity();
        glScalef(kFloorGridDepthScale, kFloorGridDepthScale, kFloorGridDepthScale);
        glMultMatrixf(view);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    GridLines lines;
    for (const GridLayer& layer : layers) {
        buildGridLines(layer, lines);
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(1, 0x3333);
        drawLines(lines.dotted);
        glLineStipple(1, 0xFFFF);
        glDisable(GL_LINE_STIPPLE);
        drawLines(lines.solid);
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    if (!asBackground)
        glPopMatrix();
    glDepthRange(0.0, 1.0);
    glDepthMask(GL_TRUE);
}

}  // namespace gldraw
