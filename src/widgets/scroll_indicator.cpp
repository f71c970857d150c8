/*
 * Draws a bar from three numbers, either set by the owner or read from a followed page at each
 * scroll signal. The sizes are copied before the position, because setPosition() is the setter
 * that repaints.
 */
#include "widgets/scroll_indicator.h"

#include "widgets/quon_scroll.h"

#include <QPainter>

CScrollIndicator::CScrollIndicator(QWidget* parent) : QWidget(parent)
{
    resize(2, 100);
}

void CScrollIndicator::setPosition(int position)
{
    model.position = position;
    update();
}

void CScrollIndicator::follow(CQuonScroll* page)
{
    // Dropped first so that the bar does not answer to two pages; on the first call the handle is
    // empty and nothing happens.
    disconnect(followConnection);
    followed = page;
    if (!page)
        return;
    followConnection = connect(page, &CQuonScroll::scrolled, this, &CScrollIndicator::showPageState);
    connect(page, &QObject::destroyed, this, [this, page] {
        // The connections to earlier pages' destroyed signals remain, so the end of an old page
        // must not clear a newer one.
        if (followed == page)
            followed = nullptr;
    });
    showPageState();
}

void CScrollIndicator::showPageState()
{
    if (!followed)
        return;
    setTotal(followed->contentHeight());
    setVisibleSize(followed->height());
    setPosition(-followed->scrollOffset());
}

void CScrollIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const IndicatorParts parts = model.parts(height());
    const QColor dark = palette().color(QPalette::Shadow);
    p.fillRect(0, 0, width(), parts.visibleTop, dark);
    p.fillRect(0, parts.visibleTop, width(), parts.visibleBottom - parts.visibleTop,
               palette().color(QPalette::Dark));
    p.fillRect(0, parts.visibleBottom, width(), height() - parts.visibleBottom, dark);
}
