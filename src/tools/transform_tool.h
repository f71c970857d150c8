// SnapshotTransformTool: the common frame of the scale and rotate drags
// (left modes 303 and 304). They act only on an existing selection of two
// or more vertices: the press takes the snapshot, each step maps the start
// positions through the matrix of the tool and keeps the coordinates the
// axis switches freeze (soft selection's followers take their share), the release updates tangents and repaints
// all four windows.
#pragma once

#include "geometry/matrix4.h"
#include "geometry/vector3.h"
#include "view/viewport_tool.h"

class SnapshotTransformTool : public ViewportTool {
public:
    void press(MouseController& controller, PixelPoint p) override;
    void drag(MouseController& controller, PixelPoint p) override;
    void release(MouseController& controller, PixelPoint p) override;
    bool wheelDuringDrag(MouseController& controller, int notches) override;

protected:
    // The map of one step about the snapshot's centroid `centre`, for the
    // mouse offset (dx right, dy up) from the press point.
    virtual Matrix4 stepMatrix(const MouseController& controller, const Vector3& centre, int dx, int dy) const = 0;
};
