// The layout arithmetic of the tab dialog and of the tree panels.
#include "app/panels/panel_layout.h"

#include <gtest/gtest.h>

#include <ostream>

static std::ostream& operator<<(std::ostream& out, const PanelBox& b)
{
    return out << "(" << b.x << ", " << b.y << ", " << b.width << " x " << b.height << ")";
}

TEST(TabDialogLayout, PanelsLieUnderTheTabsInsetFromTheSidesAndBottom)
{
    // t = 21 + 5 = 26; (3, 26, 240 - 6, 600 - 26 - 5).
    EXPECT_EQ(tabPanelBox(240, 600, 21), (PanelBox{3, 26, 234, 569}));
    EXPECT_EQ(tabPanelBox(300, 400, 25), (PanelBox{3, 30, 294, 365}));
    // Far too small a dialog gives an empty panel, never a negative size.
    EXPECT_EQ(tabPanelBox(4, 20, 21), (PanelBox{3, 26, 0, 0}));
}

TEST(TreePanelLayout, TreeButtonsAndPageByThirds)
{
    // h / 3 = 200 (integer division of 601).
    const TreePanelLayout l = treePanelLayout(234, 601);
    EXPECT_EQ(l.tree, (PanelBox{5, 5, 224, 170}));
    // Four buttons of w / 4 = 58 from x = 0, at y = h/3 - 20, 20 high.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(l.buttons[size_t(i)], (PanelBox{58 * i, 180, 58, 20})) << "button " << i;
    EXPECT_EQ(l.page.y, 205);
    EXPECT_EQ(l.page.y + l.page.height, 601);
    // The scroll indicator stands at the right edge beside the page.
    EXPECT_EQ(l.indicator, (PanelBox{232, 205, 2, 396}));
    EXPECT_LE(l.page.x + l.page.width, l.indicator.x);
}

TEST(TreePanelLayout, ATinyPanelGetsEmptyBoxes)
{
    const TreePanelLayout l = treePanelLayout(8, 60);  // h / 3 - 30 < 0
    EXPECT_EQ(l.tree.height, 0);
    EXPECT_EQ(l.tree.width, 0);
    EXPECT_EQ(l.buttons[0], (PanelBox{0, 0, 2, 20}));
}
