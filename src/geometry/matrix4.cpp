#include "geometry/matrix4.h"

#include <cmath>

namespace {
// The single-precision degree conversion the rest of the program relies on.
double toRadians(float degrees)
{
    const float a = 6.2831855f / (360.0f / degrees);
    return static_cast<double>(a);
}
}  // namespace

void Matrix4::setIdentity()
{
    for (int i = 0; i < 16; ++i)
        m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void Matrix4::multiply(const Matrix4& a, const Matrix4& b, Matrix4& r)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[4 * i + k] * b.m[4 * k + j];
            r.m[4 * i + j] = sum;
        }
}

void Matrix4::postMultiply(const Matrix4& t)
{
    Matrix4 result;
    multiply(*this, t, result);
    *this = result;
}

void Matrix4::translate(float tx, float ty, float tz)
{
    Matrix4 t;
    t.m[12] = tx;
    t.m[13] = ty;
    t.m[14] = tz;
    postMultiply(t);
}

void Matrix4::scale(float sx, float sy, float sz)
{
    Matrix4 t;
    t.m[0] = sx;
    t.m[5] = sy;
    t.m[10] = sz;
    postMultiply(t);
}

// A rotation in the plane of axes a and b: T[a][a] = T[b][b] = cos,
// T[a][b] = sin, T[b][a] = -sin.
void Matrix4::rotateInPlane(int a, int b, float degrees)
{
    if (degrees == 0.0f)
        return;  // identity step; also avoids 360 / 0 in the conversion
    const double rad = toRadians(degrees);
    const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    Matrix4 t;
    t.m[4 * a + a] = c;
    t.m[4 * a + b] = s;
    t.m[4 * b + a] = -s;
    t.m[4 * b + b] = c;
    postMultiply(t);
}

void Matrix4::rotateX(float degrees)
{
    rotateInPlane(1, 2, degrees);
}
void Matrix4::rotateY(float degrees)
{
    rotateInPlane(2, 0, degrees);
}
void Matrix4::rotateZ(float degrees)
{
    rotateInPlane(0, 1, degrees);
}
