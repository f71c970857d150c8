/*
 * Draws the icon with a painter, so no image file is needed.
 */
#include "app/frame/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The shape is given in 32 by 32 units: at size 16 the factor is 0.5 and corner (28, 20)
        // lands on (14, 10).
        p.scale(size / 32.0, size / 32.0);
        QPainterPath patch;
        patch.moveTo(4, 24);
        patch.cubicTo(10, 14, 20, 30, 28, 20);
        patch.lineTo(26, 6);
        patch.cubicTo(18, 14, 10, 0, 6, 8);
        patch.closeSubpath();
        p.fillPath(patch, QColor(46, 97, 106));
        p.setPen(QPen(QColor(255, 0, 0), 3));
        for (QPointF corner : {QPointF(4, 24), QPointF(28, 20), QPointF(26, 6), QPointF(6, 8)})
            p.drawPoint(corner);
        // Painting must end before the pixmap is copied into the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
