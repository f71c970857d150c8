// PaneGridModel: the state of the four-pane grid without windows: divider
// fractions, the divider drag, and the tall / wide / full state machine of
// the panes with their shown flags.
#pragma once

#include "app/panes/pane_grid_layout.h"

class PaneGridModel {
public:
    float fx = 0.5f;
    float fy = 0.5f;
    int dragAxis = DragBoth;
    int dragging = 0;
    // The drag has moved: only then are the panes blanked, so a press that
    // goes no further leaves the windows showing.
    int dragMoved = 0;
    PaneStates states{PaneQuarter, PaneQuarter, PaneQuarter, PaneQuarter};
    std::array<int, 4> shown{1, 1, 1, 1};

    // The pane buttons of pane k.
    void tallButton(int k);
    void wideButton(int k);
    void fullButton(int k);
    void showPane(int pane, bool show) { shown[std::size_t(pane)] = show ? 1 : 0; }

    // Left press at (x, y) of a grid W x H: starts a drag when the press is
    // on a divider. Returns whether it did.
    bool beginDrag(int x, int y, int width, int height);
    // Mouse move while dragging.
    void dragTo(int x, int y, int width, int height);
    void endDrag() { dragging = dragMoved = 0; }
    // Double click, or right press while not dragging.
    void resetDividers();

    // Pane windows are all hidden from the drag's first move to its end.
    bool paneVisible(int pane) const { return shown[std::size_t(pane)] && !(dragging && dragMoved); }
    PaneRect paneRect(int pane, int width, int height) const;
    DragAxis zoneAt(int x, int y, int width, int height) const;

private:
    PaneState& state(int pane) { return states[std::size_t(pane)]; }
    void allQuarterAndShown();
    void halfButton(int k, PaneState half, PaneState crossHalf, int (*partner)(int), int (*crossPartner)(int));
};
