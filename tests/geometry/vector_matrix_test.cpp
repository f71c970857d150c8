// Vector3 and Matrix4: identity, composition order, rotations entry by
// entry against hand-built values, angles of directions.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "geometry/matrix4.h"
#include "geometry/vector3.h"

namespace {

// Pins down the conventions that users of the matrix and vector code depend on. A point is a row
// vector multiplied from the left, entry (r, c) is stored at 4r + c, and the translation sits in
// row 3. Each translate, scale or rotate is multiplied on at the right, so the operation called
// first acts on the point first. Most expected values are small enough to work out by hand, and
// expectNear compares them within 1e-5.
void expectNear(const Vector3& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

TEST(Matrix4, DefaultIsIdentityAndLeavesPointsAlone)
{
    Matrix4 m;
    // Every fifth entry, 0, 5, 10 and 15, lies on the diagonal of a 4 by 4 matrix.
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

    // Here x = 1 becomes 1 * 2 + 1 = 3, and in the other order below (1 + 1) * 2 = 4. Multiplying
    // on the wrong side would swap the two results.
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
    // A quarter turn about y takes +x to -z and +z to +x; the opposite sign of the angle would
    // flip both.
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
    // Row 3 of the translation is scaled column by column: 1 * 2, 2 * 3, 3 * 4. The product b
    // times a would leave 1, 2, 3 there.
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
    // Heading is measured from +z towards +x, and pitch is negative upwards. Headings are not
    // folded into one range: (-1, 0, 0) gives 270 but (-1, 0, -1) gives -135. Straight up or down
    // has heading 0.
    const AngleCase cases[] = {
        {{0, 0, 1}, 0, 0},      {{0, 0, -1}, 180, 0}, {{1, 0, 0}, 90, 0},  {{-1, 0, 0}, 270, 0},
        {{-1, 0, -1}, -135, 0}, {{0, 1, 0}, 0, -90},  {{0, -1, 0}, 0, 90}, {{1, 1, 0}, 90, -45},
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
    // normalized left v as it was, so the changes in place start from (3, 0, 4): 3 * 2 + 1 = 7 and
    // 4 * 2 + 1 = 9.
    v.scale(2);
    v.add(Vector3(1, 1, 1));
    expectNear(v, 7, 1, 9);
}

static_assert(std::has_virtual_destructor<Vector3>::value, "vertices are deleted through Vector3");
static_assert(std::has_virtual_destructor<Matrix4>::value, "Matrix4 is polymorphic");

// cos and sin of 6.2831855 / (360 / degrees), taken in double.
void expectedTrig(float degrees, float& c, float& s)
{
    // The angle itself is computed in float and only the cosine and sine in double; 30 degrees
    // gives 6.2831855 / 12.
    const float a = 6.2831855f / (360.0f / degrees);
    c = float(std::cos(double(a)));
    s = float(std::sin(double(a)));
}

struct RotationCase {
    const char* name;
    // A pointer to the member function, so that one loop can run all three rotations.
    void (Matrix4::*rotate)(float);
    int cosA, cosB, sinAt, minusSinAt;  // entries 4r + c
};

TEST(Matrix4, RotationsPlaceCosAndSinInTheirEntries)
{
    const RotationCase cases[] = {
        {"rotateX", &Matrix4::rotateX, 5, 10, 6, 9},
        {"rotateY", &Matrix4::rotateY, 0, 10, 8, 2},
        {"rotateZ", &Matrix4::rotateZ, 0, 5, 1, 4},
    };
    float c, s;
    expectedTrig(30, c, s);
    for (const RotationCase& k : cases) {
        SCOPED_TRACE(k.name);
        Matrix4 m;
        (m.*k.rotate)(30);
        // All 16 entries are compared, so a value written to a wrong place shows as well. At 30
        // degrees the sine and cosine differ and neither is zero, so swapping them cannot go
        // unnoticed.
        for (int i = 0; i < 16; ++i) {
            float want = (i % 5 == 0) ? 1.0f : 0.0f;
            if (i == k.cosA || i == k.cosB)
                want = c;
            else if (i == k.sinAt)
                want = s;
            else if (i == k.minusSinAt)
                want = -s;
            EXPECT_FLOAT_EQ(m.m[i], want) << "entry " << i;
        }
    }
}

TEST(Matrix4, RotationsComposeInTheOrderTheyAreApplied)
{
    // The y axis first turns to z and then to x. In the other order the turn about y leaves it
    // alone, and the turn about x takes it to z.
    Matrix4 xThenY;
    xThenY.rotateX(90);
    xThenY.rotateY(90);
    expectNear(Vector3(0, 1, 0).transformed(xThenY), 1, 0, 0);

    Matrix4 yThenX;
    yThenX.rotateY(90);
    yThenX.rotateX(90);
    expectNear(Vector3(0, 1, 0).transformed(yThenX), 0, 0, 1);

    // Translate, then turn about z: the offset turns too.
    Matrix4 moveThenTurn;
    moveThenTurn.translate(1, 0, 0);
    moveThenTurn.rotateZ(90);
    expectNear(Vector3(0, 0, 0).transformed(moveThenTurn), 0, 1, 0);
}

TEST(Matrix4, TransformReadsNoEntryOfColumnThree)
{
    Matrix4 m;
    m.translate(1, 2, 3);
    // Entries 3, 7, 11 and 15 form column 3. A perspective divide would use 7 - 4 + 9 + 0.5 = 12.5
    // here, yet the point is moved by the plain translation.
    m.m[3] = 7;
    m.m[7] = -4;
    m.m[11] = 9;
    m.m[15] = 0.5f;
    expectNear(Vector3(1, 1, 1).transformed(m), 2, 3, 4);
}

TEST(Matrix4, MultiplySumsRowTimesColumn)
{
    Matrix4 a, b, r;
    for (int i = 0; i < 16; ++i) {
        a.m[i] = float(i + 1);
        b.m[i] = float(i + 1);
    }
    Matrix4::multiply(a, b, r);
    EXPECT_FLOAT_EQ(r.at(0, 0), 90);   // 1*1 + 2*5 + 3*9 + 4*13
    EXPECT_FLOAT_EQ(r.at(1, 2), 254);  // 5*3 + 6*7 + 7*11 + 8*15
    EXPECT_FLOAT_EQ(r.at(2, 1), 356);  // 9*2 + 10*6 + 11*10 + 12*14
    EXPECT_FLOAT_EQ(r.at(3, 3), 600);  // 13*4 + 14*8 + 15*12 + 16*16

    Matrix4 copy;
    copy.copyFrom(r);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(copy.m[i], r.m[i]);
    copy.setIdentity();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(copy.m[i], (i % 5 == 0) ? 1.0f : 0.0f);
}

TEST(Vector3, AnglesOffTheAxes)
{
    EXPECT_NEAR(Vector3(1, 0, 1).headingDegrees(), 45, 1e-4f);
    EXPECT_NEAR(Vector3(1, 0, -1).headingDegrees(), 135, 1e-4f);
    EXPECT_NEAR(Vector3(-1, 5, 1).headingDegrees(), -45, 1e-4f);
    EXPECT_NEAR(Vector3(0, 1, 1).pitchDegrees(), -45, 1e-4f);
    EXPECT_NEAR(Vector3(3, -4, 0).pitchDegrees(), float(std::atan(4.0 / 3.0) * 180 / 3.1415927), 1e-4f);
    // A vector without length has no direction, and both angles are exactly 0 rather than not a
    // number.
    EXPECT_EQ(Vector3(0, 0, 0).pitchDegrees(), 0);
    EXPECT_EQ(Vector3(0, 0, 0).headingDegrees(), 0);
    EXPECT_EQ(Vector3(0, -2, 0).pitchDegrees(), 90);
}

TEST(Vector3, SettersAndValueCopies)
{
    Vector3 v;
    v.setX(1);
    v.setY(-2);
    v.setZ(3);
    expectNear(v, 1, -2, 3);
    Vector3 w(9, 9, 9);
    w.assign(v);
    // Clearing v after the assignment shows that w holds its own values.
    v.set(0, 0, 0);
    expectNear(w, 1, -2, 3);
    EXPECT_FLOAT_EQ(w.length(), std::sqrt(14.0f));
    const Vector3 n = Vector3(0, 0, -4).normalized();
    expectNear(n, 0, 0, -1);
}

}  // namespace
