#include "widgets/ui_font.h"

QFont uiFont(int pixelHeight)
{
    // The Japanese proportional Gothic the panels were laid out for; where it
    // is missing, fontconfig substitutes the closest sans serif face.
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}
