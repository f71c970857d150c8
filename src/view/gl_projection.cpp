#include "view/gl_projection.h"

#include "geometry/angles.h"

namespace {

void toGl(const Vector3& v, double out[3])
{
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

}  // namespace

GlProjectionParams glProjectionParams(const ViewCamera& camera)
{
    GlProjectionParams p;
    p.viewportWidth = camera.viewWidth;
    p.viewportHeight = camera.viewHeight;

    float angle = camera.angle;
    float aspect;
    if (camera.fixedAspect == 1) {
        // The stored angle is horizontal over the render frame; OpenGL wants the vertical one.
        aspect = camera.aspect;
        const float t = tanHalfAngle(angle) / aspect;
        angle = 2.0f * radiansToDegrees(std::atan(t));
    } else {
        aspect = float(guardedViewSize(camera.viewWidth)) / float(guardedViewSize(camera.viewHeight));
    }
    p.aspect = aspect;
    p.fovy = angle;

    p.orthographic = camera.projection == 1 ? 1 : 0;
    if (p.orthographic) {
        float h = tanHalfAngle(angle) * camera.distance();
        // A camera on its look_at point would give an empty box, which OpenGL refuses.
        if (!(h > 1e-6f))
            h = 1e-6f;
        const float w = aspect * h;
        p.left = -w;
        p.right = w;
        p.bottom = -h;
        p.top = h;
    }

    toGl(camera.location, p.eye);
    toGl(camera.look_at, p.centre);
    toGl(camera.upVector(), p.up);
    return p;
}
