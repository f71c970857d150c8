// SpinModel: the values, halves, auto-repeat phases and drag arithmetic of
// the spin button (CQuonSpin), without a window. The widget feeds it mouse
// positions and timer ticks and runs its one timer at timerInterval().
#pragma once

#include "widgets/ranged_value.h"

class SpinModel : public RangedValue {
public:
    SpinModel() : RangedValue(100) {}

    static constexpr int firstRepeatMs = 500;  // timer 1
    static constexpr int nextRepeatMs = 100;   // timer 2

    float floatDragFactor = 1.0f;
    float dragStartFloat = 0;
    int dragStartY = 0;  // screen y
    int dragStartInt = 0;
    int pressed = 0;
    int pressedHalf = 0;  // 0 none, 1 upper, 2 lower
    int dragging = 0;
    int intDragFactor = 1;
    int enabled = 1;
    int timerId = 0;  // 0 no timer, 1 the first delay, 2 the repeat

    // Half under y for clicks and for leaving the pressed half: upper is
    // y < 0.49 H, lower y >= 0.49 H + 1; 0 for the seam or outside.
    static int hitHalf(int x, int y, int width, int height);
    // Half for the repeat test (and for drawing): the lower half starts at 0.51 H.
    static int repeatHalf(int x, int y, int width, int height);

    float step() const;
    // ms of the timer to run now, 0 for none.
    int timerInterval() const;

    void press(int half, int screenY);
    // A timer tick with the cursor over cursorHalf (repeatHalf, 0 outside).
    // Returns whether it stepped; then the parent is notified.
    bool tick(int cursorHalf);
    enum class Move { Nothing, DragStarted, Dragged };
    // A move while pressed; cursorHalf is hitHalf of the cursor.
    Move move(int cursorHalf, int screenY);
    // Returns whether the release took the final click step.
    bool release();

private:
    void stepBy(int direction);
    void recordDragStart(int screenY);
};
