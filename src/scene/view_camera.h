// ViewCamera: the camera of one editing window or memo slot.
#pragma once

#include "geometry/matrix4.h"
#include "geometry/vector3.h"

// A window of zero width or height still projects as if it were one pixel.
inline int guardedViewSize(int pixels)
{
    return pixels > 0 ? pixels : 1;
}

class ViewCamera {
public:
    int projection = 0;  // 0 perspective, 1 orthographic
    float roll = 0.0f;
    float angle = 40.0f;  // vertical; horizontal when fixedAspect is 1
    int viewWidth = 10;
    int viewHeight = 10;
    float aspect = 1.33333f;
    int fixedAspect = 0;
    Vector3 look_at{0, 0, 0};
    Vector3 location{0, 0, -10};

    virtual ~ViewCamera() = default;

    Vector3 viewDirection() const { return look_at - location; }
    float heading() const { return viewDirection().headingDegrees(); }
    float pitch() const { return viewDirection().pitchDegrees(); }
    float distance() const { return (location - look_at).length(); }

    Matrix4 viewMatrix() const;    // world to camera
    Matrix4 cameraMatrix() const;  // camera to world
    // Camera to world without the move (roll, then pitch, then heading):
    // turns offsets seen in the window into world offsets.
    Matrix4 turnMatrix() const;
    Vector3 upVector() const;
    void viewHalfExtents(float d, int width, int height, float& halfW, float& halfH) const;
    void copyPose(const ViewCamera& other);

    bool isTopView() const;
    bool isFrontView() const;
    bool isRightView() const;
    void setTopView();
    void setFrontView();
    void setRightView();
};
