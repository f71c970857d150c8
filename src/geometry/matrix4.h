// Matrix4: 4x4 single-precision matrix, row-major, row vectors on the left
// (p' = [x y z 1] * M). The transform operations post-multiply, so each new
// step applies after everything already in the matrix.
#pragma once

class Matrix4 {
public:
    float m[16];  // element (row r, column c) is m[4 * r + c]

    Matrix4() { setIdentity(); }
    Matrix4(const Matrix4&) = default;
    Matrix4& operator=(const Matrix4&) = default;
    virtual ~Matrix4() = default;

    float at(int row, int col) const { return m[4 * row + col]; }

    void setIdentity();
    void copyFrom(const Matrix4& other) { *this = other; }
    // R = A * B. R must not alias A or B.
    static void multiply(const Matrix4& a, const Matrix4& b, Matrix4& r);

    void translate(float tx, float ty, float tz);
    void scale(float sx, float sy, float sz);
    void rotateX(float degrees);
    void rotateY(float degrees);
    void rotateZ(float degrees);

private:
    void postMultiply(const Matrix4& t);
    void rotateInPlane(int a, int b, float degrees);
};
