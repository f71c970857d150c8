// Snapping to points in the translate drag: while it snaps (Ctrl held, or
// Model > Snap to Points on and Ctrl not held), the vertex the drag holds
// lands exactly on the nearest shown vertex within kSnapPickLimit pixels
// of the cursor, of any shown object, that does not move with the drag;
// the rest of the selection keeps its offsets to it. The dragged window
// marks the target with a small square.
#pragma once

#include <unordered_set>
#include <vector>

#include "view/drag_aids.h"

class CQuonDoc;
class CSpatchObj;
class MouseController;

inline constexpr int kSnapPickLimit = 8;

// The target nearest to `cursor` no more than `limit` pixels away (straight
// distance); a tie goes to the one nearer to the eye, then to the earlier.
// Null when none is in reach.
const SnapTarget* nearestSnapTarget(const std::vector<SnapTarget>& targets, PixelPoint cursor, int limit);

// The unhidden vertices of every shown object as window `windowIndex`
// shows them, leaving out those of `moving` that are selected or in
// `alsoMoving`, and those behind the camera.
std::vector<SnapTarget> snapTargets(CQuonDoc& doc, int windowIndex, const CSpatchObj& moving,
                                    const std::unordered_set<const PatchVertex*>& alsoMoving);

// The vertices of `object` besides its selection that a drag moves: the
// soft selection's followers and the mirror planes' counterparts.
std::unordered_set<const PatchVertex*> verticesMovingWithSelection(const MouseController& controller,
                                                                   const CSpatchObj& object);

// Whether this step of the drag snaps.
bool snapsNow(const MouseController& controller);

// At the press: the selected vertex of `object` nearest to the press point
// becomes the one that snaps.
void chooseSnappingVertex(MouseController& controller, CSpatchObj& object);

// The target of this step at cursor `p`, or null; sets or clears the mark.
const SnapTarget* snapTargetNow(MouseController& controller, const CSpatchObj& object, PixelPoint p);
