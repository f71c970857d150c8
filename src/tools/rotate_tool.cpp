/*
 * Builds the matrix of one rotate step: the centroid goes to the origin, the camera's heading,
 * pitch and roll are undone, the turn is made, and both are restored in reverse order.
 */
#include "tools/rotate_tool.h"

#include "scene/view_camera.h"
#include "view/mouse_controller.h"

Matrix4 RotateTool::stepMatrix(const MouseController& controller, const Vector3& c, int dx, int dy) const
{
    const ViewCamera& camera = controller.camera();
    const float h = camera.heading(), p = camera.pitch(), r = camera.roll;
    // Into the camera's frame, turn about its z axis, and back.
    Matrix4 m;
    m.translate(-c.x, -c.y, -c.z);
    m.rotateY(-h);
    m.rotateX(-p);
    m.rotateZ(-r);
    m.rotateZ(float(dx + dy));
    m.rotateZ(r);
    m.rotateX(p);
    m.rotateY(h);
    m.translate(c.x, c.y, c.z);
    return m;
}
