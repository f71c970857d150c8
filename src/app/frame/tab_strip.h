// CTabStrip: the row of tabs ("Main", "Camera", "Patch", "Render") that
// picks the toolbar set. Tabs have curved sides and stand on a base line.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

struct TabStripTab {
    QString text;
    int x = 0;
    int width = 0;
};

// Tab positions. Mode 1: from the text widths (each tab is its text plus
// 20 wide, 10 pixels between tabs); mode 0: equal shares of the width
// between the two margins.
void layoutTabStrip(std::vector<TabStripTab>& tabs, const std::vector<int>& textWidths, int mode, int leftMargin,
                    int stripWidth);

// The index of the tab under x, or -1.
int tabStripHit(const std::vector<TabStripTab>& tabs, int x);

class CTabStrip : public QWidget {
    Q_OBJECT
public:
    explicit CTabStrip(QWidget* parent = nullptr);

    void setTabs(const QStringList& texts);
    void setLayoutMode(int mode);
    int selectedIndex() const { return selected_; }
    // Selects without notifying (the frame's own start state).
    void setSelectedIndex(int index);
    const std::vector<TabStripTab>& tabs() const { return tabs_; }

    QSize sizeHint() const override;

signals:
    void tabSelected(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    QStringList texts_;
    std::vector<TabStripTab> tabs_;
    int layoutMode_ = 0;
    int leftMargin_ = 30;
    int selected_ = 0;
    int pressedTab_ = -1;
};
