// The repaint sets of the editing commands: which of the four editing
// windows a change of the current object redraws, and how.
#pragma once

class CQuonDoc;

// A full repaint of every editing window.
void repaintAllViewports(const CQuonDoc& doc);

// A new selection drawn over each window's image.
void redrawVerticesInAllViewports(const CQuonDoc& doc);

// A full repaint of each window that shows points: points that vanish
// (hidden ones) are gone only from a fresh image.
void repaintViewportsShowingVertices(const CQuonDoc& doc);

// A full repaint of each window that draws curves or surfaces: knot
// changes (peaks, weights) show only there.
void repaintViewportsShowingCurvesOrSurfaces(const CQuonDoc& doc);

// After points were turned visible or invisible (Toggle Invisibility): a
// window with surfaces is repainted in full (surfaces drawn over an image
// would hide what lies in front of them); elsewhere the curves and then the
// points are drawn over the image, each where the window shows them.
void redrawAfterVisibilityChange(const CQuonDoc& doc);
// After Show All brought hidden points back: the same, but the points are
// drawn before the curves.
void redrawAfterShowAll(const CQuonDoc& doc);
