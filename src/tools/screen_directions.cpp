// Screen geometry of the Add Point tool.
#include "tools/screen_directions.h"

#include <cmath>
#include <cstdlib>

#include "geometry/angles.h"
#include "scene/view_camera.h"

Vector3 pixelToView(const ViewCamera& camera, PixelPoint p, float depth, int width, int height)
{
    float halfW, halfH;
    // Half the visible extent at this depth, divided by half the window in pixels, gives units per
    // pixel: with halfW 4 and width 800, pixel x 600 maps to (600 - 400) * 0.01 = 2.
    camera.viewHalfExtents(depth, width, height, halfW, halfH);
    const int centreX = width / 2;
    const int centreY = height / 2;
    // A window too small to have a centre still maps its one pixel.
    const float scaleX = centreX > 0 ? halfW / float(centreX) : 0.0f;
    const float scaleY = centreY > 0 ? halfH / float(centreY) : 0.0f;
    return {float(p.x - centreX) * scaleX, float(centreY - p.y) * scaleY, depth};
}

float bearing(int dx, int dy)
{
    if (dx == 0)
        return dy <= 0 ? 0.0f : 180.0f;
    if (dy == 0)
        return dx < 0 ? 270.0f : 90.0f;
    // The acute angle from the horizontal, measured on absolute values and then placed by
    // quadrant: dx 3, dy -3 gives 45, so the bearing is 90 - 45 = 45.
    const float t = radiansToDegrees(std::atan2(float(std::abs(dy)), float(std::abs(dx))));
    if (dx > 0)
        return dy < 0 ? 90.0f - t : 90.0f + t;
    return dy > 0 ? 270.0f - t : 270.0f + t;
}

float screenAngle(PixelPoint s, PixelPoint q, PixelPoint m)
{
    // Bearings 350 and 10 differ by 340, which folds to 20.
    const float d = std::fabs(bearing(q.x - s.x, q.y - s.y) - bearing(m.x - s.x, m.y - s.y));
    return d > 180.0f ? 360.0f - d : d;
}
