/*
 * Places a picture in drawing space by deriving its orientation from the projection of the window
 * that shows it. A camera is turned to face the picture's plane, its projection gives the screen's
 * right and up, both are snapped to exact axes, and the four corners are laid out from the
 * picture's centre along them.
 */
#include "view/reference_picture_quad.h"

#include <cmath>

#include "scene/reference_picture.h"
#include "view/gl_projection.h"

namespace {

// The camera of a new scene's window that faces the plane.
ViewCamera cameraFacing(PicturePlane plane)
{
    ViewCamera camera;
    camera.look_at.set(0, 0, 0);
    camera.location.set(0, 0, -10);
    if (plane == PicturePlane::XZ)
        camera.setTopView();
    else if (plane == PicturePlane::ZY)
        camera.setRightView();
    else
        camera.setFrontView();
    return camera;
}

// The axis direction nearest to v (one component +-1, the others 0).
void snapToAxis(const double v[3], double out[3])
{
    // A tie keeps the lower index, since only a strictly larger component replaces it; (0.1, -9.9,
    // 0) gives (0, -1, 0).
    int largest = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(v[i]) > std::fabs(v[largest]))
            largest = i;
    for (int i = 0; i < 3; ++i)
        out[i] = 0.0;
    out[largest] = v[largest] < 0 ? -1.0 : 1.0;
}

}  // namespace

PictureQuad referencePictureQuad(const ReferencePicture& picture, float heightOverWidth)
{
    // The screen's right and up in that window, as drawing directions.
    const GlProjectionParams p = glProjectionParams(cameraFacing(picture.plane));
    const double forward[3] = {p.centre[0] - p.eye[0], p.centre[1] - p.eye[1], p.centre[2] - p.eye[2]};
    // Forward cross up: swapping the operands would flip the sign and mirror the picture.
    const double right[3] = {forward[1] * p.up[2] - forward[2] * p.up[1],
                             forward[2] * p.up[0] - forward[0] * p.up[2],
                             forward[0] * p.up[1] - forward[1] * p.up[0]};
    double across[3], up[3];
    snapToAxis(right, across);
    snapToAxis(p.up, up);

    int acrossAxis = 0, upAxis = 1;
    planeAxes(picture.plane, acrossAxis, upAxis);
    float model[3] = {0.0f, 0.0f, 0.0f};
    model[acrossAxis] = picture.centre[0];
    model[upAxis] = picture.centre[1];
    // Only the centre needs its z negated, because across and up are already drawing directions.
    const double centre[3] = {model[0], model[1], -model[2]};

    // A width of 4 with a ratio of 0.5 gives half sizes of 2 and 1.
    const double halfW = picture.width / 2.0;
    const double halfH = halfW * heightOverWidth;
    const double signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    PictureQuad quad;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 3; ++i)
            quad.corner[c][i] = float(centre[i] + signs[c][0] * halfW * across[i] + signs[c][1] * halfH * up[i]);
    return quad;
}
