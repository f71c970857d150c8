// Window camera and orientation indicator.
#include "scene/view_camera.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"
#include "view/gl_projection.h"

namespace gldraw {

// Leaves the modelview matrix selected and holding just the camera, so model transforms can follow
// directly.
void applyCamera(const ViewCamera& camera, float pixelRatio)
{
    const GlProjectionParams p = glProjectionParams(camera);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, GLsizei(float(p.viewportWidth) * pixelRatio), GLsizei(float(p.viewportHeight) * pixelRatio));
    if (p.orthographic)
        glOrtho(p.left, p.right, p.bottom, p.top, p.zNear, p.zFar);
    else
        gluPerspective(p.fovy, p.aspect, p.zNear, p.zFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(p.eye[0], p.eye[1], p.eye[2], p.centre[0], p.centre[1], p.centre[2], p.up[0], p.up[1], p.up[2]);
}

// Replaces the viewport and both matrices without restoring them, so applyCamera must run again
// before more of the scene is drawn.
void drawOrientationIndicator(const ViewCamera& camera, float pixelRatio)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // At a ratio of 1.5 the side is 45 pixels and the margin 7, the fraction being cut off.
    const GLsizei side = GLsizei(30.0f * pixelRatio), margin = GLsizei(5.0f * pixelRatio);
    glViewport(margin, margin, side, side);
    glOrtho(-1, 1, -1, 1, kNearPlane, kFarPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 2, 0, 0, 0, 0, 1, 0);
    // The rotation issued last acts on the axes first: heading, then pitch, then roll.
    glRotatef(camera.roll, 0, 0, 1);
    glRotatef(camera.pitch(), 1, 0, 0);
    glRotatef(camera.heading(), 0, 1, 0);
    drawAxisCross(1.0f, 1.0f);
}

}  // namespace gldraw
