/*
 * Clamps values in their setters and has the range setters run them again, so a narrower range
 * pulls the held value in.
 */
#include "widgets/ranged_value.h"

#include "widgets/numeric_edit_model.h"

#include <algorithm>

void RangedValue::setIntRange(int min, int max)
{
    intMin = min;
    intMax = max;
    setIntValue(intValue);
}

void RangedValue::setFloatRange(float min, float max)
{
    floatMin = min;
    floatMax = max;
    setFloatValue(floatValue);
}

void RangedValue::setIntValue(int v)
{
    // The minimum is applied last and wins if the bounds cross: a range of 5 to 3 gives 5.
    intValue = std::max(std::min(v, intMax), intMin);
}

void RangedValue::setFloatValue(float v)
{
    floatValue = std::max(std::min(v, floatMax), floatMin);
}

void RangedValue::setDigits(int n)
{
    decimals = clampDecimals(n);
}
