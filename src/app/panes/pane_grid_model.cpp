#include "app/panes/pane_grid_model.h"

void PaneGridModel::allQuarterAndShown()
{
    states.fill(PaneQuarter);
    shown.fill(1);
}

void PaneGridModel::tallButton(int k)
{
    switch (state(k)) {
    case PaneQuarter: {
        state(k) = PaneTall;
        const int p = columnPartner(k);  // the pane k will cover
        const int q = rowPartner(p);
        if (state(p) == PaneWide) {
            state(p) = state(q) = PaneQuarter;
            showPane(q, true);
        } else if (state(q) == PaneWide) {
            state(p) = state(q) = PaneQuarter;
        }
        showPane(p, false);
        break;
    }
    case PaneTall:
        state(k) = PaneQuarter;
        showPane(columnPartner(k), true);
        break;
    case PaneWide:
    case PaneFull:
        allQuarterAndShown();
        state(k) = PaneTall;
        showPane(columnPartner(k), false);
        break;
    }
}

void PaneGridModel::wideButton(int k)
{
    switch (state(k)) {
    case PaneQuarter: {
        state(k) = PaneWide;
        const int p = rowPartner(k);  // the pane k will cover
        const int q = columnPartner(p);
        if (state(p) == PaneTall) {
            state(p) = state(q) = PaneQuarter;
            showPane(q, true);
        } else if (state(q) == PaneTall) {
            state(p) = state(q) = PaneQuarter;
        }
        showPane(p, false);
        break;
    }
    case PaneWide:
        state(k) = PaneQuarter;
        showPane(rowPartner(k), true);
        break;
    case PaneTall:
    case PaneFull:
        allQuarterAndShown();
        state(k) = PaneWide;
        showPane(rowPartner(k), false);
        break;
    }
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
    return true;
}

void PaneGridModel::dragTo(int x, int y, int width, int height)
{
    if (!dragging || width <= 0 || height <= 0)
        return;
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
