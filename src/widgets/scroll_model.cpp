/*
 * Keeps a page's scroll offset at or below 0 and returns how far the children must move after a
 * drag, resize or content change. The offset is already updated when the distance is returned, so
 * a caller that ignores it leaves the children out of step. A separate calculation, which keeps no
 * state, turns total, visible and position into bar pixels.
 */
#include "widgets/scroll_model.h"

#include <algorithm>

void ScrollPageModel::refreshLowest(int clientHeight)
{
    lowestOffset = clientHeight - contentHeight;
}

int ScrollPageModel::scrollBy(int d)
{
    offset += d;
    return d;
}

void ScrollPageModel::press(int y, int clientHeight)
{
    dragging = 1;
    dragStartY = y;
    dragDelta = 0;
    refreshLowest(clientHeight);
}

int ScrollPageModel::drag(int y)
{
    if (!dragging)
        return 0;
    int d = y - dragStartY;
    if (d < 0 && offset == 0 && lowestOffset > 0) {
        // Content shorter than the page: nothing to scroll.
        dragStartY = y;
        return 0;
    }
    // The lower bound first: with content shorter than the page the range
    // [lowest, 0] is empty and the offset must stay at 0.
    const int target = std::min(std::max(offset + d, lowestOffset), 0);
    // With lowestOffset -200, offset -190 and a move of -30, the target is -200 and the children
    // move by -10.
    d = target - offset;
    dragDelta = d;
    // The start follows the mouse even when the move was cut short, so turning back at an end
    // scrolls at once.
    dragStartY = y;
    return scrollBy(d);
}

void ScrollPageModel::release()
{
    dragging = 0;
}

int ScrollPageModel::closeGap(int clientHeight)
{
    if (contentHeight < clientHeight && offset < 0)
        return scrollBy(-offset);
    // Client 150, content 300 and offset -200 leave a gap of 50, and the offset becomes -150; the
    // min() below keeps it from passing 0.
    const int gap = clientHeight - (contentHeight + offset);
    if (gap > 0 && offset < 0)
        return scrollBy(std::min(gap, -offset));
    return 0;
}

int ScrollPageModel::resize(int clientHeight)
{
    int d = 0;
    if (contentHeight < clientHeight && offset < 0)
        d = scrollBy(-offset);
    else if (clientHeight > lastClientHeight)
        d = closeGap(clientHeight);
    lastClientHeight = clientHeight;
    refreshLowest(clientHeight);
    return d;
}

int ScrollPageModel::contentChanged(int growth, int clientHeight)
{
    contentHeight += growth;
    const int d = growth < 0 ? closeGap(clientHeight) : 0;
    refreshLowest(clientHeight);
    return d;
}

IndicatorParts ScrollIndicatorModel::parts(int height) const
{
    if (total <= 0)
        return {0, height};  // nothing to scroll: all of it is visible
    IndicatorParts p;
    // Widened to keep the product from overflowing. Height 100, total 400, position 200 and
    // visible 100 give a window from 50 to 75.
    p.visibleTop = int((long long)height * position / total);
    p.visibleBottom = p.visibleTop + int((long long)height * visible / total);
    p.visibleTop = std::clamp(p.visibleTop, 0, height);
    p.visibleBottom = std::clamp(p.visibleBottom, p.visibleTop, height);
    return p;
}
