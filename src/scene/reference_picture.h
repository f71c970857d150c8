// ReferencePicture: a drawing the user models over, set per editing window.
// It lies in one of the model's axis planes, centred at a point of that
// plane and as wide as the user says (its height follows the picture's own
// aspect). The scene file keeps it; undo takes its changes back.
#pragma once

#include <array>
#include <string>

#include "settings/app_settings.h"

class ViewCamera;

// The plane a picture lies in, named by the model axes that run across it
// (first) and up it (second) in the window that shows it face on: Front
// shows XY, Top shows XZ, Right shows ZY.
enum class PicturePlane { XY, XZ, ZY };

struct ReferencePicture {
    static constexpr float kWidthMin = 0.001f;
    static constexpr float kWidthMax = 100000.0f;
    static constexpr float kCentreLimit = 100000.0f;

    std::string path;  // the picture file; empty: the window has none
    PicturePlane plane = PicturePlane::XY;
    float centre[2] = {0.0f, 0.0f};  // model coordinates along the plane's two axes
    float width = 10.0f;             // world units
    int opacity = 50;                // percent, 0 to 100
    bool alsoInPerspective = false;

    bool present() const { return !path.empty(); }
    bool operator==(const ReferencePicture& o) const;
    bool operator!=(const ReferencePicture& o) const { return !(*this == o); }
};

using ReferencePictures = std::array<ReferencePicture, kWindowCount>;

// The plane facing a camera most squarely (the plane across its view
// direction's largest component).
PicturePlane planeFacing(const ViewCamera& camera);

// A window's first picture: in the plane its camera faces, centred on the
// origin, at the default width and opacity.
ReferencePicture newPictureFacing(const ViewCamera& camera);

// "xy", "xz", "zy", as the scene file writes them; false for another text.
const char* planeName(PicturePlane plane);
bool planeFromName(const std::string& name, PicturePlane& plane);

// The model axes (0 x, 1 y, 2 z) along and up the plane.
void planeAxes(PicturePlane plane, int& across, int& up);

// Whether a window with this camera draws its picture: every orthographic
// view does, a perspective one only when asked to.
bool pictureShownIn(const ReferencePicture& picture, const ViewCamera& camera);
