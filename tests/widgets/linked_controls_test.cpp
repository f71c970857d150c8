// The real edit, spin and meter widgets linked together on a page, driven
// with synthetic events on the offscreen platform.
#include "widget_events.h"
#include "widgets/control_id.h"
#include "widgets/my_edit.h"
#include "widgets/quon_meter.h"
#include "widgets/quon_spin.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <vector>

using namespace test_events;

namespace {

class LinkedControls : public ::testing::Test {
protected:
    std::unique_ptr<QWidget> page = std::make_unique<QWidget>();
    CMyEdit* edit = new CMyEdit(page.get());
    CQuonSpin* spin = new CQuonSpin(page.get());
    CQuonMeter* meter = new CQuonMeter(page.get());
    std::vector<int> notices;  // control ids, in order

    void SetUp() override
    {
        setControlId(edit, 1281);
        setControlId(spin, 1484);
        setControlId(meter, 1490);
        edit->setGeometry(0, 0, 60, 20);
        spin->setGeometry(60, 0, 12, 20);
        meter->setGeometry(0, 30, 100, 12);
        edit->LinkSpin(spin);
        edit->LinkMeter(meter);
        edit->SetIntRange(0, 10);
        edit->SetIntValue(4);
        for (QObject* w :
             {static_cast<QObject*>(edit), static_cast<QObject*>(spin), static_cast<QObject*>(meter)}) {
            auto record = [this](int id) { notices.push_back(id); };
            if (auto* e = qobject_cast<CMyEdit*>(w))
                QObject::connect(e, &CMyEdit::notified, record);
            else if (auto* s = qobject_cast<CQuonSpin*>(w))
                QObject::connect(s, &CQuonSpin::notified, record);
            else if (auto* m = qobject_cast<CQuonMeter*>(w))
                QObject::connect(m, &CQuonMeter::notified, record);
        }
    }
    void drainPosted() { QApplication::processEvents(); }
};

}  // namespace

TEST_F(LinkedControls, SettingTheEditReachesSpinAndMeterWithoutNotices)
{
    edit->SetIntValue(25);  // clamped to the range set through the edit
    EXPECT_EQ(edit->text(), "10");
    EXPECT_EQ(spin->intValue(), 10);
    EXPECT_EQ(meter->intValue(), 10);
    drainPosted();
    EXPECT_TRUE(notices.empty());
}

TEST_F(LinkedControls, ModeAndDecimalsPassToTheLinks)
{
    edit->SetFloatMode(true);
    edit->SetFloatRange(0.0f, 1.0f);
    edit->SetDigits(1);
    edit->SetFloatValue(0.25f);
    EXPECT_EQ(edit->text(), "0.2");  // "%0.1f" rounds half to even here
    EXPECT_EQ(spin->spinState().floatMode, 1);
    EXPECT_EQ(spin->spinState().decimals, 1);
    EXPECT_FLOAT_EQ(meter->floatValue(), 0.25f);
    EXPECT_FLOAT_EQ(spin->floatValue(), 0.25f);
}

TEST_F(LinkedControls, SpinClickStepsOnceAndEveryoneAgrees)
{
    click(spin, QPoint(5, 3));  // upper half
    EXPECT_EQ(spin->intValue(), 5);
    EXPECT_EQ(edit->text(), "5");
    EXPECT_EQ(edit->GetIntValue(), 5);
    EXPECT_EQ(meter->intValue(), 5);
    drainPosted();
    // The edit reports the final value; the spin's posted notice follows.
    EXPECT_EQ(notices, (std::vector<int>{1281, 1484}));
}

TEST_F(LinkedControls, MeterDragUpdatesTheEditAndTheSpin)
{
    press(meter, QPoint(55, 5));
    EXPECT_EQ(meter->intValue(), 5);
    EXPECT_EQ(edit->text(), "5");
    EXPECT_EQ(spin->intValue(), 5);
    mouse(meter, QEvent::MouseMove, QPoint(-3, 5), Qt::NoButton);
    EXPECT_EQ(edit->text(), "0");
    mouse(meter, QEvent::MouseMove, QPoint(120, 5), Qt::NoButton);
    release(meter, QPoint(120, 5));
    EXPECT_EQ(edit->GetIntValue(), 10);
    EXPECT_EQ(spin->intValue(), 10);
    // Meter and edit notices for the press and the two moves, one more edit
    // notice for the final value.
    EXPECT_EQ(notices, (std::vector<int>{1490, 1281, 1490, 1281, 1490, 1281, 1281}));
}

TEST_F(LinkedControls, WithoutNotifyAlwaysADragReportsOnlyItsFinalValue)
{
    edit->SetNotifyAlways(false);
    press(meter, QPoint(30, 5));
    mouse(meter, QEvent::MouseMove, QPoint(70, 5), Qt::NoButton);
    release(meter, QPoint(70, 5));
    EXPECT_EQ(notices, (std::vector<int>{1490, 1490, 1281}));
    EXPECT_EQ(edit->GetIntValue(), 7);
}

TEST_F(LinkedControls, SpinDragPassesEveryPixelToTheEdit)
{
    const QPoint start(5, 3);
    press(spin, start);
    mouse(spin, QEvent::MouseMove, QPoint(5, 15), Qt::NoButton);  // off the upper half: drag starts
    mouse(spin, QEvent::MouseMove, QPoint(5, 12), Qt::NoButton);  // 3 pixels up
    EXPECT_EQ(edit->text(), "7");
    mouse(spin, QEvent::MouseMove, QPoint(5, 17), Qt::NoButton);  // 2 below the drag start
    EXPECT_EQ(edit->text(), "2");
    release(spin, QPoint(5, 17));
    EXPECT_EQ(spin->intValue(), 2);  // no click step after a drag
    EXPECT_EQ(spin->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(LinkedControls, HeldSpinRepeatsOnItsTimer)
{
    // Real timers: 500 ms, then every 100 ms. A loaded machine may deliver
    // ticks late but never early, hence the range.
    press(spin, QPoint(5, 3));
    wait(750);
    release(spin, QPoint(5, 3));
    const int steps = spin->intValue() - 4;
    EXPECT_GE(steps, 2);
    EXPECT_LE(steps, 4);
    EXPECT_EQ(edit->GetIntValue(), spin->intValue());
    EXPECT_FALSE(spin->spinState().timerId);
}

TEST_F(LinkedControls, TypingIsFilteredAndFocusLossClampsAndNotifies)
{
    edit->SetIntRange(3, 100);
    edit->selectAll();
    type(edit, "2a,.5x0");
    EXPECT_EQ(edit->text(), "250");
    focusOut(edit);
    EXPECT_EQ(edit->text(), "100");
    EXPECT_EQ(spin->intValue(), 100);  // the range went to the links too
    EXPECT_EQ(meter->intValue(), 100);
    EXPECT_EQ(notices, (std::vector<int>{1281}));
    focusOut(edit);  // nothing typed since
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(LinkedControls, EnterTakesTheTypedValueAsLeavingWould)
{
    edit->SetIntRange(3, 100);
    const auto enter = [this](Qt::Key key, Qt::KeyboardModifiers mods) {
        QKeyEvent down(QEvent::KeyPress, key, mods, QStringLiteral("\r"));
        QApplication::sendEvent(edit, &down);
    };
    edit->selectAll();
    type(edit, "250");
    enter(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(edit->text(), "100");
    EXPECT_EQ(meter->intValue(), 100);
    EXPECT_EQ(notices, (std::vector<int>{1281}));
    enter(Qt::Key_Enter, Qt::KeypadModifier);  // nothing typed since
    focusOut(edit);
    EXPECT_EQ(notices.size(), 1u);
    edit->selectAll();
    type(edit, "7");
    enter(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(spin->intValue(), 7);
    EXPECT_EQ(notices.size(), 2u);
}

TEST_F(LinkedControls, FloatEditAcceptsThePoint)
{
    edit->SetFloatMode(true);
    edit->SetFloatRange(-5.0f, 5.0f);
    edit->selectAll();
    type(edit, "-1.25");
    focusOut(edit);
    EXPECT_EQ(edit->text(), "-1.250");
    EXPECT_FLOAT_EQ(meter->floatValue(), -1.25f);
}

TEST_F(LinkedControls, DisablingTheEditDisablesItsLinks)
{
    edit->setEnabled(false);
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_FALSE(meter->isEnabled());
    edit->setEnabled(true);
    EXPECT_TRUE(spin->isEnabled());
    EXPECT_TRUE(meter->isEnabled());
}
