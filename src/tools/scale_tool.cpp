/*
 * Builds the matrix of one scale step, with one factor for all three axes.
 */
#include "tools/scale_tool.h"

float scaleDragFactor(int dx, int dy)
{
    // An offset of -30 gives 0.7; -150 would give -0.5, which is raised to 0.
    const float f = float(dx + dy) * 0.01f + 1.0f;
    return f < 0.0f ? 0.0f : f;
}

Matrix4 ScaleTool::stepMatrix(const MouseController&, const Vector3& c, int dx, int dy) const
{
    const float f = scaleDragFactor(dx, dy);
    Matrix4 m;
    m.translate(-c.x, -c.y, -c.z);
    m.scale(f, f, f);
    m.translate(c.x, c.y, c.z);
    return m;
}
