// CPaneGrid: the editing view's four panes A-D split by a movable vertical
// and a movable horizontal divider. Each pane can be made tall, wide or
// full from its header; the editing windows are set with setPaneContent.
//
// For the main frame: connect activeWindowChosen to the document's
// activeWindow, give the grid the window menus (setMenuProvider) and the
// cameras (setCameraSource), and register pane(i), pane(i)->body(),
// body->header() and body->content() under their roles.
#pragma once

#include "app/panes/pane_grid_model.h"
#include "app/panes/pane_sources.h"

#include <QWidget>

#include <array>

class CViewPane;

class CPaneGrid : public QWidget {
    Q_OBJECT
public:
    explicit CPaneGrid(QWidget* parent = nullptr);

    CViewPane* pane(int index) const { return panes[std::size_t(index)]; }
    // Puts content (a GlViewport, or any widget) into pane index below its header.
    void setPaneContent(int index, QWidget* content);
    QWidget* paneContent(int index) const;
    void setCameraSource(const PaneCameraSource* source);
    void setMenuProvider(const PaneMenuProvider& provider);
    const PaneGridModel& layoutState() const { return model; }

    // Places the four panes from the divider fractions and the pane states.
    void LayoutPanes();
    void ShowPane(int index, bool show);

    // The header buttons of pane k.
    void tallButton(int k);
    void wideButton(int k);
    void fullButton(int k);
    // Dividers back to the middle.
    void resetDividers();

signals:
    // A pane header's menu button is about to open its menu for this window.
    void activeWindowChosen(int windowIndex);
    // Pane states or divider fractions changed.
    void layoutChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void layoutButton(int controlId, int pane);
    void syncPaneVisibility();
    void showZoneCursor(DragAxis axis);

    PaneGridModel model;
    std::array<CViewPane*, 4> panes{};  // children, owned by this widget
};
