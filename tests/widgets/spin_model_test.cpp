/*
 * Checks the stepping logic of a spin button without a widget or a real timer. A press on one half
 * arms a repeat timer, ticks step the int and float values together, and the release adds a last
 * step. Moving off the pressed half turns the press into a drag, which stops the timer and drops
 * that last step. Tests of the repeat run the model on a simulated clock that asks for the wanted
 * interval after each press and tick.
 */
#include "widgets/spin_model.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SpinHalves, SeamBetweenTheHalvesBelongsToNeither)
{
    // H = 20: upper y < 9.8, lower for clicks y >= 10.8, for repeats y >= 10.2.
    struct Case {
        int y;
        int hit;
        int repeat;
    };
    // The last two rows lie just outside the button: y = 20 equals the height and is already out.
    const Case cases[] = {{0, 1, 1}, {9, 1, 1}, {10, 0, 0}, {11, 2, 2}, {19, 2, 2}, {20, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SpinModel::hitHalf(5, c.y, 10, 20), c.hit) << c.y;
        EXPECT_EQ(SpinModel::repeatHalf(5, c.y, 10, 20), c.repeat) << c.y;
    }
    // H = 40: 19.6 / 20.6 / 20.4: y = 20 is the seam for clicks and repeats,
    // y = 21 is lower for both.
    EXPECT_EQ(SpinModel::hitHalf(5, 20, 10, 40), 0);
    EXPECT_EQ(SpinModel::repeatHalf(5, 21, 10, 40), 2);
    EXPECT_EQ(SpinModel::hitHalf(10, 5, 10, 40), 0);  // right of the button
}

// Drives the model as the widget's single timer does, on a simulated clock.
struct FakeClock {
    explicit FakeClock(SpinModel& s) : spin(s) {}
    SpinModel& spin;
    int now = 0;
    int timerStart = 0;
    int runningInterval = 0;
    std::vector<int> steps;

    // The timer restarts only when the interval changes, so the first 100 ms are counted from the
    // tick at 500. An interval of 0 means stopped and ends the loop in runUntil.
    void syncTimer()
    {
        const int interval = spin.timerInterval();
        if (interval != runningInterval) {
            runningInterval = interval;
            timerStart = now;
        }
    }
    void press(int half)
    {
        spin.press(half, 300);
        syncTimer();
    }
    void runUntil(int end, int cursorHalf)
    {
        // A tick due exactly at end still fires, which is why a run to 1000 includes the step at
        // 1000.
        while (runningInterval && timerStart + runningInterval <= end) {
            now = timerStart + runningInterval;
            timerStart = now;
            if (spin.tick(cursorHalf))
                steps.push_back(now);
            syncTimer();
        }
        now = end;
    }
};

TEST(SpinRepeat, HeldOneSecondStepsAt500ThenEvery100AndOnceMoreAtRelease)
{
    SpinModel spin;
    FakeClock clock(spin);
    clock.press(1);
    EXPECT_EQ(spin.timerInterval(), 500);
    clock.runUntil(1000, 1);
    EXPECT_EQ(clock.steps, (std::vector<int>{500, 600, 700, 800, 900, 1000}));
    EXPECT_EQ(spin.intValue, 6);
    EXPECT_TRUE(spin.release());
    // Six ticks and the step at release make seven; the float moves by 0.001 each time.
    EXPECT_EQ(spin.intValue, 7);
    EXPECT_FLOAT_EQ(spin.floatValue, 0.007f);
    EXPECT_EQ(spin.timerInterval(), 0);
}

TEST(SpinRepeat, ShortClickGivesExactlyOneStepInItsHalf)
{
    SpinModel spin;
    spin.setIntValue(10);
    spin.press(2, 0);
    EXPECT_TRUE(spin.release());
    EXPECT_EQ(spin.intValue, 9);
    spin.press(1, 0);
    spin.release();
    spin.press(1, 0);
    spin.release();
    EXPECT_EQ(spin.intValue, 11);
}

TEST(SpinRepeat, StepsStopAtTheRangeEnds)
{
    SpinModel spin;
    spin.setIntRange(0, 2);
    spin.setFloatRange(0.0f, 0.002f);
    FakeClock clock(spin);
    clock.press(1);
    // There are 16 ticks up to 2000, far more than the two steps the range allows.
    clock.runUntil(2000, 1);
    spin.release();
    EXPECT_EQ(spin.intValue, 2);
    EXPECT_FLOAT_EQ(spin.floatValue, 0.002f);
}

TEST(SpinRepeat, NoStepWhileTheCursorIsOffThePressedHalf)
{
    SpinModel spin;
    FakeClock clock(spin);
    clock.press(1);
    clock.runUntil(700, 0);  // on the seam: the timer runs but nothing steps
    EXPECT_TRUE(clock.steps.empty());
    EXPECT_EQ(spin.timerInterval(), 100);
    clock.runUntil(900, 1);
    EXPECT_EQ(clock.steps, (std::vector<int>{800, 900}));
}

TEST(SpinDrag, OffThePressedHalfEveryPixelIsOneStep)
{
    SpinModel spin;
    spin.setIntValue(50);
    spin.press(1, 300);
    EXPECT_EQ(spin.move(1, 298), SpinModel::Move::Nothing);  // still on its half
    // This move only sets the origin at 296 and changes no value. Later moves count from there,
    // not from the press at 300.
    EXPECT_EQ(spin.move(0, 296), SpinModel::Move::DragStarted);
    EXPECT_EQ(spin.timerInterval(), 0);
    EXPECT_EQ(spin.pressedHalf, 0);
    EXPECT_EQ(spin.intValue, 50);
    EXPECT_EQ(spin.move(0, 290), SpinModel::Move::Dragged);  // 6 pixels up
    EXPECT_EQ(spin.intValue, 56);
    // The distance is taken from the origin, not from the last move: 50 - 3 = 47.
    spin.move(2, 299);  // 3 pixels below the drag start
    EXPECT_EQ(spin.intValue, 47);
    EXPECT_FALSE(spin.release());  // a drag ends without the click step
    EXPECT_EQ(spin.intValue, 47);
}

TEST(SpinDrag, FactorsScaleTheDragAndValuesAreClamped)
{
    SpinModel spin;
    spin.decimals = 1;
    spin.intDragFactor = 5;
    spin.floatDragFactor = 2.0f;
    spin.setFloatRange(-1.0f, 1.0f);
    spin.press(2, 100);
    spin.move(1, 100);
    spin.move(1, 98);
    EXPECT_EQ(spin.intValue, 10);
    // One decimal gives a step of 0.1, so 2 pixels times 0.1 times the factor 2 make 0.4.
    EXPECT_FLOAT_EQ(spin.floatValue, 0.4f);
    spin.move(1, 0);
    // 100 pixels times 5 would be 500; the int range was not set here, so the model's default
    // maximum of 100 applies.
    EXPECT_EQ(spin.intValue, 100);
    EXPECT_FLOAT_EQ(spin.floatValue, 1.0f);
}

TEST(SpinDrag, TickAfterAStartedDragDoesNothing)
{
    SpinModel spin;
    spin.press(1, 0);
    spin.move(2, 10);
    // Even a tick reporting the originally pressed half is ignored, so a late timer event cannot
    // disturb the drag.
    EXPECT_FALSE(spin.tick(1));
    EXPECT_EQ(spin.intValue, 0);
}
