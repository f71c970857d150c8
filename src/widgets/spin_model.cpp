/*
 * Runs a press as a small state machine: press() arms the first delay, tick() goes on to the
 * repeat and steps, move() can turn the press into a drag, and release() takes a click step if
 * there was no drag and resets the state. The caller reads timerInterval() after these calls to
 * know which delay to run.
 */
#include "widgets/spin_model.h"

#include "widgets/numeric_edit_model.h"

int SpinModel::hitHalf(int x, int y, int width, int height)
{
    if (x < 0 || x >= width || y < 0 || y >= height)
        return 0;
    if (y < 0.49 * height)
        return 1;
    // At height 100 the upper half ends at row 48, row 49 is the seam and the lower half starts at
    // row 50. A press that moves onto the seam has left its half and becomes a drag.
    if (y >= 0.49 * height + 1)
        return 2;
    return 0;
}

int SpinModel::repeatHalf(int x, int y, int width, int height)
{
    if (x < 0 || x >= width || y < 0 || y >= height)
        return 0;
    if (y < 0.49 * height)
        return 1;
    if (y >= 0.51 * height)
        return 2;
    return 0;
}

float SpinModel::step() const
{
    return decimalStep(decimals);
}

int SpinModel::timerInterval() const
{
    return timerId == 1 ? firstRepeatMs : timerId == 2 ? nextRepeatMs : 0;
}

void SpinModel::recordDragStart(int screenY)
{
    dragStartY = screenY;
    dragStartInt = intValue;
    dragStartFloat = floatValue;
}

void SpinModel::press(int half, int screenY)
{
    pressedHalf = half;
    pressed = 1;
    dragging = 0;
    timerId = 1;
    recordDragStart(screenY);
}

void SpinModel::stepBy(int direction)
{
    // Both values move whatever the mode, as the edit may switch modes later.
    setIntValue(intValue + direction);
    setFloatValue(floatValue + float(direction) * step());
}

bool SpinModel::tick(int cursorHalf)
{
    if (!pressed || dragging)
        return false;
    // The phase advances before the cursor is tested, so the short interval also applies while the
    // cursor is off the pressed half.
    if (timerId == 1)
        timerId = 2;
    if (cursorHalf == 0 || cursorHalf != pressedHalf)
        return false;
    stepBy(pressedHalf == 1 ? 1 : -1);
    dragStartInt = intValue;
    dragStartFloat = floatValue;
    return true;
}

SpinModel::Move SpinModel::move(int cursorHalf, int screenY)
{
    if (!pressed)
        return Move::Nothing;
    if (!dragging) {
        if (cursorHalf == pressedHalf)
            return Move::Nothing;
        dragging = 1;
        pressedHalf = 0;
        timerId = 0;
        recordDragStart(screenY);
        return Move::DragStarted;
    }
    // Screen y grows downwards, so moving up counts as positive. Values are worked out from the
    // drag's start, not added up: from 50, ten pixels up at factor 2 give 70, and coming back
    // gives 50 again even after clamping.
    const int pixelsUp = dragStartY - screenY;
    setIntValue(dragStartInt + pixelsUp * intDragFactor);
    setFloatValue(dragStartFloat + float(pixelsUp) * floatDragFactor * step());
    return Move::Dragged;
}

bool SpinModel::release()
{
    // Worked out before the fields are cleared. A held press that has already repeated takes this
    // step as well.
    const bool clickStep = pressed && !dragging && pressedHalf != 0;
    if (clickStep)
        stepBy(pressedHalf == 1 ? 1 : -1);
    pressed = 0;
    dragging = 0;
    pressedHalf = 0;
    timerId = 0;
    return clickStep;
}
