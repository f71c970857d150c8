#include <gtest/gtest.h>

#include "geometry/matrix4.h"
#include "geometry/vector3.h"

namespace {

void expectNear(const Vector3& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

TEST(Matrix4, DefaultIsIdentityAndLeavesPointsAlone)
{
    Matrix4 m;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m.m[i], (i % 5 == 0) ? 1.0f : 0.0f);
    expectNear(Vector3(1.5f, -2, 3).transformed(m), 1.5f, -2, 3);
    expectNear(Vector3(), 0, 0, 0);
}

TEST(Matrix4, TransformsPostMultiplyInOrder)
{
    Matrix4 t;
    t.translate(1, 2, 3);
    expectNear(Vector3(0, 0, 0).transformed(t), 1, 2, 3);

    Matrix4 scaleThenMove;
    scaleThenMove.scale(2, 2, 2);
    scaleThenMove.translate(1, 0, 0);
    expectNear(Vector3(1, 0, 0).transformed(scaleThenMove), 3, 0, 0);

    Matrix4 moveThenScale;
    moveThenScale.translate(1, 0, 0);
    moveThenScale.scale(2, 2, 2);
    expectNear(Vector3(1, 0, 0).transformed(moveThenScale), 4, 0, 0);
}

TEST(Matrix4, RotationsFollowRowVectorConvention)
{
    Matrix4 y;
    y.rotateY(90);
    expectNear(Vector3(1, 0, 0).transformed(y), 0, 0, -1);
    expectNear(Vector3(0, 0, 1).transformed(y), 1, 0, 0);

    Matrix4 x;
    x.rotateX(90);
    expectNear(Vector3(0, 1, 0).transformed(x), 0, 0, 1);

    Matrix4 z;
    z.rotateZ(90);
    expectNear(Vector3(1, 0, 0).transformed(z), 0, 1, 0);
}

TEST(Matrix4, MultiplyIsRowByColumn)
{
    Matrix4 a, b, r;
    a.translate(1, 2, 3);
    b.scale(2, 3, 4);
    Matrix4::multiply(a, b, r);
    EXPECT_FLOAT_EQ(r.at(3, 0), 2);
    EXPECT_FLOAT_EQ(r.at(3, 1), 6);
    EXPECT_FLOAT_EQ(r.at(3, 2), 12);
}

struct AngleCase {
    Vector3 v;
    float heading;
    float pitch;
};

TEST(Vector3, HeadingAndPitchOfDirections)
{
    const AngleCase cases[] = {
        {{0, 0, 1}, 0, 0},     {{0, 0, -1}, 180, 0},  {{1, 0, 0}, 90, 0},
        {{-1, 0, 0}, 270, 0},  {{-1, 0, -1}, -135, 0}, {{0, 1, 0}, 0, -90},
        {{0, -1, 0}, 0, 90},   {{1, 1, 0}, 90, -45},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.v.headingDegrees(), c.heading, 1e-4f) << c.v.x << "," << c.v.y << "," << c.v.z;
        EXPECT_NEAR(c.v.pitchDegrees(), c.pitch, 1e-4f) << c.v.x << "," << c.v.y << "," << c.v.z;
    }
}

TEST(Vector3, LengthAndNormalized)
{
    Vector3 v(3, 0, 4);
    EXPECT_FLOAT_EQ(v.length(), 5);
    expectNear(v.normalized(), 0.6f, 0, 0.8f);
    v.scale(2);
    v.add(Vector3(1, 1, 1));
    expectNear(v, 7, 1, 9);
}

}  // namespace
