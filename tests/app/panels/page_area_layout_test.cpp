// The layout arithmetic of the light and settings panels' page areas and of
// the settings panel's tree.
#include "app/panels/page_area_layout.h"

#include <gtest/gtest.h>

#include <ostream>

static std::ostream& operator<<(std::ostream& out, const PanelBox& b)
{
    return out << "(" << b.x << ", " << b.y << ", " << b.width << " x " << b.height << ")";
}

TEST(PageAreaLayout, FramePageAndIndicatorBelowTheTopThird)
{
    // a = 601 / 3 = 200.
    const PageAreaLayout l = pageAreaLayout(234, 601);
    EXPECT_EQ(l.frame, (PanelBox{5, 205, 224, 391}));
    EXPECT_EQ(l.page, (PanelBox{6, 206, 220, 388}));
    EXPECT_EQ(l.indicator, (PanelBox{226, 206, 2, 389}));
    // The page lies inside the frame and the indicator at its right edge.
    EXPECT_LT(l.page.x + l.page.width, l.frame.x + l.frame.width);
    EXPECT_EQ(l.indicator.x + l.indicator.width, l.frame.x + l.frame.width - 1);

    // A tiny panel gives empty boxes, never negative sizes.
    const PageAreaLayout tiny = pageAreaLayout(6, 9);
    EXPECT_EQ(tiny.page, (PanelBox{6, 9, 0, 0}));
    EXPECT_EQ(tiny.frame.width, 0);
}

TEST(PageAreaLayout, SettingsTreeFillsTheTopThird)
{
    EXPECT_EQ(settingsTreeBox(234, 601), (PanelBox{5, 5, 224, 190}));
    EXPECT_EQ(settingsTreeBox(234, 20), (PanelBox{5, 5, 224, 0}));
}
