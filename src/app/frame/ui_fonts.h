// The captions' font: the Japanese proportional Gothic the program was
// designed with, or the nearest font installed.
#pragma once

#include <QFont>

inline QFont uiFont(int pixelHeight)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS PGothic"), QStringLiteral("VL PGothic"),
                      QStringLiteral("VL Gothic"), QStringLiteral("Sans Serif")});
    font.setPixelSize(pixelHeight);
    return font;
}
