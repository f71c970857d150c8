// Group headers, scroll pages, the indicator and the colour button as real
// widgets on the offscreen platform.
#include "widget_events.h"
#include "widgets/color_button.h"
#include "widgets/control_id.h"
#include "widgets/quon_group.h"
#include "widgets/quon_scroll.h"
#include "widgets/scroll_indicator.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

using namespace test_events;

namespace {

// The page owns the label through Qt's parent link. Each label is 20 high, so one at y 460 ends at
// 480.
QLabel* label(QWidget* page, int id, int y)
{
    auto* l = new QLabel(QStringLiteral("x"), page);
    setControlId(l, id);
    l->setGeometry(10, y, 80, 20);
    return l;
}

}  // namespace

TEST(GroupWidget, ClickCollapsesMovingTheControlsBelowAndNotifies)
{
    QWidget page;
    page.resize(200, 400);
    auto* group = new CQuonGroup(QStringLiteral("Color"), &page);
    setControlId(group, 1700);
    group->move(0, 10);
    QLabel* inside = label(&page, 1, 40);
    auto* next = new CQuonGroup(QStringLiteral("Next"), &page);
    next->move(0, 130);
    QLabel* below = label(&page, 2, 160);
    // The first group reaches from its header at 10 to the next header at 130, which makes 120
    // pixels including the header itself.
    group->Attach();
    next->Attach();
    EXPECT_EQ(group->geometry(), QRect(0, 10, 200, 20));

    int notified = 0;
    QObject::connect(group, &CQuonGroup::notified, [&](int id) {
        EXPECT_EQ(id, 1700);
        ++notified;
    });
    click(group, QPoint(50, 10));
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(group->isExpanded());
    // The page is never shown, so isVisible() would be false either way; isHidden() reports the
    // explicit hide.
    EXPECT_TRUE(inside->isHidden());
    // Only the 20 pixel header remains of the 120, so everything below moves up by 100: 130
    // becomes 30 and 160 becomes 60.
    EXPECT_EQ(next->y(), 30);
    EXPECT_EQ(below->y(), 60);

    // A double click is only the first click: one more toggle, not two.
    press(group, QPoint(50, 10));
    release(group, QPoint(50, 10));
    // Qt sends this event in place of the second press. Treating it as another press would toggle
    // twice, leaving notified at 3 and the group collapsed.
    mouse(group, QEvent::MouseButtonDblClick, QPoint(50, 10));
    release(group, QPoint(50, 10));
    EXPECT_EQ(notified, 2);
    EXPECT_TRUE(group->isExpanded());
    EXPECT_FALSE(inside->isHidden());
    EXPECT_EQ(inside->geometry(), QRect(10, 40, 80, 20));
    EXPECT_EQ(below->y(), 160);
}

TEST(GroupWidget, DialogOfItsOwnShrinks)
{
    QWidget dialog;  // a top-level window
    dialog.resize(200, 260);
    auto* group = new CQuonGroup(QStringLiteral("All Objects"), &dialog);
    label(&dialog, 1, 40);
    QLabel* close = label(&dialog, 2, 200);
    // The group ends where the close label starts, at 200. Collapsing it to 20 removes 180 pixels,
    // so the dialog goes from 260 to 80 and the label from 200 to 20.
    group->Attach(close);
    group->toggle();
    EXPECT_EQ(dialog.height(), 80);
    EXPECT_EQ(close->y(), 20);
}

TEST(ScrollPageWidget, DragScrollsTheChildrenAndTheIndicatorFollows)
{
    QWidget parent;
    auto* page = new CQuonScroll(&parent);
    page->setGeometry(0, 0, 200, 500);
    QLabel* bottom = label(page, 1, 460);
    auto* group = new CQuonGroup(QStringLiteral("g"), page);
    group->move(0, 0);
    label(page, 2, 40);
    // This has to run before the resize below, because the content height is taken from the page's
    // height at this moment, 500.
    page->initContentHeight();
    group->Attach(bottom);
    page->resize(200, 300);  // shown in a smaller frame
    // Declared after its parent, the indicator is destroyed first and removes itself from the
    // parent, which therefore never deletes this stack object.
    CScrollIndicator indicator(&parent);
    indicator.follow(page);
    EXPECT_EQ(indicator.indicatorState().total, 500);
    EXPECT_EQ(indicator.indicatorState().visible, 300);

    press(page, QPoint(150, 250));
    // A move carries no button of its own; the left button stays in the default held set. Going
    // from 250 to 100 asks for -150, within the lowest offset of 300 - 500 = -200.
    mouse(page, QEvent::MouseMove, QPoint(150, 100), Qt::NoButton);
    release(page, QPoint(150, 100));
    EXPECT_EQ(page->scrollOffset(), -150);
    EXPECT_EQ(bottom->y(), 310);
    EXPECT_EQ(indicator.indicatorState().position, 150);

    // Collapsing the 460 pixel group leaves 60 of content: back to the top.
    group->toggle();
    EXPECT_EQ(page->contentHeight(), 60);
    EXPECT_EQ(page->scrollOffset(), 0);
    EXPECT_EQ(indicator.indicatorState().total, 60);
    // The label was at 310: the scroll back adds 150 and the collapse takes away 440.
    EXPECT_EQ(bottom->y(), 20);
    EXPECT_EQ(indicator.indicatorState().position, 0);
}

TEST(ScrollPageWidget, ShortContentDoesNotMove)
{
    CQuonScroll page;
    page.resize(200, 300);
    // The content becomes exactly as tall as the page, 300, which leaves no room to drag in either
    // direction.
    page.initContentHeight();
    QLabel* child = label(&page, 1, 100);
    press(&page, QPoint(10, 200));
    mouse(&page, QEvent::MouseMove, QPoint(10, 20), Qt::NoButton);
    mouse(&page, QEvent::MouseMove, QPoint(10, 280), Qt::NoButton);
    release(&page, QPoint(10, 280));
    EXPECT_EQ(page.scrollOffset(), 0);
    EXPECT_EQ(child->y(), 100);
}

TEST(ColorButtonWidget, ChosenColourIsTakenAndNotified)
{
    CColorButton button;
    button.resize(30, 15);
    setControlId(&button, 1301);
    button.SetColor(0x123456);
    int offered = -1;
    int chosenNotices = 0;
    QObject::connect(&button, &CColorButton::notified, [&](int id) {
        EXPECT_EQ(id, 1301);
        ++chosenNotices;
    });
    // The chooser stands in for a modal dialog that would block the test. It receives the current
    // colour, and an empty optional means cancelled, which keeps the colour and sends no notice.
    button.setChooser([&](int initial, QWidget*) -> std::optional<int> {
        offered = initial;
        return 255 + 256 * 128;
    });
    click(&button, QPoint(5, 5));
    EXPECT_EQ(offered, 0x123456);
    EXPECT_EQ(button.GetColor(), 255 + 256 * 128);
    EXPECT_EQ(chosenNotices, 1);

    button.setChooser([](int, QWidget*) -> std::optional<int> { return std::nullopt; });
    click(&button, QPoint(5, 5));  // cancelled
    EXPECT_EQ(button.GetColor(), 255 + 256 * 128);
    EXPECT_EQ(chosenNotices, 1);
    // Red sits in the lowest byte, then green, then blue.
    EXPECT_EQ(CColorButton::toQColor(255 + 256 * 128), QColor(255, 128, 0));
    EXPECT_EQ(CColorButton::fromQColor(QColor(1, 2, 3)), 1 + 2 * 256 + 3 * 65536);
}
