// Vector3: three single-precision floats, the position type of the whole model.
#pragma once

class Matrix4;

class Vector3 {
public:
    // Stored z, y, x; every operation speaks x, y, z.
    float z = 0.0f;
    // The storage order matters only to code that reads the object as raw memory, which must also
    // allow for the virtual destructor's hidden pointer ahead of the floats.
    float y = 0.0f;
    float x = 0.0f;

    Vector3() = default;
    // The initialisers follow the declaration order z, y, x, which is the order in which C++ runs
    // them.
    Vector3(float x_, float y_, float z_) : z(z_), y(y_), x(x_) {}
    Vector3(const Vector3&) = default;
    Vector3& operator=(const Vector3&) = default;
    virtual ~Vector3() = default;

    void set(float x_, float y_, float z_)
    {
        x = x_;
        y = y_;
        z = z_;
    }
    void setX(float v) { x = v; }
    void setY(float v) { y = v; }
    void setZ(float v) { z = v; }
    void assign(const Vector3& o)
    {
        x = o.x;
        y = o.y;
        z = o.z;
    }
    void add(const Vector3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
    }
    void scale(float s)
    {
        x *= s;
        y *= s;
        z *= s;
    }

    float length() const;
    Vector3 normalized() const;
    Vector3 transformed(const Matrix4& m) const;
    float pitchDegrees() const;
    float headingDegrees() const;

    // Exact comparison without tolerance: 0 and -0 count as the same, while a NaN component makes
    // a vector differ even from itself.
    bool sameComponents(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
};

inline Vector3 operator+(const Vector3& a, const Vector3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(const Vector3& a, const Vector3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator*(const Vector3& a, float s)
{
    return {a.x * s, a.y * s, a.z * s};
}
