/*
 * Checks the camera's geometry and the projection values derived from it, with no window or OpenGL
 * context. The first tests cover the view matrix, image axes, half extents, pose copying and the
 * top, front and right presets. The later ones feed the same camera type through
 * glProjectionParams, which also negates z for OpenGL. Most expected numbers follow from the
 * default angle of 40 degrees and a camera 10 units from its look_at.
 */
#include "scene/view_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "view/gl_projection.h"

namespace {

// Fields not passed in keep their defaults, which the tests rely on: angle 40, aspect 1.33333 and
// a 10 by 10 view. Projection 0 is perspective and 1 is orthographic.
ViewCamera camera(Vector3 location, Vector3 lookAt, int projection = 0)
{
    ViewCamera c;
    c.location = location;
    c.look_at = lookAt;
    c.projection = projection;
    return c;
}

void expectNear(const Vector3& v, float x, float y, float z, float tolerance = 1e-4f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

TEST(ViewCameraTest, DefaultsAreTheRecordsInitialValues)
{
    ViewCamera c;
    EXPECT_EQ(c.projection, 0);
    EXPECT_EQ(c.angle, 40.0f);
    EXPECT_EQ(c.aspect, 1.33333f);
    EXPECT_EQ(c.fixedAspect, 0);
    EXPECT_TRUE(c.location.sameComponents(Vector3(0, 0, -10)));
    EXPECT_TRUE(c.look_at.sameComponents(Vector3(0, 0, 0)));
}

TEST(ViewCameraTest, ViewMatrixPutsTheLookAtPointStraightAheadAtItsDistance)
{
    // The second camera looks straight down, where the view direction is parallel to the y axis
    // and y cannot serve as the up hint. The last one has no zero component in its offset (2, -5,
    // 1), so swapped axes or signs would show.
    const ViewCamera cams[] = {
        camera({0, 0, -10}, {0, 0, 0}),   camera({0, 10, 0}, {0, 0, 0}), camera({10, 0, 0}, {0, 0, 0}),
        camera({10, 10, -10}, {0, 0, 0}), camera({3, -4, 2}, {1, 1, 1}),
    };
    for (const ViewCamera& c : cams) {
        SCOPED_TRACE(testing::Message() << c.location.x << " " << c.location.y << " " << c.location.z);
        const Vector3 p = c.look_at.transformed(c.viewMatrix());
        // View space looks along +z, so the look_at lands at x = 0, y = 0 and its depth is the
        // distance, for example the square root of 30 for the last camera.
        expectNear(p, 0, 0, c.distance());
        // cameraMatrix undoes viewMatrix.
        const Vector3 q(0.5f, -2, 7);
        const Vector3 back = q.transformed(c.viewMatrix()).transformed(c.cameraMatrix());
        expectNear(back, q.x, q.y, q.z);
    }
}

TEST(ViewCameraTest, ImageAxesPointRightAndUp)
{
    // Front camera: +x right, +y up.
    const ViewCamera front = camera({0, 0, -10}, {0, 0, 0});
    // The depth is 0 - (-10) = 10, while x and y pass through unchanged.
    expectNear(Vector3(1, 2, 0).transformed(front.viewMatrix()), 1, 2, 10);
    // Top camera looking down: the model's +z is the image's up.
    const ViewCamera top = camera({0, 10, 0}, {0, 0, 0});
    expectNear(Vector3(0, 0, 1).transformed(top.viewMatrix()), 0, 1, 10);
    expectNear(top.upVector(), 0, 0, 1);
    expectNear(front.upVector(), 0, 1, 0);
    // Roll turns the image about the view direction.
    ViewCamera rolled = front;
    // Roll is in degrees. At 90 the up vector goes from +y to -x, the left side of the unrolled
    // image.
    rolled.roll = 90;
    expectNear(rolled.upVector(), -1, 0, 0);
    // A point above the origin is above the image centre for camera B.
    const ViewCamera b = camera({10, 10, -10}, {0, 0, 0});
    // Looking down the diagonal shortens the y axis to the square root of 2/3, about 0.82, so 0.5
    // leaves a clear margin.
    EXPECT_GT(Vector3(0, 1, 0).transformed(b.viewMatrix()).y, 0.5f);
    EXPECT_NEAR(b.upVector().length(), 1.0f, 1e-6f);
}

TEST(ViewCameraTest, HalfExtents)
{
    ViewCamera ortho = camera({0, 0, -10}, {0, 0, 0}, 1);
    float halfW = 0, halfH = 0;
    // The 123 must have no effect: the camera's own distance of 10 gives 10 * tan(20) = 3.6397 for
    // the half height, and 400/300 widens it to 4.8530.
    ortho.viewHalfExtents(123.0f, 400, 300, halfW, halfH);  // orthographic: distance replaces d
    EXPECT_NEAR(halfH, 3.6397f, 1e-3f);
    EXPECT_NEAR(halfW, 4.8530f, 1e-3f);

    ViewCamera persp = camera({0, 0, -10}, {0, 0, 0}, 0);
    // In perspective the extents grow with the distance passed in: 2 * tan(20) is about 0.728 high
    // and 0.971 wide.
    persp.viewHalfExtents(2.0f, 400, 300, halfW, halfH);
    EXPECT_NEAR(halfH, 2.0f * std::tan(20.0 * M_PI / 180.0), 1e-5f);
    EXPECT_NEAR(halfW, halfH * 4.0f / 3.0f, 1e-5f);

    // Fixed aspect: the angle is horizontal over the window's own ratio.
    persp.fixedAspect = 1;
    persp.viewHalfExtents(2.0f, 400, 300, halfW, halfH);
    EXPECT_NEAR(halfW, 2.0f * std::tan(20.0 * M_PI / 180.0), 1e-5f);

    // A window of no size yields finite extents.
    ortho.viewHalfExtents(1.0f, 0, 0, halfW, halfH);
    EXPECT_TRUE(std::isfinite(halfW) && std::isfinite(halfH));
}

TEST(ViewCameraTest, CopyPoseTakesOnlyThePose)
{
    // Each value set here differs from a new camera's default, so the checks can tell a copied
    // field from one left alone. Projection, roll and angle belong to the pose; view size and
    // aspect stay with the receiver.
    ViewCamera from = camera({1, 2, 3}, {4, 5, 6}, 1);
    from.roll = 15;
    from.angle = 60;
    from.viewWidth = 640;
    from.viewHeight = 480;
    from.aspect = 2.0f;
    from.fixedAspect = 1;
    ViewCamera to;
    to.copyPose(from);
    EXPECT_TRUE(to.location.sameComponents(from.location));
    EXPECT_TRUE(to.look_at.sameComponents(from.look_at));
    EXPECT_EQ(to.roll, 15.0f);
    EXPECT_EQ(to.angle, 60.0f);
    EXPECT_EQ(to.projection, 1);
    EXPECT_EQ(to.viewWidth, 10);
    EXPECT_EQ(to.viewHeight, 10);
    EXPECT_EQ(to.aspect, 1.33333f);
    EXPECT_EQ(to.fixedAspect, 0);
}

TEST(ViewCameraTest, Presets)
{
    // A preset keeps the distance and the look_at and switches to orthographic. Here the distance
    // is 5, from 3 and 4, so the front view sits at z = -5.
    ViewCamera c = camera({3, 4, 0}, {0, 0, 0}, 0);
    c.setFrontView();
    EXPECT_TRUE(c.location.sameComponents(Vector3(0, 0, -5)));
    EXPECT_EQ(c.projection, 1);
    EXPECT_TRUE(c.isFrontView());

    // With the location on the look_at there is no distance to keep, so the preset falls back to
    // 10.
    c = camera({0, 0, 0}, {0, 0, 0});
    c.setRightView();
    EXPECT_TRUE(c.location.sameComponents(Vector3(10, 0, 0)));
    EXPECT_TRUE(c.isRightView());

    c = camera({1, 2, -2}, {1, 2, 3});
    c.setTopView();
    EXPECT_TRUE(c.location.sameComponents(Vector3(1, 7, 3)));
    EXPECT_TRUE(c.look_at.sameComponents(Vector3(1, 2, 3)));
    EXPECT_TRUE(c.isTopView());

    // A step that vanishes in float still moves the camera off its look_at.
    c = camera({0, 1e8f, 0}, {0, 1e8f, 0.001f});
    c.setTopView();
    EXPECT_FALSE(c.location.sameComponents(c.look_at));
}

TEST(ViewCameraTest, PresetQueriesCompareExactly)
{
    // A preset matches when the projection is orthographic and the location differs from the
    // look_at along one axis only. The compare has no tolerance: an x of 0.0001 is enough to stop
    // being Top.
    struct Case {
        Vector3 location;
        int projection;
        bool top, front, right;
    } cases[] = {
        {{0, 10, 0}, 1, true, false, false},
        {{0, -5, 0}, 1, true, false, false},  // below its look_at still counts as Top
        {{0, 0, -10}, 1, false, true, false},
        {{0, 0, 10}, 1, false, true, false},
        {{10, 0, 0}, 1, false, false, true},
        {{0, 10, 0}, 0, false, false, false},  // perspective never matches
        {{0.0001f, 10, 0}, 1, false, false, false},
        {{10, 10, -10}, 1, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.location.x << " " << k.location.y << " " << k.location.z);
        const ViewCamera c = camera(k.location, {0, 0, 0}, k.projection);
        EXPECT_EQ(c.isTopView(), k.top);
        EXPECT_EQ(c.isFrontView(), k.front);
        EXPECT_EQ(c.isRightView(), k.right);
    }
}

TEST(GlProjectionTest, PerspectiveUsesTheWindowRatio)
{
    ViewCamera c = camera({10, 10, -10}, {0, 0, 0}, 0);
    c.viewWidth = 400;
    c.viewHeight = 300;
    const GlProjectionParams p = glProjectionParams(c);
    EXPECT_EQ(p.orthographic, 0);
    EXPECT_EQ(p.viewportWidth, 400);
    EXPECT_EQ(p.viewportHeight, 300);
    // Without a fixed aspect the camera's angle is used as the vertical angle unchanged.
    EXPECT_FLOAT_EQ(float(p.fovy), 40.0f);
    EXPECT_NEAR(p.aspect, 4.0 / 3.0, 1e-6);
    EXPECT_DOUBLE_EQ(p.zNear, 0.05);
    EXPECT_DOUBLE_EQ(p.zFar, 1000.0);
    // OpenGL gets the model's points with z negated.
    EXPECT_DOUBLE_EQ(p.eye[0], 10);
    EXPECT_DOUBLE_EQ(p.eye[1], 10);
    // The camera's z of -10 arrives as +10; the up vector below has its z negated in the same way,
    // while y keeps its sign.
    EXPECT_DOUBLE_EQ(p.eye[2], 10);
    const Vector3 up = c.upVector();
    EXPECT_DOUBLE_EQ(p.up[2], -double(up.z));
    EXPECT_DOUBLE_EQ(p.up[1], double(up.y));
}

TEST(GlProjectionTest, FixedAspectTurnsTheHorizontalAngleVertical)
{
    ViewCamera c = camera({10, 10, -10}, {0, 0, 0}, 0);
    c.fixedAspect = 1;
    c.viewWidth = 640;
    c.viewHeight = 200;  // the window's ratio plays no part
    const GlProjectionParams p = glProjectionParams(c);
    // Half the angle is atan(tan(20) / 1.33333), about 15.27 degrees, which doubles to about
    // 30.54. The window's ratio of 3.2 would give a much smaller angle.
    EXPECT_NEAR(p.fovy, 30.53, 0.01);
    EXPECT_FLOAT_EQ(float(p.aspect), 1.33333f);
}

TEST(GlProjectionTest, OrthographicBoxShowsThePlaneOfTheLookAtPoint)
{
    ViewCamera c = camera({0, 10, 0}, {0, 0, 0}, 1);
    c.viewWidth = 400;
    c.viewHeight = 300;
    const GlProjectionParams p = glProjectionParams(c);
    EXPECT_EQ(p.orthographic, 1);
    // The box is centred on the view axis, and its half height is the distance of 10 times
    // tan(20).
    EXPECT_NEAR(p.top, 3.6397, 1e-3);
    EXPECT_NEAR(p.bottom, -3.6397, 1e-3);
    EXPECT_NEAR(p.right, 4.8530, 1e-3);
    EXPECT_NEAR(p.left, -4.8530, 1e-3);
    // Top camera: image up is the model's +z, OpenGL's -z.
    EXPECT_NEAR(p.up[2], -1.0, 1e-6);
}

TEST(GlProjectionTest, DegenerateWindowsAndCamerasStayFinite)
{
    // Two degenerate inputs at once: no window area and no distance between camera and look_at.
    // The box must still have a width and a height, because glOrtho rejects equal opposite sides.
    ViewCamera c = camera({0, 0, 0}, {0, 0, 0}, 1);
    c.viewWidth = 0;
    c.viewHeight = 0;
    const GlProjectionParams p = glProjectionParams(c);
    EXPECT_EQ(p.viewportWidth, 0);
    EXPECT_TRUE(std::isfinite(p.aspect) && p.aspect > 0);
    EXPECT_LT(p.left, p.right);
    EXPECT_LT(p.bottom, p.top);
    // In perspective a height of 0 would make the ratio 300/0, so the aspect has to be guarded
    // here too.
    c.projection = 0;
    c.viewHeight = 0;
    c.viewWidth = 300;
    EXPECT_TRUE(std::isfinite(glProjectionParams(c).aspect));
}

}  // namespace
