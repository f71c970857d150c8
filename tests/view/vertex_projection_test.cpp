#include <gtest/gtest.h>

#include "model/spatch_obj.h"
#include "scene/view_camera.h"
#include "view/vertex_projection.h"

namespace {

struct Projection : ::testing::Test {
    CSpatchObj obj;
    ViewCamera cam;

    void SetUp() override
    {
        cam.location.set(0, 0, -10);
        cam.look_at.set(0, 0, 0);
        cam.viewWidth = 400;
        cam.viewHeight = 300;
    }

    PatchVertex* project(float x, float y, float z, float nearDistance = 0.05f)
    {
        obj.clearVertices();
        PatchVertex* v = obj.addVertex(x, y, z);
        computeScreenPositions(obj, cam, nearDistance);
        return v;
    }
};

TEST_F(Projection, ViewPositionsAreCameraCoordinates)
{
    PatchVertex* a = obj.addVertex(1, 2, 3);
    computeViewPositions(obj, cam);
    EXPECT_NEAR(a->viewPosition.x, 1, 1e-5);
    EXPECT_NEAR(a->viewPosition.y, 2, 1e-5);
    EXPECT_NEAR(a->viewPosition.z, 13, 1e-5);
}

TEST_F(Projection, KnownPointsInBothProjections)
{
    struct Case {
        int projection;
        Vector3 point;
        int x, y;
    } cases[] = {
        // Orthographic at distance 10: half extents 4.853 x 3.640.
        {1, {1, 1, 0}, 241, 109},
        {1, {1, 1, -5}, 241, 109},   // depth does not matter
        {1, {-1, -1, 0}, 159, 191},  // truncation towards zero, not down
        {1, {0, 0, 0}, 200, 150},
        // Perspective: a point in the look_at plane lands where the orthographic one does.
        {0, {1, 1, 0}, 241, 109},
        {0, {1, 1, -5}, 282, 68},  // twice as close, twice as far from the centre
        {0, {-1, -1, -5}, 118, 232},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.projection << ": " << c.point.x << " " << c.point.y << " " << c.point.z);
        cam.projection = c.projection;
        PatchVertex* v = project(c.point.x, c.point.y, c.point.z);
        EXPECT_EQ(v->screenX, c.x);
        EXPECT_EQ(v->screenY, c.y);
    }
}

TEST_F(Projection, FixedAspectMeasuresTheAngleAcross)
{
    cam.projection = 1;
    cam.fixedAspect = 1;
    // halfW = tan 20 * 10 = 3.640, so x = 200 + trunc(400 / 2 / 3.640) = 254.
    PatchVertex* v = project(1, 1, 0);
    EXPECT_EQ(v->screenX, 254);
    EXPECT_EQ(v->screenY, 150 - 54);
}

TEST_F(Projection, BehindTheCameraIsMinusTen)
{
    for (int projection : {0, 1}) {
        SCOPED_TRACE(projection);
        cam.projection = projection;
        PatchVertex* behind = project(0, 0, -20);
        EXPECT_EQ(behind->screenX, -10);
        EXPECT_EQ(behind->screenY, -10);
        PatchVertex* tooNear = project(0, 0, -9.96f);  // depth 0.04
        EXPECT_EQ(tooNear->screenX, -10);
        PatchVertex* nearByDocument = project(0, 0, -9.5f, 1.0f);  // depth 0.5 with near 1.0
        EXPECT_EQ(nearByDocument->screenY, -10);
        PatchVertex* inFront = project(0, 0, -9.5f);
        EXPECT_EQ(inFront->screenX, 200);
    }
}

TEST_F(Projection, DegenerateViewsGiveNoPickablePoint)
{
    // A point just in front of the near plane, far off-axis, stays in int range.
    cam.projection = 0;
    PatchVertex* v = project(1e30f, -1e30f, -9.95f);
    EXPECT_GT(v->screenX, 200);
    EXPECT_GT(v->screenY, 150);

    // Zero-sized window.
    cam.viewWidth = 0;
    cam.viewHeight = 0;
    v = project(0, 0, 0);
    EXPECT_EQ(v->screenX, 0);
    EXPECT_EQ(v->screenY, 0);

    // Orthographic camera on its look_at point shows no area.
    cam.viewWidth = 400;
    cam.viewHeight = 300;
    cam.projection = 1;
    cam.location.set(0, 0, 0);
    v = project(0, 0, 1);
    EXPECT_EQ(v->screenX, -10);
    EXPECT_EQ(v->screenY, -10);
}

}  // namespace
