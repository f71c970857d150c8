// RangedValue: the int and float value of a spin or meter, each kept inside
// its own range, with the mode that picks one and the decimals shown.
#pragma once

class RangedValue {
public:
    // Both ranges start at 0..defaultMax.
    explicit RangedValue(int defaultMax) : intMax(defaultMax), floatMax(float(defaultMax)) {}

    int intMin = 0;
    int intMax;
    int intValue = 0;
    int floatMode = 0;
    int decimals = 3;
    float floatMin = 0;
    float floatMax;
    float floatValue = 0;

    // A new range clamps the value already held.
    void setIntRange(int min, int max);
    void setFloatRange(float min, float max);
    void setIntValue(int v);
    void setFloatValue(float v);
    void setDigits(int n);
};
