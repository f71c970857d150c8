// Shift Position (dialog 286): the extent of the current object's
// selection per axis, and the move that brings its centre, minimum or
// maximum to 0 on each chosen axis.
#pragma once

#include "geometry/vector3.h"

class CQuonDoc;
class CSpatchObj;

struct SelectionExtent {
    Vector3 max, min, width;
};
SelectionExtent selectionExtent(const CSpatchObj& object);

enum class ShiftAnchor { Centre, Minimum, Maximum };

struct ShiftPositionChoice {
    ShiftAnchor anchor = ShiftAnchor::Centre;
    bool axes[3] = {true, true, true};  // x, y, z
};

// The offset that moves the chosen point of the extent to 0 on the chosen axes.
Vector3 shiftOffset(const SelectionExtent& extent, const ShiftPositionChoice& choice);

// Moves the selected vertices of the current object by that offset, then
// tangents and a repaint of every editing window. False without a current
// object or selection.
bool applyShiftPosition(CQuonDoc& doc, const ShiftPositionChoice& choice);
