/*
 * Maps an axis to the document's own field by reference, so a toggle changes the document
 * directly: any nonzero value becomes 0, and 0 becomes 1.
 */
#include "tools/axis_switches.h"

#include "document/quon_doc.h"

int& axisLock(CQuonDoc& doc, Axis axis)
{
    switch (axis) {
    case Axis::X: return doc.axisLockX;
    case Axis::Y: return doc.axisLockY;
    case Axis::Z: break;
    }
    return doc.axisLockZ;
}

void toggleAxisLock(CQuonDoc& doc, Axis axis)
{
    int& lock = axisLock(doc, axis);
    lock = lock ? 0 : 1;
}
