// The page area of the light and settings panels, below the top third of
// the panel (a = height / 3): the area (framed by a line in the settings
// panel only), the page one pixel inside it and the scroll indicator at its
// right edge. Plain numbers, no widgets.
#pragma once

#include "app/panels/panel_layout.h"

struct PageAreaLayout {
    PanelBox frame;  // the whole area
    PanelBox page;
    PanelBox indicator;
};

PageAreaLayout pageAreaLayout(int width, int height);

// The settings panel's tree, over the whole top third.
PanelBox settingsTreeBox(int width, int height);
