// MeterModel: value, range and the x <-> value arithmetic of the meter bar
// (CQuonMeter), without a window.
#pragma once

#include "widgets/ranged_value.h"

class MeterModel : public RangedValue {
public:
    MeterModel() : RangedValue(10) {}

    int dragging = 0;
    int enabled = 1;

    // Both values from a press or drag at x over a meter `width` wide.
    void setFromX(int x, int width);
    // Filled part of the current mode's range, 0..1.
    float fraction() const;
    // Right end of the filled bar for a meter `width` wide.
    int filledWidth(int width) const;
};
