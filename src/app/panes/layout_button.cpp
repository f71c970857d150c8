/*
 * Draws a header button as one or two outlined boxes and turns a left press and release on it into
 * clicked(). The press sets a flag that painting shows as a highlight, and the release clears it
 * before the signal goes out. Focus then goes back to the top-level window.
 */
#include "app/panes/layout_button.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

void returnFocusToMainWindow(QWidget* from)
{
    if (QApplication::activeWindow())
        from->window()->setFocus(Qt::OtherFocusReason);
}

CLayoutButton::CLayoutButton(LayoutIcon icon, QWidget* parent) : QWidget(parent), iconKind(icon) {}

namespace {

// QRect corners are inclusive; the boxes' right and bottom are not.
QRect outline(const IconBox& b)
{
    return QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1));
}

}  // namespace

void CLayoutButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The pressed pen is the highlight-text colour, readable on the highlight only.
    if (pressed)
        p.fillRect(rect(), palette().color(QPalette::Highlight));
    p.setPen(palette().color(pressed ? QPalette::HighlightedText : QPalette::WindowText));
    p.setBrush(Qt::NoBrush);
    const LayoutIconBoxes boxes = layoutIconBoxes(iconKind, width(), height());
    if (boxes.hasBack) {
        p.save();
        // The clip leaves out the front box, so the back one looks covered; without restore() the
        // front outline would be clipped away too.
        p.setClipRegion(QRegion(rect()).subtracted(QRegion(outline(boxes.front))));
        p.drawRect(outline(boxes.back).adjusted(0, 0, -1, -1));
        p.restore();
    }
    p.drawRect(outline(boxes.front).adjusted(0, 0, -1, -1));
}

void CLayoutButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = true;
    update();
}

// Qt sends the second press of a fast pair as a double click; without this, its release would find
// pressed false and be dropped.
void CLayoutButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void CLayoutButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    update();
    // A release outside cancels the click but still hands the focus back.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside)
        emit clicked();
    returnFocusToMainWindow(this);
}
