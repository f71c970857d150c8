/*
 * Draws a clickable header bar and rearranges the page around it when it is toggled. Each change
 * copies the geometry and visibility of the sibling widgets into a GroupPage, lets attachGroup or
 * toggleGroup work on that copy, and writes back what differs. Attach has to come first, because
 * toggle returns at once while the state is not attached.
 */
#include "widgets/quon_group.h"

#include "widgets/control_id.h"
#include "widgets/quon_scroll.h"
#include "widgets/ui_font.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <qdrawutil.h>

CQuonGroup::CQuonGroup(const QString& caption, QWidget* page) : QWidget(page), caption_(caption)
{
    setFont(uiFont(14));
    resize(page ? page->width() : 100, GroupHeaderState::headerHeight);
}

GroupPage CQuonGroup::snapshotPage() const
{
    QWidget* page = parentWidget();
    GroupPage snapshot;
    snapshot.clientWidth = page->width();
    snapshot.clientHeight = page->height();
    snapshot.ownWindow = page->isWindow();
    for (QObject* child : page->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Dialogs can have the page as parent without lying on it.
        if (!w || w->isWindow())
            continue;
        PageControl c;
        c.control = w;
        c.id = controlId(w);
        c.x = w->x();
        c.y = w->y();
        c.width = w->width();
        c.height = w->height();
        // isVisible would be false for every child while the page itself is not shown.
        c.visible = !w->isHidden();
        // Points at the live state of the header, not a copy, so what the model writes there needs
        // no writing back.
        if (auto* g = qobject_cast<CQuonGroup*>(w))
            c.group = &g->state;
        snapshot.controls.push_back(c);
    }
    return snapshot;
}

void CQuonGroup::applyPage(const GroupPage& page)
{
    for (const PageControl& c : page.controls) {
        // Valid because snapshotPage stored a QWidget*; the key must come from that exact pointer
        // type, as QWidget has two base classes.
        auto* w = static_cast<QWidget*>(const_cast<void*>(c.control));
        const QRect r(c.x, c.y, c.width, c.height);
        if (w->geometry() != r)
            w->setGeometry(r);
        if (w->isHidden() == c.visible)
            w->setVisible(c.visible);
    }
}

void CQuonGroup::Attach(QWidget* endMarker)
{
    if (!parentWidget())
        return;
    GroupPage page = snapshotPage();
    attachGroup(state, this, endMarker, page);
    applyPage(page);
}

void CQuonGroup::toggle()
{
    QWidget* pageWidget = parentWidget();
    if (!state.attached || !pageWidget)
        return;
    GroupPage page = snapshotPage();
    const GroupToggle t = toggleGroup(state, this, page);
    applyPage(page);
    if (page.ownWindow && t.pageGrowth != 0)
        pageWidget->resize(pageWidget->width(), page.clientHeight);
    // The new geometry is already applied here; the scroll page may shift its children again, and
    // applying the snapshot afterwards would undo that.
    if (auto* scroll = qobject_cast<CQuonScroll*>(pageWidget))
        scroll->contentHeightChanged(t.pageGrowth);
    pageWidget->update();
    emit notified(controlId(this));
    update();
}

void CQuonGroup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.button());
    qDrawShadePanel(&p, rect().adjusted(2, 2, -2, -2), pal, state.pressed != 0, 1);

    // Triangle in the square (4, 4)-(h-2, h-2), in the button text colour:
    // white would vanish on a light button face.
    const int h = height();
    // Height 20 gives a = 4, b = 18, mid = 11, so the expanded triangle is (4, 6), (18, 6), (11,
    // 16), pointing down.
    const int a = 4, b = h - 2, mid = (a + b) / 2;
    QPolygon triangle;
    if (state.expanded)
        triangle << QPoint(a, a + 2) << QPoint(b, a + 2) << QPoint(mid, b - 2);
    else
        triangle << QPoint(a + 2, a) << QPoint(b - 2, mid) << QPoint(a + 2, b);
    p.setPen(Qt::NoPen);
    p.setBrush(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawPolygon(triangle);

    // Engraved caption: a shifted copy under the text.
    const QFontMetrics fm(font());
    // drawText takes the baseline, so adding the ascent puts the top of the text at 4.
    const int baseline = 4 + fm.ascent();
    p.setFont(font());
    p.setPen(isEnabled() ? pal.color(QPalette::Button) : pal.color(QPalette::Light));
    p.drawText(21, baseline + 1, caption_);
    p.setPen(isEnabled() ? pal.color(QPalette::WindowText) : pal.color(QPalette::Dark));
    p.drawText(20, baseline, caption_);
}

void CQuonGroup::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    state.pressed = 1;
    update();
}

void CQuonGroup::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !state.pressed)
        return;
    state.pressed = 0;
    update();
    // Releasing outside the bar cancels the click.
    if (rect().contains(event->position().toPoint()))
        toggle();
}

void CQuonGroup::mouseDoubleClickEvent(QMouseEvent*)
{
    // A fast second click must not toggle the group back.
}
