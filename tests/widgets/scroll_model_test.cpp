#include "widgets/scroll_model.h"

#include <gtest/gtest.h>

namespace {

ScrollPageModel page(int content, int client)
{
    ScrollPageModel m;
    m.contentHeight = content;
    m.lastClientHeight = client;
    return m;
}

}  // namespace

TEST(ScrollPage, ContentShorterThanThePageCannotBeDragged)
{
    ScrollPageModel m = page(200, 300);
    m.press(100, 300);
    EXPECT_EQ(m.drag(40), 0);
    EXPECT_EQ(m.drag(160), 0);
    EXPECT_EQ(m.offset, 0);
}

TEST(ScrollPage, DragIsLimitedToTheContent)
{
    ScrollPageModel m = page(500, 300);  // lowest offset -200
    m.press(250, 300);
    EXPECT_EQ(m.drag(200), -50);
    EXPECT_EQ(m.offset, -50);
    EXPECT_EQ(m.drag(-100), -150);  // asks for -300, gets what is left
    EXPECT_EQ(m.offset, -200);
    EXPECT_EQ(m.drag(-150), 0);
    EXPECT_EQ(m.drag(100), 200);  // 250 down, but only 200 to the top
    EXPECT_EQ(m.offset, 0);
    m.release();
    EXPECT_EQ(m.drag(0), 0);  // no drag after the release
}

TEST(ScrollPage, GrowingPageClosesTheGapBelowTheContent)
{
    ScrollPageModel m = page(500, 300);
    m.press(0, 300);
    m.drag(-200);
    ASSERT_EQ(m.offset, -200);
    EXPECT_EQ(m.resize(350), 50);  // gap 50 below the content
    EXPECT_EQ(m.offset, -150);
    EXPECT_EQ(m.resize(320), 0);  // shrinking moves nothing
    EXPECT_EQ(m.offset, -150);
    EXPECT_EQ(m.resize(600), 150);  // now taller than the content: back to the top
    EXPECT_EQ(m.offset, 0);
    EXPECT_EQ(m.lastClientHeight, 600);
}

TEST(ScrollPage, CollapsedContentIsScrolledBackIntoView)
{
    ScrollPageModel m = page(500, 300);
    m.press(0, 300);
    m.drag(-200);
    EXPECT_EQ(m.contentChanged(-100, 300), 100);  // 400 tall at -200 left a 100 gap
    EXPECT_EQ(m.offset, -100);
    EXPECT_EQ(m.contentChanged(-250, 300), 100);  // 150 tall: back to the top
    EXPECT_EQ(m.offset, 0);
    EXPECT_EQ(m.contentChanged(250, 300), 0);  // expanding moves nothing
    EXPECT_EQ(m.contentHeight, 400);
    EXPECT_EQ(m.lowestOffset, -100);
}

TEST(ScrollIndicator, ThreePartsFromTotalVisibleAndPosition)
{
    ScrollIndicatorModel ind;
    ind.total = 400;
    ind.visible = 100;
    ind.position = 200;
    const IndicatorParts p = ind.parts(200);
    EXPECT_EQ(p.visibleTop, 100);
    EXPECT_EQ(p.visibleBottom, 150);

    ind.total = 0;  // an empty page shows all of the bar as visible
    EXPECT_EQ(ind.parts(80).visibleTop, 0);
    EXPECT_EQ(ind.parts(80).visibleBottom, 80);
}
