// The axis cross: red x, green y, blue z, from the origin.
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"

namespace gldraw {

void drawAxisCross(float scale, float lineWidth)
{
    glDisable(GL_LIGHTING);
    glPushMatrix();
    glLineWidth(lineWidth);
    glScalef(scale, scale, scale);
    glBegin(GL_LINES);
    glColor3f(1, 0, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(1, 0, 0);
    glColor3f(0, 1, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 1, 0);
    glColor3f(0, 0, 1);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 0, -1);  // model +z
    glEnd();
    glLineWidth(1.0f);
    glPopMatrix();
}

}  // namespace gldraw
