#include "app/panels/light_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>

#include "scene/scene_light.h"

namespace {

const QColor kLamp(255, 200, 40);
const QColor kOutline(90, 70, 20);
const QColor kBeam(255, 235, 150);

// A sun: a disc with eight rays.
void drawPoint(QPainter& p)
{
    p.setPen(QPen(kOutline, 1.2));
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.1415927 / 4;
        p.drawLine(QPointF(8 + 4.5 * std::cos(a), 8 + 4.5 * std::sin(a)),
                   QPointF(8 + 7.5 * std::cos(a), 8 + 7.5 * std::sin(a)));
    }
    p.setBrush(kLamp);
    p.drawEllipse(QPointF(8, 8), 3.5, 3.5);
}

// A lamp at the top with a widening cone of light.
void drawSpot(QPainter& p)
{
    QPainterPath cone;
    cone.moveTo(6, 4);
    cone.lineTo(10, 4);
    cone.lineTo(15, 15);
    cone.lineTo(1, 15);
    cone.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kBeam);
    p.drawPath(cone);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kLamp);
    p.drawRect(QRectF(5, 0.5, 6, 4));
}

// A lamp with a beam of constant width.
void drawCylinder(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBeam);
    p.drawRect(QRectF(4, 4, 8, 11.5));
    p.setPen(QPen(kOutline, 1));
    p.drawLine(QPointF(4, 4), QPointF(4, 15.5));
    p.drawLine(QPointF(12, 4), QPointF(12, 15.5));
    p.setBrush(kLamp);
    p.drawRect(QRectF(3.5, 0.5, 9, 4));
}

// A panel of lamps: a 3 x 3 lattice.
void drawArea(QPainter& p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kBeam);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(kLamp);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawEllipse(QPointF(4 + column * 4, 4 + row * 4), 1.5, 1.5);
}

QIcon drawIcon(void (*draw)(QPainter&))
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QIcon(pixmap);
}

}  // namespace

QIcon lightKindIcon(int kind)
{
    // Drawn afresh each time: a pixmap kept in a static would outlive the
    // application object.
    static constexpr std::array<void (*)(QPainter&), 4> draw = {drawPoint, drawSpot, drawCylinder, drawArea};
    return drawIcon(kind >= 0 && kind < int(draw.size()) ? draw[size_t(kind)] : draw[kPointLight]);
}
