/*
 * Paints the stored colour and lets a left click replace it through the chooser. A click is a left
 * press followed by a left release inside the widget; a cancelled choice changes nothing and emits
 * nothing.
 */
#include "widgets/color_button.h"

#include "widgets/control_id.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

namespace {

std::optional<int> platformChooser(int initial, QWidget* parent)
{
    const QColor c = QColorDialog::getColor(CColorButton::toQColor(initial), parent);
    if (!c.isValid())
        return std::nullopt;
    return CColorButton::fromQColor(c);
}

}  // namespace

CColorButton::CColorButton(QWidget* parent) : QWidget(parent), chooser(platformChooser) {}

QColor CColorButton::toQColor(int packed)
{
    // Red is the lowest byte: 0x102030 gives red 0x30, green 0x20 and blue 0x10.
    return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

int CColorButton::fromQColor(const QColor& c)
{
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

void CColorButton::SetColor(int c)
{
    colour = c & 0xFFFFFF;
    update();
}

void CColorButton::chooseColour()
{
    if (!chooser)
        return;
    const std::optional<int> chosen = chooser(colour, this);
    if (!chosen)
        return;
    // Stored before the signal, so a slot that calls GetColor gets the new colour.
    SetColor(*chosen);
    emit notified(controlId(this));
}

void CColorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(toQColor(colour));
    // The outline pen reaches one pixel past the rectangle's size, hence the -1 to keep the right
    // and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CColorButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed = true;
}

void CColorButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    if (rect().contains(event->position().toPoint()))
        chooseColour();
}
