// The projection of an object's vertices into one window, for picking.
#include "view/vertex_projection.h"

#include <algorithm>
#include <cmath>

#include "geometry/angles.h"
#include "model/spatch_obj.h"
#include "scene/view_camera.h"

namespace {

constexpr int kBehindCamera = -10;

// Pixel offsets are truncated towards zero; far-off points are held at a
// distance an int can carry.
int pixelOffset(float v)
{
    return int(std::trunc(std::clamp(v, -1.0e9f, 1.0e9f)));
}

}  // namespace

void computeViewPositions(CSpatchObj& object, const ViewCamera& camera)
{
    const Matrix4 view = camera.viewMatrix();
    for (auto& v : object.vertices)
        v->viewPosition = v->transformed(view);
}

void computeScreenPositions(CSpatchObj& object, const ViewCamera& camera, float nearDistance)
{
    computeViewPositions(object, camera);

    const int w = guardedViewSize(camera.viewWidth);
    const int h = guardedViewSize(camera.viewHeight);
    const bool perspective = camera.projection == 0;
    const float d = perspective ? nearDistance : camera.distance();
    float halfW, halfH;
    if (camera.fixedAspect == 1) {
        halfW = tanHalfAngle(camera.angle) * d;
        halfH = halfW * float(h) / float(w);
    } else {
        halfH = tanHalfAngle(camera.angle) * d;
        halfW = float(w) * halfH / float(h);
    }
    // A view that shows no area (a camera on its look_at point, a zero
    // angle) has nothing on screen to pick.
    const bool showsArea = halfW > 0.0f && halfH > 0.0f;

    for (auto& v : object.vertices) {
        const Vector3& p = v->viewPosition;
        if (!showsArea || !(p.z >= nearDistance) || std::isnan(p.x) || std::isnan(p.y)) {
            v->screenX = kBehindCamera;
            v->screenY = kBehindCamera;
            continue;
        }
        const float x = perspective ? nearDistance * p.x / p.z : p.x;
        const float y = perspective ? nearDistance * p.y / p.z : p.y;
        v->screenX = w / 2 + pixelOffset(float(w) * x / 2.0f / halfW);
        v->screenY = h / 2 - pixelOffset(float(h) * y / 2.0f / halfH);
    }
}
