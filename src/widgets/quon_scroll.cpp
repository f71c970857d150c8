/*
 * Shifts a page's child widgets when its background is dragged, the page is resized or its content
 * height changes. The model turns each such event into a distance, scrollContent moves the
 * children by it, and scrolled then tells the parent. The first resize is the exception unless
 * initContentHeight has already run: it only records the height as the starting point.
 */
#include "widgets/quon_scroll.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

CQuonScroll::CQuonScroll(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::OpenHandCursor);  // over the page itself; children keep theirs
}

void CQuonScroll::initContentHeight()
{
    model.contentHeight = height();
    model.lastClientHeight = height();
    model.lowestOffset = 0;
    contentInitialised = true;
}

void CQuonScroll::scrollContent(int d)
{
    if (d == 0)
        return;
    if (isVisible()) {
        scroll(0, d);
        return;
    }
    // QWidget::scroll leaves the children of a hidden page where they are.
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            w->move(w->x(), w->y() + d);
}

void CQuonScroll::contentHeightChanged(int growth)
{
    // The children move before the signal, so receivers find offset and positions in step.
    scrollContent(model.contentChanged(growth, height()));
    emit scrolled();
}

void CQuonScroll::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), palette().button());
}

void CQuonScroll::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!contentInitialised) {
        initContentHeight();
        return;
    }
    scrollContent(model.resize(height()));
    emit scrolled();
}

void CQuonScroll::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setCursor(Qt::ClosedHandCursor);
    model.press(event->position().toPoint().y(), height());
    // Paired with releaseMouse on release; the drag goes on while the cursor is outside the page.
    grabMouse();
}

void CQuonScroll::mouseMoveEvent(QMouseEvent* event)
{
    if (!model.dragging)
        return;
    const int d = model.drag(event->position().toPoint().y());
    if (d != 0) {
        scrollContent(d);
        emit scrolled();
    }
}

void CQuonScroll::childEvent(QChildEvent* event)
{
    // ChildAdded would come too early: the child may not be fully constructed then, nor its cursor
    // set.
    QWidget::childEvent(event);
    // The hand belongs to the page background only: children that set no
    // cursor of their own would inherit it.
    if (event->type() == QEvent::ChildPolished)
        if (auto* w = qobject_cast<QWidget*>(event->child()); w && !w->testAttribute(Qt::WA_SetCursor))
            w->setCursor(Qt::ArrowCursor);
}

void CQuonScroll::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !model.dragging)
        return;
    model.release();
    releaseMouse();
    setCursor(Qt::OpenHandCursor);
}
