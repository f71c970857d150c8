#include "view/camera_drags.h"

#include "geometry/matrix4.h"
#include "scene/view_camera.h"
#include "view/mouse_modes.h"

namespace {

float clampPitch(float p)
{
    if (p > 90.0f)
        return 90.0f;
    if (p < -90.0f)
        return -90.0f;
    return p;
}

// Turns `moving` about `centre`: undo the heading and pitch of `arm`
// (moving - centre), then apply the changed ones.
Vector3 orbit(const Vector3& moving, const Vector3& centre, const Vector3& arm, float dHeading, float dPitch)
{
    const float h = arm.headingDegrees();
    const float p = arm.pitchDegrees();
    const float newPitch = clampPitch(p + dPitch);
    const float newHeading = h + dHeading;
    Matrix4 m;
    m.translate(-centre.x, -centre.y, -centre.z);
    m.rotateY(-h);
    m.rotateX(-p);
    m.rotateX(newPitch);
    m.rotateY(newHeading);
    m.translate(centre.x, centre.y, centre.z);
    return moving.transformed(m);
}

// The small "set a value" drags move by the vertical motion plus a tenth
// of the horizontal one.
float valueStep(int dx, int dyUp)
{
    return float(dyUp) + float(dx) * 0.1f;
}

}  // namespace

bool rotateAroundLookAt(ViewCamera& camera, int dx, int dyUp, float speed)
{
    const Vector3 arm = camera.location - camera.look_at;
    camera.location =
        orbit(camera.location, camera.look_at, arm, float(dx) * 0.1f * speed, float(dyUp) * 0.1f * speed);
    return true;
}

bool turnAroundEye(ViewCamera& camera, int dx, int dyUp, float speed)
{
    // Vertical motion has the opposite sense here: dy = y - last y.
    const Vector3 arm = camera.look_at - camera.location;
    camera.look_at =
        orbit(camera.look_at, camera.location, arm, float(dx) * 0.1f * speed, float(-dyUp) * 0.1f * speed);
    return true;
}

bool panCamera(ViewCamera& camera, int dx, int dyUp, int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    const float d = camera.distance();
    float halfW = 0.0f, halfH = 0.0f;
    camera.viewHalfExtents(d, width, height, halfW, halfH);
    const Vector3 offset(halfW * 2.0f * float(dx) / float(width), halfH * 2.0f * float(dyUp) / float(height),
                         0.0f);
    const Vector3 world = offset.transformed(camera.turnMatrix()) * -1.0f;
    camera.location.add(world);
    camera.look_at.add(world);
    return true;
}

bool zoomCamera(ViewCamera& camera, int dx, int dyUp)
{
    const Vector3 v = camera.location - camera.look_at;
    const float d = v.length();
    const float e = float(dx) * 0.1f + float(dyUp) * 0.5f;
    // The eye never passes the look_at point, nor lands on it: there the
    // line of sight is gone and no later zoom could move the eye back out.
    if (e < 0.0f && -e >= d)
        return false;
    if (d == 0.0f)
        return false;  // no line of sight to move along
    camera.location.add({e * v.x / d, e * v.y / d, e * v.z / d});
    return true;
}

bool changeCameraAngle(ViewCamera& camera, int dx, int dyUp)
{
    float a = camera.angle + valueStep(dx, dyUp);
    if (a > 175.0f)
        a = 175.0f;
    if (a < 1.0f)
        a = 1.0f;
    camera.angle = a;
    return true;
}

bool applyCameraDrag(ViewCamera& camera, int mode, int dx, int dyUp, float speed, int width, int height)
{
    const float step = valueStep(dx, dyUp);
    switch (mode) {
    case MouseMode::Rotate1: return rotateAroundLookAt(camera, dx, dyUp, speed);
    case MouseMode::Rotate2: return turnAroundEye(camera, dx, dyUp, speed);
    case MouseMode::Pan: return panCamera(camera, dx, dyUp, width, height);
    case MouseMode::Zoom: return zoomCamera(camera, dx, dyUp);
    case MouseMode::SetAngle: return changeCameraAngle(camera, dx, dyUp);
    case MouseMode::SetLocationX: camera.location.x += step; return true;
    case MouseMode::SetLocationY: camera.location.y += step; return true;
    case MouseMode::SetLocationZ: camera.location.z += step; return true;
    case MouseMode::SetLookAtX: camera.look_at.x += step; return true;
    case MouseMode::SetLookAtY: camera.look_at.y += step; return true;
    case MouseMode::SetLookAtZ: camera.look_at.z += step; return true;
    default: return false;
    }
}

bool wheelNotch(ViewCamera& camera, int delta)
{
    // 3.5 is what a Zoom drag of 10 pixels right and 5 up would move.
    constexpr float kStep = 3.5f;
    const Vector3 v = camera.location - camera.look_at;
    const float d = v.length();
    if (d == 0.0f)
        return false;  // no direction to move along
    if (delta > 0) {
        camera.location.add(v * (kStep / d));
        return true;
    }
    if (d <= kStep)
        return false;  // as for Zoom: never onto the look_at point
    camera.location.add(v * (-kStep / d));
    return true;
}
