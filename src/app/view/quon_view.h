// CQuonView: the editing view; it holds nothing but the pane grid with the
// four editing windows A-D.
#pragma once

#include <QWidget>

#include <memory>

#include "app/panes/pane_sources.h"
#include "app/view/edit_window_factory.h"

class CPaneGrid;
class CQuonDoc;
class WidgetRegistrations;

class CQuonView : public QWidget {
    Q_OBJECT
public:
    CQuonView(CQuonDoc& doc, PaneMenuProvider menus, const EditWindowHooks& hooks, QWidget* parent = nullptr);
    ~CQuonView() override;

    CPaneGrid* paneGrid() const { return grid_; }
    // Editing window A-D (index 0-3).
    QWidget* editWindow(int index) const;
    // Lays out window B's pane body again ("Window Size Max").
    void relayoutBody(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Cameras;

    CQuonDoc& doc_;
    std::unique_ptr<Cameras> cameras_;
    std::unique_ptr<WidgetRegistrations> registrations_;
    CPaneGrid* grid_ = nullptr;
};
