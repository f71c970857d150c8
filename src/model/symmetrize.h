// Symmetrize: makes a cage symmetric across one plane of its coordinates.
// The half on the target side goes, the source half is copied in
// reflection, and the copies' points on the plane are the originals
// themselves (welded): a curve that ends on the plane runs on into its
// reflection as one curve, and one that starts and ends there closes.
#pragma once

#include "model/spatch_obj.h"

// The direction of a symmetrize: the axis whose plane it mirrors across and
// the side kept (+1 keeps the positive half and writes the negative one).
struct SymmetrizeDirection {
    Axis axis = Axis::X;
    int sourceSign = 1;
};

// Points within the mirror tolerance (model/mirror_counterparts.h) of the
// plane count as on it and are put exactly on it. The copies take their
// originals' selection, hidden and visible flags. False, with nothing
// changed, for a cage without vertices.
bool symmetrize(CSpatchObj& object, SymmetrizeDirection direction);
