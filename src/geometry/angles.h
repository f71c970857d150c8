// Angle helpers of the cameras and the writers: degrees everywhere in the
// interfaces, converted with the program's single-precision pi.
#pragma once

#include <cmath>

constexpr float kCameraPi = 3.1415927f;

inline float degreesToRadians(float degrees)
{
    return degrees * kCameraPi / 180.0f;
}
inline float radiansToDegrees(float radians)
{
    return radians * 180.0f / kCameraPi;
}

// tan of half an opening angle given in degrees.
inline float tanHalfAngle(float degrees)
{
    return std::tan(degreesToRadians(degrees / 2.0f));
}
