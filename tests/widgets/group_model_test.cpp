/*
 * Checks collapsible groups on a plain page model, with no real widgets. The fixture fills a page
 * with numbered controls, attachGroup measures how far a header reaches and records the controls
 * below it, and toggleGroup hides or shows those and shifts what lies lower. Page and tests share
 * each header's state through pointers, and toggling has an effect only after attaching.
 */
#include "widgets/group_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>

namespace {

// A page of controls stacked down the page; keys are the control ids.
class PageFixture : public ::testing::Test {
protected:
    GroupPage page;
    std::deque<GroupHeaderState> groups;  // stable addresses

    // The id itself becomes the key, so one id finds the same control everywhere and no widget has
    // to exist.
    ControlKey key(int id) { return reinterpret_cast<ControlKey>(std::uintptr_t(id)); }
    void add(int id, int y, int height = 20)
    {
        page.controls.push_back({key(id), id, 10, y, 80, height, true, nullptr});
    }
    // The page keeps a pointer to the new state and tests hold the returned reference while adding
    // more groups. Growing a deque at its end leaves both valid; a vector could move its elements.
    GroupHeaderState& addGroup(int id, int y)
    {
        groups.emplace_back();
        page.controls.push_back({key(id), id, 5, y, 50, 16, true, &groups.back()});
        return groups.back();
    }
    PageControl& control(int id) { return *page.find(key(id)); }
    int top(int id) { return control(id).y; }
    bool visible(int id) { return control(id).visible; }
};

}  // namespace

TEST_F(PageFixture, AttachUpToTheNextGroupAndPlaceTheHeaderAcrossThePage)
{
    page.clientWidth = 200;
    page.clientHeight = 400;
    GroupHeaderState& g = addGroup(1, 10);
    add(2, 40);
    add(3, 90);
    addGroup(4, 130);
    add(5, 160);
    attachGroup(g, key(1), nullptr, page);
    // The next header ends the group: 130 - 10 = 120. Item tops count from the header's top, so 40
    // becomes 30 and 90 becomes 80.
    EXPECT_EQ(g.contentHeight, 120);
    ASSERT_EQ(g.items.size(), 2u);
    EXPECT_EQ(g.items[0].id, 2);
    EXPECT_EQ(g.items[0].relativeTop, 30);
    EXPECT_EQ(g.items[1].relativeTop, 80);
    EXPECT_EQ(g.attached, 1);
    const PageControl& header = control(1);
    EXPECT_EQ(header.x, 0);
    EXPECT_EQ(header.y, 10);
    EXPECT_EQ(header.width, 200);
    EXPECT_EQ(header.height, 20);
}

TEST_F(PageFixture, LastGroupReachesTenPixelsAboveThePageBottom)
{
    page.clientHeight = 300;
    GroupHeaderState& g = addGroup(1, 100);
    add(2, 150);
    add(3, 295);  // below the content: not an item
    attachGroup(g, key(1), nullptr, page);
    // 300 - 10 - 100 = 190, so the content ends at 290.
    EXPECT_EQ(g.contentHeight, 190);
    ASSERT_EQ(g.items.size(), 1u);
    EXPECT_EQ(g.items[0].id, 2);
}

TEST_F(PageFixture, CollapsingA120PixelGroupMovesTheControlsBelowUp100AndBack)
{
    page.clientHeight = 400;
    GroupHeaderState& g = addGroup(1, 10);
    add(2, 40);
    add(3, 90);
    addGroup(4, 130);
    add(5, 160);
    attachGroup(g, key(1), nullptr, page);

    const GroupToggle collapse = toggleGroup(g, key(1), page);
    EXPECT_TRUE(collapse.collapsed);
    // Of the 120 pixels only the 20 of the header stay, so the controls at 130 and 160 move to 30
    // and 60.
    EXPECT_EQ(collapse.pageGrowth, -100);
    EXPECT_FALSE(visible(2));
    EXPECT_FALSE(visible(3));
    EXPECT_EQ(top(4), 30);
    EXPECT_EQ(top(5), 60);
    EXPECT_EQ(top(1), 10);
    EXPECT_EQ(g.expanded, 0);
    EXPECT_EQ(page.clientHeight, 400);  // a child page keeps its size

    const GroupToggle expand = toggleGroup(g, key(1), page);
    EXPECT_FALSE(expand.collapsed);
    EXPECT_EQ(expand.pageGrowth, 100);
    EXPECT_TRUE(visible(2));
    EXPECT_TRUE(visible(3));
    EXPECT_EQ(top(2), 40);
    EXPECT_EQ(top(3), 90);
    EXPECT_EQ(top(4), 130);
    EXPECT_EQ(top(5), 160);
}

TEST_F(PageFixture, DialogOfItsOwnShrinksAndGrowsWithTheGroup)
{
    page.clientHeight = 260;
    page.ownWindow = true;
    GroupHeaderState& g = addGroup(1, 0);
    add(2, 30);
    add(9, 200);  // the end marker, a "Close" button
    attachGroup(g, key(1), key(9), page);
    EXPECT_EQ(g.contentHeight, 200);
    EXPECT_EQ(g.savedContentHeight, 200);
    toggleGroup(g, key(1), page);
    // Collapsing removes 200 - 20 = 180 pixels, and the window loses the same: 260 - 180 = 80.
    EXPECT_EQ(page.clientHeight, 80);
    EXPECT_EQ(top(9), 20);
    toggleGroup(g, key(1), page);
    EXPECT_EQ(page.clientHeight, 260);
    EXPECT_EQ(top(9), 200);
}

TEST_F(PageFixture, NestedCollapsedGroupComesBackExpandedWithItsOuterGroup)
{
    page.clientHeight = 500;
    GroupHeaderState& outer = addGroup(1, 0);
    add(2, 30);
    GroupHeaderState& inner = addGroup(3, 60);
    add(4, 90);
    add(5, 130);
    add(6, 170);  // inside the outer group, below the inner one
    add(9, 220);  // end marker of the outer group
    attachGroup(outer, key(1), key(9), page);
    attachGroup(inner, key(3), nullptr, page);  // up to 10 above the page bottom
    EXPECT_EQ(outer.hasNestedGroups, 1);
    EXPECT_EQ(outer.items.size(), 5u);

    // The inner group reaches to the bottom; give it a real end instead.
    inner.items.clear();
    // The inner group now ends at 60 + 100 = 160, above control 6, so collapsing it moves 6 and
    // the marker up by 80.
    inner.contentHeight = 100;
    inner.items.push_back({10, 30, 80, 20, key(4), 4});
    inner.items.push_back({10, 70, 80, 20, key(5), 5});

    toggleGroup(inner, key(3), page);  // 80 up
    EXPECT_EQ(top(6), 90);
    EXPECT_EQ(top(9), 140);
    // This collapse takes off 140 - 20 = 120. Using the 220 measured on attaching would move the
    // marker by 200, to -60.
    toggleGroup(outer, key(1), page);  // the marker's current top gives 140
    EXPECT_EQ(top(9), 20);
    // Collapsing the outer group resets the inner one to expanded, so reopening must also show 4
    // and 5, at their first places.
    EXPECT_EQ(inner.expanded, 1);
    EXPECT_FALSE(visible(3));

    toggleGroup(outer, key(1), page);  // the saved 220 comes back
    EXPECT_EQ(top(9), 220);
    for (int id : {2, 3, 4, 5, 6})
        EXPECT_TRUE(visible(id)) << id;
    EXPECT_EQ(top(3), 60);
    EXPECT_EQ(top(4), 90);
    EXPECT_EQ(top(5), 130);
    EXPECT_EQ(top(6), 170);
}

TEST_F(PageFixture, UnattachedHeaderIgnoresToggles)
{
    GroupHeaderState& g = addGroup(1, 0);
    add(2, 30);
    const GroupToggle t = toggleGroup(g, key(1), page);
    EXPECT_EQ(t.pageGrowth, 0);
    EXPECT_EQ(g.expanded, 1);
    EXPECT_TRUE(visible(2));
}
