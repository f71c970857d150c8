// What an editing window hands to OpenGL for one camera: viewport,
// projection and the gluLookAt triple. Worked out here so the GL side only
// makes the calls:
//   glViewport(0, 0, viewportWidth, viewportHeight);
//   perspective: gluPerspective(fovy, aspect, zNear, zFar)
//   orthographic: glOrtho(left, right, bottom, top, zNear, zFar)
//   gluLookAt(eye, centre, up)
#pragma once

#include "scene/view_camera.h"

struct GlProjectionParams {
    int viewportWidth = 0;  // the window's client size, as it is (may be 0)
    int viewportHeight = 0;
    int orthographic = 0;  // 0: gluPerspective, 1: glOrtho
    double fovy = 40.0;    // vertical opening in degrees
    double aspect = 1.0;   // width / height
    double left = -1.0, right = 1.0, bottom = -1.0, top = 1.0;
    double zNear = 0.05;
    double zFar = 1000.0;
    // Already in OpenGL's frame: the model's z negated.
    double eye[3] = {0, 0, 10};
    double centre[3] = {0, 0, 0};
    double up[3] = {0, 1, 0};
};

GlProjectionParams glProjectionParams(const ViewCamera& camera);
