// The single-vertex pick under the cursor and the select option the area
// tools apply to each vertex they cover.
#pragma once

#include "view/viewport_window.h"

class CQuonDoc;
class CSpatchObj;
class PatchVertex;

constexpr int kNoPickLimit = -1;

// Index of the current object's vertex nearest to `at` (Manhattan distance
// in the window's pixels), or -1. Hidden and selected vertices and those
// behind the near plane are never picked; with a limit, a vertex must lie
// closer than it. A tie in distance goes to the vertex nearer to the eye,
// a tie in both to the earlier one. Leaves the screen positions and the
// vertex numbers of the object current for the window.
int pickVertex(const CQuonDoc& doc, int windowIndex, PixelPoint at, int limit);
// The same choice among `object`'s vertices as their screen positions
// already stand (computeScreenPositions for the window): the vertex, or null.
PatchVertex* nearestVertexOnScreen(const CQuonDoc& doc, const CSpatchObj& object, PixelPoint at, int limit);

// Selects, unselects or inverts `v` as the settings' vertexSelectOption says.
void applySelectOption(const CQuonDoc& doc, CSpatchObj& object, PatchVertex& v);

// Whether `v`'s screen position is one the window can show: a vertex
// behind the near plane has a parked screen position that no area tool may
// take for a real one.
bool inFrontOfCamera(const CQuonDoc& doc, const PatchVertex& v);
