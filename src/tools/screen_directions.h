// Screen geometry of the Add Point tool: a pixel turned into a point of the
// camera's space at a given depth, and the angle between two directions on
// the screen as the tool compares them.
#pragma once

#include "geometry/vector3.h"
#include "view/viewport_window.h"

class ViewCamera;

// The point under pixel (x, y) at view depth `depth`, in the camera's
// coordinates, for a window of width x height pixels.
Vector3 pixelToView(const ViewCamera& camera, PixelPoint p, float depth, int width, int height);

// The compass bearing of a screen offset (y downwards) in degrees: 0 up,
// 90 right, 180 down, 270 left. A zero offset points up.
float bearing(int dx, int dy);

// The angle at s between the directions towards q and towards m, 0-180.
float screenAngle(PixelPoint s, PixelPoint q, PixelPoint m);
