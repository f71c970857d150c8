// The weld: during a translate drag a right press snaps the one dragged
// vertex onto the nearest other vertex within 10 pixels and joins their
// curves there. A curve whose two ends meet is closed, a two-knot curve
// folded onto itself disappears, two open curves meeting end to end become
// one, two neighbours along one curve become one knot, and every other
// curve through the target then runs through the dragged vertex. The target vertex is gone afterwards.
#pragma once

#include "view/viewport_window.h"

class CQuonDoc;
class CSpatchObj;
class MouseController;
class PatchVertex;

// The pixel distance (Manhattan, exclusive) within which a target is found.
constexpr int kWeldPickLimit = 10;

// The right-press hook of the translate drag: true when it welded, and the
// drag then ends. Without a current object with exactly one selected
// vertex, or without a target, nothing happens.
bool weldDraggedVertex(MouseController& controller, PixelPoint p);

// Welds `dragged` onto `target`, both vertices of `object`.
void weldVertexOnto(CSpatchObj& object, PatchVertex* dragged, PatchVertex* target);
