// RotateTool, left mode 304: the selection turns about the axis through
// its centroid along the window's line of sight, one degree per pixel
// right or up from the press point (counterclockwise as seen).
#pragma once

#include "tools/transform_tool.h"

class RotateTool : public SnapshotTransformTool {
protected:
    Matrix4 stepMatrix(const MouseController& controller, const Vector3& centre, int dx, int dy) const override;
};
