// What a mouse transform carries besides its snapshot: the unselected
// vertices that follow the selection (soft selection), the state of a drag
// that snaps to points, and the marks the dragged window draws over its
// image while they are set.
#pragma once

#include <vector>

#include "geometry/vector3.h"
#include "view/viewport_window.h"

class PatchVertex;

struct SoftFollower {
    PatchVertex* vertex = nullptr;
    Vector3 start;
    float weight = 0.0f;  // its share of the change of the selection
};

// A vertex a snapping drag may land on, as the window showed it at the press.
struct SnapTarget {
    PixelPoint pixel;
    float depth = 0.0f;  // camera z: a tie in pixels goes to the nearer one
    Vector3 position;
};

// Client pixels, y down.
struct DragMarks {
    bool circle = false;
    float circleX = 0.0f, circleY = 0.0f, circleRadius = 0.0f;
    bool square = false;
    PixelPoint squareCentre;

    bool any() const { return circle || square; }
};

struct DragAids {
    std::vector<SoftFollower> followers;
    float pixelsPerUnit = 0.0f;  // at the drag's depth, for the radius's circle
    // The dragged vertex that snaps, and where it started.
    PatchVertex* snapVertex = nullptr;
    Vector3 snapStart;
    bool snapTargetsGathered = false;
    std::vector<SnapTarget> snapTargets;
    DragMarks marks;
};
