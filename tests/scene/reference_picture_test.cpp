/*
 * Checks how a reference picture gets its plane from the camera, how plane names are read back,
 * and when a window shows the picture. The cameras look at the origin, so the location alone gives
 * the viewing direction. A new picture has no file yet and counts as not present until its path is
 * set.
 */
#include <gtest/gtest.h>

#include "scene/reference_picture.h"
#include "scene/view_camera.h"

namespace {

ViewCamera cameraAt(float x, float y, float z, int projection = 1)
{
    ViewCamera c;
    c.look_at.set(0, 0, 0);
    c.location.set(x, y, z);
    c.projection = projection;
    return c;
}

TEST(ReferencePicture, ANewPictureLiesInThePlaneItsWindowFaces)
{
    // The largest component of the location, sign ignored, decides the plane: (3, 9, -4) is led by
    // y and gives XZ, (6, 2, -8) by z and gives XY, (9, 2, 8) by x and gives ZY.
    struct Case {
        Vector3 location;
        PicturePlane plane;
    } cases[] = {
        {{0, 10, 0}, PicturePlane::XZ},                                   // Top
        {{0, -10, 0}, PicturePlane::XZ},                                  // from below
        {{0, 0, -10}, PicturePlane::XY},                                  // Front
        {{10, 0, 0}, PicturePlane::ZY},                                   // Right
        {{-10, 0, 0}, PicturePlane::ZY}, {{3, 9, -4}, PicturePlane::XZ},  // turned, but mostly from above
        {{6, 2, -8}, PicturePlane::XY},  {{9, 2, 8}, PicturePlane::ZY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.location.x << " " << c.location.y << " " << c.location.z);
        const ReferencePicture p = newPictureFacing(cameraAt(c.location.x, c.location.y, c.location.z));
        EXPECT_EQ(p.plane, c.plane);
        EXPECT_FALSE(p.present());
        EXPECT_EQ(p.opacity, 50);
    }
}

TEST(ReferencePicture, PlaneNamesReadBackAndOthersAreRefused)
{
    for (PicturePlane plane : {PicturePlane::XY, PicturePlane::XZ, PicturePlane::ZY}) {
        // Starts on a different plane, so a call that returns true without writing its result is
        // caught.
        PicturePlane back = plane == PicturePlane::XY ? PicturePlane::ZY : PicturePlane::XY;
        ASSERT_TRUE(planeFromName(planeName(plane), back));
        EXPECT_EQ(back, plane);
    }
    PicturePlane untouched = PicturePlane::XZ;
    // Names are case-sensitive, and a refused one must leave the output as it was.
    for (const char* bad : {"", "yx", "XY", "xyz"})
        EXPECT_FALSE(planeFromName(bad, untouched)) << bad;
    EXPECT_EQ(untouched, PicturePlane::XZ);
}

TEST(ReferencePicture, PerspectiveWindowsShowItOnlyWhenAsked)
{
    ReferencePicture p;
    EXPECT_FALSE(pictureShownIn(p, cameraAt(0, 10, 0, 1)));  // no file: nothing to show
    p.path = "/pictures/vase.png";
    EXPECT_TRUE(pictureShownIn(p, cameraAt(0, 10, 0, 1)));
    EXPECT_FALSE(pictureShownIn(p, cameraAt(10, 10, -10, 0)));
    p.alsoInPerspective = true;
    EXPECT_TRUE(pictureShownIn(p, cameraAt(10, 10, -10, 0)));
}

}  // namespace
