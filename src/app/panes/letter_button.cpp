/*
 * Paints a one-pixel frame with the pane's letter in it, worked out from the window index: 1 gives
 * 'A' + 1, which is B.
 */
#include "app/panes/letter_button.h"

#include "widgets/ui_font.h"

#include <QPainter>

CLetterButton::CLetterButton(int index, QWidget* parent) : QWidget(parent), windowIndex(index)
{
    setFont(uiFont(11));
}

QString CLetterButton::letter() const
{
    return QString(QChar('A' + windowIndex));
}

void CLetterButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(font());
    // The y given is the baseline, so adding the ascent puts the text's top 2 pixels down.
    p.drawText(3, 2 + QFontMetrics(font()).ascent(), letter());
}
