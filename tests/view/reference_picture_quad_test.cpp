#include <gtest/gtest.h>

#include "model/spatch_obj.h"
#include "scene/reference_picture.h"
#include "scene/view_camera.h"
#include "view/reference_picture_quad.h"
#include "view/vertex_projection.h"

namespace {

struct Corner {
    int x, y;
};

// The window pixels of the quad's corners in a new scene's window that
// faces the plane (drawing coordinates back to the model's by negating z).
std::vector<Corner> cornersOnScreen(const PictureQuad& quad, PicturePlane plane)
{
    ViewCamera camera;
    camera.look_at.set(0, 0, 0);
    camera.viewWidth = 400;
    camera.viewHeight = 400;
    if (plane == PicturePlane::XZ)
        camera.location.set(0, 10, 0);
    else if (plane == PicturePlane::ZY)
        camera.location.set(10, 0, 0);
    else
        camera.location.set(0, 0, -10);
    camera.projection = 1;
    CSpatchObj object;
    for (const auto& c : quad.corner)
        object.addVertex(c[0], c[1], -c[2]);
    computeScreenPositions(object, camera);
    std::vector<Corner> out;
    for (const auto& v : object.vertices)
        out.push_back({v->screenX, v->screenY});
    return out;
}

TEST(ReferencePictureQuad, EachPlaneShowsThePictureUprightAndUnmirroredInTheWindowFacingIt)
{
    for (PicturePlane plane : {PicturePlane::XY, PicturePlane::XZ, PicturePlane::ZY}) {
        SCOPED_TRACE(planeName(plane));
        ReferencePicture p;
        p.plane = plane;
        p.width = 4;
        const std::vector<Corner> c = cornersOnScreen(referencePictureQuad(p, 0.5f), plane);
        ASSERT_EQ(c.size(), 4u);
        // Bottom left, bottom right, top right, top left; window y runs down.
        EXPECT_LT(c[0].x, c[1].x);
        EXPECT_EQ(c[0].y, c[1].y);
        EXPECT_GT(c[1].y, c[2].y);
        EXPECT_EQ(c[1].x, c[2].x);
        EXPECT_EQ(c[3].x, c[0].x);
        // Twice as wide as high, as the picture's aspect says.
        EXPECT_NEAR(double(c[1].x - c[0].x), 2.0 * double(c[1].y - c[2].y), 2.0);
        // Centred on the origin, which lands in the window's middle.
        EXPECT_NEAR((c[0].x + c[1].x) / 2.0, 200.0, 1.0);
        EXPECT_NEAR((c[1].y + c[2].y) / 2.0, 200.0, 1.0);
    }
}

TEST(ReferencePictureQuad, TheCentreIsGivenInModelCoordinatesOfThePlanesAxes)
{
    struct Case {
        PicturePlane plane;
        float across, up;
        float x, y, z;  // the model point the centre stands for
    } cases[] = {
        {PicturePlane::XY, 1.5f, -2.0f, 1.5f, -2.0f, 0.0f},
        {PicturePlane::XZ, 1.5f, -2.0f, 1.5f, 0.0f, -2.0f},
        {PicturePlane::ZY, 1.5f, -2.0f, 0.0f, -2.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(planeName(c.plane));
        ReferencePicture p;
        p.plane = c.plane;
        p.centre[0] = c.across;
        p.centre[1] = c.up;
        const PictureQuad q = referencePictureQuad(p, 1.0f);
        // The middle of the diagonal, back in model coordinates.
        EXPECT_FLOAT_EQ((q.corner[0][0] + q.corner[2][0]) / 2, c.x);
        EXPECT_FLOAT_EQ((q.corner[0][1] + q.corner[2][1]) / 2, c.y);
        EXPECT_FLOAT_EQ(-(q.corner[0][2] + q.corner[2][2]) / 2, c.z);
    }
}

}  // namespace
