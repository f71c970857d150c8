// Scroll arithmetic of a drag-scrolled page (CQuonScroll) and of the bar
// that shows its position (CScrollIndicator), without windows. Offsets are
// 0 or negative: how far the content is moved up.
#pragma once

class ScrollPageModel {
public:
    int dragStartY = 0;
    int dragDelta = 0;
    int offset = 0;
    int dragging = 0;
    int contentHeight = 0;
    int lowestOffset = 0;  // client height - content height
    int lastClientHeight = 0;

    // Press on the page background at y.
    void press(int y, int clientHeight);
    // Move while dragging: the distance to scroll the children by (0 for none).
    int drag(int y);
    void release();
    // The page was resized to clientHeight: the distance to scroll by.
    int resize(int clientHeight);
    // The content height changed by growth (a group toggle): the distance to
    // scroll by so that no empty space shows below the content.
    int contentChanged(int growth, int clientHeight);

private:
    void refreshLowest(int clientHeight);
    int scrollBy(int d);
    int closeGap(int clientHeight);
};

// The three vertical parts of the indicator bar: [0, visibleTop) and
// [visibleBottom, height) dark, the part between (the visible window) lighter.
struct IndicatorParts {
    int visibleTop = 0;
    int visibleBottom = 0;
};

class ScrollIndicatorModel {
public:
    int total = 100;
    int visible = 100;
    int position = 0;

    IndicatorParts parts(int height) const;
};
