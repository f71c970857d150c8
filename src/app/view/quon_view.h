// CQuonView: the editing view; it holds nothing but the pane grid with the
// four editing windows A-D.
#pragma once

#include <QWidget>

#include <functional>

class CQuonDoc;
class QMenu;

// The frame's pop-up menus of menu 141, by submenu index.
using PaneMenuSource = std::function<QMenu*(int)>;

class CQuonView : public QWidget {
    Q_OBJECT
public:
    CQuonView(CQuonDoc& doc, PaneMenuSource menus, QWidget* parent = nullptr);

    // Editing window A-D (index 0-3).
    QWidget* editWindow(int index) const;
    QWidget* paneGrid() const { return grid_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* grid_ = nullptr;
};
