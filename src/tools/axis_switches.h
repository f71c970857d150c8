// The document's X, Y and Z on/off switches: which coordinates the mouse
// transforms may change.
#pragma once

#include "model/spatch_obj.h"

class CQuonDoc;

int& axisLock(CQuonDoc& doc, Axis axis);
void toggleAxisLock(CQuonDoc& doc, Axis axis);
