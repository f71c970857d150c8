// ScaleTool, left mode 303: the selection grows or shrinks about its
// centroid, by 1 % per pixel right or up from the press point; at 100
// pixels left or down it collapses onto the centroid, and never mirrors.
#pragma once

#include "tools/transform_tool.h"

class ScaleTool : public SnapshotTransformTool {
protected:
    Matrix4 stepMatrix(const MouseController& controller, const Vector3& centre, int dx, int dy) const override;
};

// The factor of a scale drag for the offset (dx right, dy up).
float scaleDragFactor(int dx, int dy);
