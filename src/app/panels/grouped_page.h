// GroupedPage: a scroll page laid out as rows under collapsible group
// headers, the shape of the light page and the settings pages. The builder
// calls place the controls row by row from the top; finishLayout() fixes
// the content height and attaches the headers. The headers keep the page's
// width on every resize.
#pragma once

#include <vector>

#include "widgets/quon_scroll.h"

class CMyEdit;
class CQuonGroup;
class CQuonMeter;
class CQuonSpin;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

class GroupedPage : public CQuonScroll {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 20;
    static constexpr int kRowStep = 24;

    GroupedPage(int dialogId, int width, QWidget* parent);

    const std::vector<CQuonGroup*>& groups() const { return groups_; }

protected:
    // A header across the page at the next row.
    CQuonGroup* addGroup(const char* caption);
    // Controls on the current row, at x with the given width.
    QLabel* addLabel(const char* text, int x, int width);
    CMyEdit* addFloatEdit(int id, int x, int width, float min, float max, int decimals);
    CMyEdit* addIntEdit(int id, int x, int width, int min, int max);
    // A spin (and a meter) linked to the edit, on the edit's row.
    CQuonSpin* addSpin(CMyEdit* edit, int x);
    CQuonMeter* addMeter(CMyEdit* edit, int x, int width);
    QCheckBox* addCheckBox(const char* text, int id, int x, int width);
    // A radio of `group`, which alone makes the radios exclusive: the page's
    // groups share one parent.
    QRadioButton* addRadio(const char* text, int id, int x, int width, QButtonGroup* group, int groupId);
    // The top of the current row.
    int rowTop() const { return y_; }
    // Moves on to the next row.
    void nextRow() { y_ += kRowStep; }
    // Fixes the content height below the last row and attaches every header.
    void finishLayout();

    void resizeEvent(QResizeEvent* event) override;

private:
    // Edits pass their range to links made before; links come first.
    void setRange(CMyEdit* edit, bool floatMode, double min, double max, int decimals);

    int width_;
    int y_ = 0;
    std::vector<CQuonGroup*> groups_;
};
