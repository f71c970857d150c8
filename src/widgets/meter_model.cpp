/*
 * Turns a mouse x into an integer and a float value together, and the current mode's value back
 * into a bar length.
 */
#include "widgets/meter_model.h"

#include <algorithm>
#include <cmath>

void MeterModel::setFromX(int x, int width)
{
    if (width <= 0)
        return;
    // With range 0..10 and width 200, x = 50 gives 2 and 2.5; a drag past either end stops at that
    // limit.
    int i = intMin + int(std::floor(double(x) * (intMax - intMin) / width));
    float f = floatMin + float(x) * (floatMax - floatMin) / float(width);
    i = std::min(i, intMax);
    f = std::min(f, floatMax);
    if (x < 0) {
        i = intMin;
        f = floatMin;
    }
    intValue = i;
    floatValue = f;
}

float MeterModel::fraction() const
{
    if (floatMode)
        return floatMax > floatMin ? (floatValue - floatMin) / (floatMax - floatMin) : 0.0f;
    return intMax > intMin ? float(intValue - intMin) / float(intMax - intMin) : 0.0f;
}

int MeterModel::filledWidth(int width) const
{
    return int(float(width) * fraction());
}
