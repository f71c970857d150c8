/*
 * Turns a vector into its length, its unit direction, its transformed copy or its direction
 * angles, computing roots and arctangents in double and rounding to float at the end.
 */
#include "geometry/vector3.h"

#include <cmath>

#include "geometry/matrix4.h"

namespace {
constexpr double kPi = 3.1415927;
}

float Vector3::length() const
{
    return static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
}

Vector3 Vector3::normalized() const
{
    // Needs a length above zero, since each component is divided by it.
    const float len = length();
    return {x / len, y / len, z / len};
}

Vector3 Vector3::transformed(const Matrix4& m) const
{
    Vector3 r;
    float out[3];
    // The vector counts as a row with w = 1, so m[12..14] shifts the result; the matrix's fourth
    // column is not read.
    for (int c = 0; c < 3; ++c)
        out[c] = x * m.m[c] + y * m.m[4 + c] + z * m.m[8 + c] + m.m[12 + c];
    r.set(out[0], out[1], out[2]);
    return r;
}

float Vector3::pitchDegrees() const
{
    if (y == 0.0f)
        return 0.0f;
    if (x == 0.0f && z == 0.0f)
        return y > 0.0f ? -90.0f : 90.0f;
    // Upward y gives a negative pitch: (0, 1, 1) yields -45.
    const double horizontal = std::sqrt(double(x) * x + double(z) * z);
    return static_cast<float>(-std::atan(double(y) / horizontal) * 180.0 / kPi);
}

float Vector3::headingDegrees() const
{
    if (x == 0.0f)
        return z >= 0.0f ? 0.0f : 180.0f;
    if (z == 0.0f)
        return x > 0.0f ? 90.0f : 270.0f;
    return static_cast<float>(std::atan2(double(x), double(z)) * 180.0 / kPi);
}
