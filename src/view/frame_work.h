// How much a full repaint of one editing window has to draw, counted
// before anything is drawn, and the coarser steps a repaint takes while
// the camera moves when the window's own steps would draw too slowly.
//
// Work is counted in triangles, lines and points weighted by what they
// cost a rasteriser on the CPU against a triangle.
#pragma once

#include <cstddef>

class CQuonDoc;

struct FrameCounts {
    size_t nets = 0;    // surfaces drawn (each twice: both sides)
    size_t knots = 0;   // knots of drawn curves, about one segment each
    size_t points = 0;  // points of current objects
};

struct FrameSteps {
    int surface = 1;  // steps per patch side
    int curve = 1;    // steps per curve segment; 0: its chord
    bool operator==(const FrameSteps& o) const { return surface == o.surface && curve == o.curve; }
};

constexpr double kLineWeight = 2.5;
constexpr double kPointWeight = 3.0;

// What window `window` shows of the document's shown objects.
FrameCounts countFrame(const CQuonDoc& doc, int window);
double frameWork(const FrameCounts& counts, FrameSteps steps);

// The window's own steps when their work fits in `budget`; otherwise the
// larger of the two steps is lowered by one, surfaces first on a tie, until
// the work fits or surfaces are at 1 step and curves at their chords.
FrameSteps movingSteps(const FrameCounts& counts, FrameSteps full, double budget);
