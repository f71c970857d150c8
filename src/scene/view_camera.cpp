/*
 * Turns a camera's location, look_at and roll into matrices, visible extents and axis-aligned
 * preset views. Heading, pitch and distance are worked out from the two points at each call, so
 * there is no cached state to refresh after a move. viewMatrix undoes cameraMatrix by applying the
 * negated steps in reverse order, so the two must be changed together.
 */
#include "scene/view_camera.h"

#include "geometry/angles.h"

Matrix4 ViewCamera::viewMatrix() const
{
    Matrix4 m;
    // The move comes first so that the turns act about the camera, not the world origin.
    m.translate(-location.x, -location.y, -location.z);
    m.rotateY(-heading());
    m.rotateX(-pitch());
    m.rotateZ(-roll);
    return m;
}

Matrix4 ViewCamera::turnMatrix() const
{
    Matrix4 m;
    m.rotateZ(roll);
    m.rotateX(pitch());
    m.rotateY(heading());
    return m;
}

Matrix4 ViewCamera::cameraMatrix() const
{
    Matrix4 m = turnMatrix();
    m.translate(location.x, location.y, location.z);
    return m;
}

Vector3 ViewCamera::upVector() const
{
    return Vector3(0, 1, 0).transformed(turnMatrix()).normalized();
}

void ViewCamera::viewHalfExtents(float d, int width, int height, float& halfW, float& halfH) const
{
    const int w = guardedViewSize(width);
    const int h = guardedViewSize(height);
    float a = angle;
    // A horizontal angle becomes a vertical one here: 40 degrees in an 800 x 400 window gives
    // 0.364 / 2 = 0.182, so a is about 20.6 degrees.
    if (fixedAspect == 1)
        a = 2.0f * radiansToDegrees(std::atan(tanHalfAngle(angle) / (float(w) / float(h))));
    // Orthographic size does not vary with depth, so the caller's d gives way to the distance to
    // look_at.
    if (projection == 1)
        d = distance();
    halfH = tanHalfAngle(a) * d;
    halfW = float(w) * halfH / float(h);
}

void ViewCamera::copyPose(const ViewCamera& other)
{
    location = other.location;
    look_at = other.look_at;
    roll = other.roll;
    angle = other.angle;
    projection = other.projection;
}

bool ViewCamera::isTopView() const
{
    // Exact comparison works after setTopView because that copies look_at.x and look_at.z
    // unchanged.
    return projection == 1 && location.x == look_at.x && location.z == look_at.z;
}

bool ViewCamera::isFrontView() const
{
    return projection == 1 && location.x == look_at.x && location.y == look_at.y;
}

bool ViewCamera::isRightView() const
{
    return projection == 1 && location.y == look_at.y && location.z == look_at.z;
}

namespace {

// look_at's coordinate moved by the camera's distance. A camera on its
// look_at point (or so close that the step vanishes in float) is put 10
// units away instead, so a preset never leaves it without a direction.
float presetCoordinate(const ViewCamera& camera, float lookAtCoordinate, float sign)
{
    const float moved = lookAtCoordinate + sign * camera.distance();
    return moved == lookAtCoordinate ? lookAtCoordinate + sign * 10.0f : moved;
}

}  // namespace

void ViewCamera::setTopView()
{
    projection = 1;
    // The distance is taken before set changes location: from (0, 0, -10) looking at the origin,
    // the camera goes to (0, 10, 0).
    location.set(look_at.x, presetCoordinate(*this, look_at.y, 1.0f), look_at.z);
}

void ViewCamera::setFrontView()
{
    projection = 1;
    location.set(look_at.x, look_at.y, presetCoordinate(*this, look_at.z, -1.0f));
}

void ViewCamera::setRightView()
{
    projection = 1;
    location.set(presetCoordinate(*this, look_at.x, 1.0f), look_at.y, look_at.z);
}
