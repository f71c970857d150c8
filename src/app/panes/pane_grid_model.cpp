#include "app/panes/pane_grid_model.h"

void PaneGridModel::allQuarterAndShown()
{
    states.fill(PaneQuarter);
    shown.fill(1);
}

// The tall and the wide button are one rule on the two axes: a quarter
// grows over its partner on the button's axis (undoing a cross half that
// covered either pane), the half shrinks back, and from the cross half or
// full the grid starts over with k as the half.
void PaneGridModel::halfButton(int k, PaneState half, PaneState crossHalf, int (*partner)(int),
                               int (*crossPartner)(int))
{
    const PaneState current = state(k);
    if (current == PaneQuarter) {
        state(k) = half;
        const int p = partner(k);  // the pane k will cover
        const int q = crossPartner(p);
        if (state(p) == crossHalf) {
            state(p) = state(q) = PaneQuarter;
            showPane(q, true);
        } else if (state(q) == crossHalf) {
            state(p) = state(q) = PaneQuarter;
        }
        showPane(p, false);
    } else if (current == half) {
        state(k) = PaneQuarter;
        showPane(partner(k), true);
    } else {
        allQuarterAndShown();
        state(k) = half;
        showPane(partner(k), false);
    }
}

void PaneGridModel::tallButton(int k)
{
    halfButton(k, PaneTall, PaneWide, columnPartner, rowPartner);
}

void PaneGridModel::wideButton(int k)
{
    halfButton(k, PaneWide, PaneTall, rowPartner, columnPartner);
}

void PaneGridModel::fullButton(int k)
{
    if (state(k) == PaneFull) {
        allQuarterAndShown();
        return;
    }
    state(k) = PaneFull;
    for (int i = 0; i < 4; ++i)
        if (i != k)
            showPane(i, false);
}

DragAxis PaneGridModel::zoneAt(int x, int y, int width, int height) const
{
    return dividerZoneAt(x, y, width, height, fx, fy, states);
}

bool PaneGridModel::beginDrag(int x, int y, int width, int height)
{
    const DragAxis axis = zoneAt(x, y, width, height);
    if (axis == DragNone)
        return false;  // a press on no divider (a hidden pane's place) drags nothing
    dragAxis = axis;
    dragging = 1;
    dragMoved = 0;
    return true;
}

void PaneGridModel::dragTo(int x, int y, int width, int height)
{
    if (!dragging || width <= 0 || height <= 0)
        return;
    dragMoved = 1;
    const float u = clampDividerFraction(float(x) / float(width));
    const float v = clampDividerFraction(float(y) / float(height));
    if (dragAxis == DragBoth || dragAxis == DragVertical)
        fx = u;
    if (dragAxis == DragBoth || dragAxis == DragHorizontal)
        fy = v;
}

void PaneGridModel::resetDividers()
{
    fx = fy = 0.5f;
}

PaneRect PaneGridModel::paneRect(int pane, int width, int height) const
{
    return ::paneRect(pane, states[std::size_t(pane)], width, height, fx, fy);
}
