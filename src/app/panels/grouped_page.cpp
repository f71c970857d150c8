/*
 * Places controls on a scroll page at fixed positions, working downwards with the cursor y_.
 * Adding a label, edit, check box or radio leaves the cursor where it is, so several can share a
 * row until the derived page calls nextRow(); addGroup() moves on by itself. Spins and meters take
 * their row from the edit they are linked to. finishLayout() comes last, as it turns the cursor
 * into the page height and attaches the headers collected in groups_.
 */
#include "app/panels/grouped_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>

#include "widgets/control_id.h"
#include "widgets/my_edit.h"
#include "widgets/quon_group.h"
#include "widgets/quon_meter.h"
#include "widgets/quon_spin.h"

namespace {

template <class W>
W* placed(W* widget, int id, int x, int y, int width, int height)
{
    // A negative id means that the widget gets no control id.
    if (id >= 0)
        setControlId(widget, id);
    widget->setGeometry(x, y, width, height);
    return widget;
}

}  // namespace

GroupedPage::GroupedPage(int dialogId, int width, QWidget* parent) : CQuonScroll(parent), width_(width)
{
    setControlId(this, dialogId);
    resize(width, 400);
}

// With one row under the first header, the tops run 0 for the header, 24 for the row, then 48 + 4
// = 52 for the next header and 76 for its first row.
CQuonGroup* GroupedPage::addGroup(const char* caption)
{
    if (!groups_.empty())
        y_ += 4;  // a little air above every header but the first
    auto* header =
        placed(new CQuonGroup(QCoreApplication::translate("Panel", caption), this), -1, 0, y_, width_, kRowHeight);
    groups_.push_back(header);
    nextRow();
    return header;
}

QLabel* GroupedPage::addLabel(const char* text, int x, int width)
{
    return placed(new QLabel(QCoreApplication::translate("Panel", text), this), -1, x, y_, width, kRowHeight);
}

// Both modes share double parameters, which hold an int exactly; integer mode ignores decimals.
void GroupedPage::setRange(CMyEdit* edit, bool floatMode, double min, double max, int decimals)
{
    edit->SetFloatMode(floatMode);
    if (floatMode) {
        edit->SetDigits(decimals);
        edit->SetFloatRange(float(min), float(max));
    } else {
        edit->SetIntRange(int(min), int(max));
    }
}

CMyEdit* GroupedPage::addFloatEdit(int id, int x, int width, float min, float max, int decimals)
{
    auto* edit = placed(new CMyEdit(this), id, x, y_, width, kRowHeight);
    setRange(edit, true, min, max, decimals);
    return edit;
}

CMyEdit* GroupedPage::addIntEdit(int id, int x, int width, int min, int max)
{
    auto* edit = placed(new CMyEdit(this), id, x, y_, width, kRowHeight);
    setRange(edit, false, min, max, 0);
    return edit;
}

CQuonSpin* GroupedPage::addSpin(CMyEdit* edit, int x)
{
    auto* spin = placed(new CQuonSpin(this), -1, x, edit->y(), 14, kRowHeight);
    edit->LinkSpin(spin);
    // The edit got its range before this spin existed, so the same range is read back and set
    // again to reach the new link.
    const NumericEditModel& m = edit->editState();
    setRange(edit, m.floatMode, m.floatMode ? m.floatMin : m.intMin, m.floatMode ? m.floatMax : m.intMax,
             m.decimals);
    return spin;
}

CQuonMeter* GroupedPage::addMeter(CMyEdit* edit, int x, int width)
{
    auto* meter = placed(new CQuonMeter(this), -1, x, edit->y() + 3, width, kRowHeight - 6);
    edit->LinkMeter(meter);
    const NumericEditModel& m = edit->editState();
    setRange(edit, m.floatMode, m.floatMode ? m.floatMin : m.intMin, m.floatMode ? m.floatMax : m.intMax,
             m.decimals);
    return meter;
}

QCheckBox* GroupedPage::addCheckBox(const char* text, int id, int x, int width)
{
    return placed(new QCheckBox(QCoreApplication::translate("Panel", text), this), id, x, y_, width, kRowHeight);
}

QRadioButton* GroupedPage::addRadio(const char* text, int id, int x, int width, QButtonGroup* group, int groupId)
{
    auto* radio =
        placed(new QRadioButton(QCoreApplication::translate("Panel", text), this), id, x, y_, width, kRowHeight);
    // Left auto-exclusive, so that accessibility tools see a radio button
    // (Qt reports a non-exclusive one as a check box); within a group only
    // the group decides.
    group->addButton(radio, groupId);
    return radio;
}

void GroupedPage::finishLayout()
{
    // y_ is already one step past the last row: a last row at 100 leaves 124, so the page is 134
    // high.
    resize(width_, y_ + 10);
    initContentHeight();
    for (CQuonGroup* g : groups_)
        g->Attach();
}

void GroupedPage::resizeEvent(QResizeEvent* event)
{
    CQuonScroll::resizeEvent(event);
    // Only the headers follow the width; the other controls keep the geometry they were given.
    for (CQuonGroup* g : groups_)
        g->resize(width(), g->height());
}
