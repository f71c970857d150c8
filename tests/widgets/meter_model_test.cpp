/*
 * Checks the meter's arithmetic without a widget: a mouse x and a width give a value within the
 * range, and the value gives back a filled width. Integer and float values are kept side by side,
 * and floatMode picks the one in use.
 */
#include "widgets/meter_model.h"

#include <gtest/gtest.h>

TEST(MeterFromX, IntegerRangeTakesTheFloorAndStopsAtTheEnds)
{
    MeterModel meter;  // 0-10
    // At width 100, x 55 gives 5.5 and so 5, and 99 gives 9; positions outside the meter stop at 0
    // or 10.
    const std::pair<int, int> cases[] = {{55, 5}, {-3, 0}, {120, 10}, {0, 0}, {99, 9}, {100, 10}};
    for (auto [x, value] : cases) {
        meter.setFromX(x, 100);
        EXPECT_EQ(meter.intValue, value) << x;
    }
}

TEST(MeterFromX, FloatRangeIsProportional)
{
    MeterModel meter;
    meter.floatMode = 1;
    meter.setFloatRange(-1.0f, 1.0f);
    // A quarter of the span of 2 above -1 is -0.5.
    meter.setFromX(25, 100);
    EXPECT_FLOAT_EQ(meter.floatValue, -0.5f);
    meter.setFromX(-40, 100);
    EXPECT_FLOAT_EQ(meter.floatValue, -1.0f);
    meter.setFromX(400, 100);
    EXPECT_FLOAT_EQ(meter.floatValue, 1.0f);
}

TEST(MeterFromX, ZeroWidthChangesNothing)
{
    MeterModel meter;
    meter.setIntValue(4);
    meter.setFromX(10, 0);
    EXPECT_EQ(meter.intValue, 4);
}

TEST(MeterDrawing, FilledWidthFollowsTheValueOfTheCurrentMode)
{
    MeterModel meter;
    meter.setIntValue(3);
    meter.setFloatValue(9.0f);
    EXPECT_EQ(meter.filledWidth(100), 30);
    meter.floatMode = 1;
    EXPECT_EQ(meter.filledWidth(100), 90);
    meter.setFloatRange(5.0f, 5.0f);  // empty range: nothing filled, no division by zero
    EXPECT_EQ(meter.filledWidth(100), 0);
}

TEST(MeterRange, SettingTheRangeClampsTheValue)
{
    MeterModel meter;
    meter.setIntValue(8);
    // Narrowing the range pulls the stored 8 down to 5 at once, without another set.
    meter.setIntRange(0, 5);
    EXPECT_EQ(meter.intValue, 5);
    meter.setIntValue(-2);
    EXPECT_EQ(meter.intValue, 0);
}
