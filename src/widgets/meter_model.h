// MeterModel: value, range and the x <-> value arithmetic of the meter bar
// (CQuonMeter), without a window.
#pragma once

class MeterModel {
public:
    int intMin = 0;
    int intMax = 10;
    int intValue = 0;
    int dragging = 0;
    int floatMode = 0;
    int decimals = 3;
    float floatMin = 0;
    float floatMax = 10.0f;
    float floatValue = 0;
    int enabled = 1;

    void setIntRange(int min, int max);
    void setFloatRange(float min, float max);
    void setIntValue(int v);
    void setFloatValue(float v);
    void setDigits(int n);
    // Both values from a press or drag at x over a meter `width` wide.
    void setFromX(int x, int width);
    // Filled part of the current mode's range, 0..1.
    float fraction() const;
    // Right end of the filled bar for a meter `width` wide.
    int filledWidth(int width) const;
};
