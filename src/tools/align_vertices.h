// Align Vertexs (dialog 284): on each chosen axis every selected vertex of
// the current object takes the same coordinate, the new position.
#pragma once

class CQuonDoc;

struct AlignAxis {
    bool apply = false;
    float position = 0.0f;
};

struct AlignChoice {
    AlignAxis axes[3];  // x, y, z
};

// Sets the chosen coordinates, then tangents and a repaint of every
// editing window. False without a current object or selection.
bool applyAlignVertices(CQuonDoc& doc, const AlignChoice& choice);
