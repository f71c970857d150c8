/*
 * Turns mouse, timer and enable events into calls on the SpinModel and carries the results to the
 * screen, the parent and the linked edit. The model decides on steps and drags; the widget
 * supplies positions and sizes. A call that can change the model's timer phase is followed by
 * syncTimer(), since the QTimer itself knows nothing of phases. Ticks notify at once, while drags
 * and click steps post the signal, so that passToEdit() has run before the parent hears of them.
 */
#include "widgets/quon_spin.h"

#include "widgets/control_id.h"
#include "widgets/my_edit.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <qdrawutil.h>

CQuonSpin::CQuonSpin(QWidget* parent) : RangedValueWidget(parent)
{
    repeatTimer.setTimerType(Qt::PreciseTimer);
    connect(&repeatTimer, &QTimer::timeout, this, &CQuonSpin::timerTick);
}

void CQuonSpin::syncTimer()
{
    const int interval = model.timerInterval();
    // Calling start() on a running timer begins its wait anew, so the timer is left alone while
    // the interval stays the same; the change from 500 to 100 ms restarts it once.
    if (interval == 0)
        repeatTimer.stop();
    else if (!repeatTimer.isActive() || repeatTimer.interval() != interval)
        repeatTimer.start(interval);
}

void CQuonSpin::notifyNow()
{
    emit notified(controlId(this));
}

void CQuonSpin::postNotify()
{
    // Posted, so that the parent reads the linked edit after it took the value.
    QMetaObject::invokeMethod(
        this, [this] { notifyNow(); }, Qt::QueuedConnection);
}

void CQuonSpin::passToEdit(bool continuing)
{
    if (linkedEdit)
        linkedEdit->takeValueFromSpin(continuing);
}

void CQuonSpin::timerTick()
{
    const int half = SpinModel::repeatHalf(lastCursor.x(), lastCursor.y(), width(), height());
    const bool stepped = model.tick(half);
    // Needed even when nothing stepped, as the first tick of a held press moves the model to the
    // shorter interval wherever the cursor is.
    syncTimer();
    if (stepped) {
        update();
        notifyNow();
        passToEdit(true);
    }
}

void CQuonSpin::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    lastCursor = event->position().toPoint();
    model.press(SpinModel::hitHalf(lastCursor.x(), lastCursor.y(), width(), height()),
                int(event->globalPosition().y()));
    syncTimer();
    update();
}

void CQuonSpin::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a quick pair as a double click, not as a press; without this
    // call the second click would take no step.
    mousePressEvent(event);
}

void CQuonSpin::mouseMoveEvent(QMouseEvent* event)
{
    if (!model.pressed)
        return;
    if (!(event->buttons() & Qt::LeftButton)) {
        finishPress();  // the button came up where we could not see it
        return;
    }
    lastCursor = event->position().toPoint();
    const auto move = model.move(SpinModel::hitHalf(lastCursor.x(), lastCursor.y(), width(), height()),
                                 int(event->globalPosition().y()));
    if (move == SpinModel::Move::DragStarted) {
        syncTimer();
        setCursor(Qt::SizeVerCursor);
        update();
    } else if (move == SpinModel::Move::Dragged) {
        update();
        postNotify();
        passToEdit(true);
    }
}

void CQuonSpin::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !model.pressed)
        return;
    finishPress();
}

void CQuonSpin::finishPress()
{
    // Read before release(), which clears the flag.
    const bool wasDragging = model.dragging != 0;
    if (model.release())
        postNotify();
    syncTimer();
    if (wasDragging)
        unsetCursor();
    update();
    passToEdit(false);
}

void CQuonSpin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        model.enabled = isEnabled();
        // A disabled widget gets no more mouse events, so the press must end here. It ends like a
        // release: a press that never became a drag still takes its click step.
        if (!isEnabled() && model.pressed)
            finishPress();
        update();
    }
}

void CQuonSpin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    // With h = 20 the upper half covers rows 0 to 9 and the lower rows 10 to 19; with h = 100 they
    // are 0 to 49 and 51 to 99, which leaves row 50 as a seam.
    const int upperBottom = int(0.49 * h);
    const int lowerTop = int(0.51 * h);
    const QRect halves[2] = {QRect(0, 0, w, upperBottom + 1), QRect(0, lowerTop, w, h - lowerTop)};
    const QColor arrow = isEnabled() ? QColor(Qt::black) : QColor(200, 200, 200);
    for (int i = 0; i < 2; ++i) {
        const bool sunken = model.pressedHalf == i + 1;
        const QRect r = halves[i];
        p.fillRect(r, palette().button());
        qDrawShadePanel(&p, r, palette(), sunken, 1);
        const int shift = sunken ? 1 : 0;
        const int cx = r.center().x() + shift, cy = r.center().y() + shift;
        const int s = std::max(1, std::min(r.width(), r.height()) / 4);
        QPolygon tri;
        if (i == 0)
            tri << QPoint(cx - s, cy + s / 2) << QPoint(cx + s, cy + s / 2) << QPoint(cx, cy - s / 2 - 1);
        else
            tri << QPoint(cx - s, cy - s / 2) << QPoint(cx + s, cy - s / 2) << QPoint(cx, cy + s / 2 + 1);
        p.setPen(arrow);
        p.setBrush(arrow);
        p.drawPolygon(tri);
    }
}
