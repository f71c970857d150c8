/*
 * Picks the model plane a window's reference picture lies in, translates that plane to and from
 * its name and axis numbers, and decides whether the window draws the picture. A new picture takes
 * its plane from the camera's view direction; XY is what the plane lookups fall back to.
 */
#include "scene/reference_picture.h"

#include <cmath>

#include "scene/view_camera.h"

bool ReferencePicture::operator==(const ReferencePicture& o) const
{
    return path == o.path && plane == o.plane && centre[0] == o.centre[0] && centre[1] == o.centre[1] &&
           width == o.width && opacity == o.opacity && alsoInPerspective == o.alsoInPerspective;
}

PicturePlane planeFacing(const ViewCamera& camera)
{
    const Vector3 d = camera.viewDirection();
    const float ax = std::fabs(d.x), ay = std::fabs(d.y), az = std::fabs(d.z);
    // Ties go to XZ first, then to XY: a direction of (0, -10, 10) gives XZ, and (3, 1, 3) gives
    // XY.
    if (ay >= ax && ay >= az)
        return PicturePlane::XZ;
    return ax > az ? PicturePlane::ZY : PicturePlane::XY;
}

ReferencePicture newPictureFacing(const ViewCamera& camera)
{
    ReferencePicture picture;
    picture.plane = planeFacing(camera);
    return picture;
}

const char* planeName(PicturePlane plane)
{
    switch (plane) {
    case PicturePlane::XZ: return "xz";
    case PicturePlane::ZY: return "zy";
    case PicturePlane::XY: break;
    }
    return "xy";
}

bool planeFromName(const std::string& name, PicturePlane& plane)
{
    // Comparing against planeName keeps reading and writing in step; an unknown name leaves
    // `plane` untouched.
    for (PicturePlane p : {PicturePlane::XY, PicturePlane::XZ, PicturePlane::ZY})
        if (name == planeName(p)) {
            plane = p;
            return true;
        }
    return false;
}

void planeAxes(PicturePlane plane, int& across, int& up)
{
    switch (plane) {
    case PicturePlane::XZ:
        across = 0;
        up = 2;
        return;
    case PicturePlane::ZY:
        across = 2;
        up = 1;
        return;
    case PicturePlane::XY: break;
    }
    across = 0;
    up = 1;
}

bool pictureShownIn(const ReferencePicture& picture, const ViewCamera& camera)
{
    return picture.present() && (camera.projection == 1 || picture.alsoInPerspective);
}
