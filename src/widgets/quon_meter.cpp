/*
 * Sets a value from clicks and drags along a bar and paints it as a filled part. Press and move
 * both go through setFromX, which updates the model, emits notified and hands the value to the
 * linked edit as continuing; the release hands it over once more as final.
 */
#include "widgets/quon_meter.h"

#include "widgets/control_id.h"
#include "widgets/my_edit.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

CQuonMeter::CQuonMeter(QWidget* parent) : RangedValueWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

void CQuonMeter::setFromX(int x)
{
    model.setFromX(x, width());
    update();
    // Emitted before the linked edit takes the value, so a directly connected receiver still finds
    // the old one in the edit.
    emit notified(controlId(this));
    if (linkedEdit)
        linkedEdit->takeValueFromMeter(true);
    setFocus(Qt::MouseFocusReason);
}

void CQuonMeter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    model.dragging = 1;
    setFromX(event->position().toPoint().x());
}

void CQuonMeter::mouseMoveEvent(QMouseEvent* event)
{
    if (model.dragging)
        setFromX(event->position().toPoint().x());
}

void CQuonMeter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !model.dragging)
        return;
    model.dragging = 0;
    if (linkedEdit)
        linkedEdit->takeValueFromMeter(false);
}

void CQuonMeter::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        model.enabled = isEnabled();
        // Ends a running drag, so later moves are ignored.
        model.dragging = 0;
        update();
    }
}

void CQuonMeter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    // Width 100 at half range gives d = 50: columns 2 to 49 are filled, 50 to 97 get the button
    // colour.
    const int d = model.filledWidth(w);
    const QColor fill =
        isEnabled() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Disabled, QPalette::Text);
    // Corners are inclusive in QRect: (2, 3)-(d, h-3) exclusive is (2, 3)-(d-1, h-4).
    if (d - 1 >= 2)
        p.fillRect(QRect(QPoint(2, 3), QPoint(d - 1, h - 4)), fill);
    if (w - 3 >= d)
        p.fillRect(QRect(QPoint(d, 3), QPoint(w - 3, h - 4)), palette().button());
    qDrawShadePanel(&p, rect(), palette(), true, 1);
}
