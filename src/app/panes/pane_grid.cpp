/*
 * Puts a PaneGridModel on screen: the model holds the pane states, divider fractions and drag
 * state, while this widget feeds it mouse and header input and applies the results to the four
 * panes. A button or reset changes the model, lays out the panes and then emits layoutChanged. A
 * drag runs from press through moves to release, and only the release emits the signal.
 */
#include "app/panes/pane_grid.h"

#include "app/panes/pane_body.h"
#include "app/panes/pane_header.h"
#include "app/panes/view_pane.h"
#include "widgets/control_id.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

CPaneGrid::CPaneGrid(QWidget* parent) : QWidget(parent)
{
    setControlId(this, 1);
    setMouseTracking(true);  // sizing cursors over the dividers
    for (int i = 0; i < 4; ++i) {
        panes[size_t(i)] = new CViewPane(i, this);
        CPaneHeader* header = panes[size_t(i)]->body()->header();
        connect(header, &CPaneHeader::layoutButtonClicked, this, &CPaneGrid::layoutButton);
        connect(header, &CPaneHeader::activeWindowRequested, this, &CPaneGrid::activeWindowChosen);
    }
    // Must follow the loop, since it places and shows or hides all four panes.
    LayoutPanes();
}

void CPaneGrid::setPaneContent(int index, QWidget* content)
{
    pane(index)->body()->setContent(content);
}

QWidget* CPaneGrid::paneContent(int index) const
{
    return pane(index)->body()->content();
}

void CPaneGrid::setCameraSource(const PaneCameraSource* source)
{
    for (CViewPane* p : panes)
        p->body()->setCameraSource(source);
}

void CPaneGrid::setMenuProvider(const PaneMenuProvider& provider)
{
    for (CViewPane* p : panes)
        p->body()->header()->setMenuProvider(provider);
}

void CPaneGrid::syncPaneVisibility()
{
    // Visibility comes from the model alone, so a pane hidden or shown directly would be overruled
    // at the next sync.
    for (int i = 0; i < 4; ++i)
        pane(i)->setVisible(model.paneVisible(i));
}

void CPaneGrid::LayoutPanes()
{
    for (int i = 0; i < 4; ++i) {
        const PaneRect r = model.paneRect(i, width(), height());
        // Negative sizes from the model are clamped: a width of -3 becomes 0.
        pane(i)->setGeometry(r.x, r.y, std::max(0, r.width), std::max(0, r.height));
    }
    syncPaneVisibility();
    update();
}

void CPaneGrid::ShowPane(int index, bool show)
{
    // Changes visibility only; no pane is placed anew and layoutChanged is not emitted.
    model.showPane(index, show);
    syncPaneVisibility();
}

void CPaneGrid::layoutButton(int id, int k)
{
    if (id == CPaneHeader::tallId)
        tallButton(k);
    else if (id == CPaneHeader::wideId)
        wideButton(k);
    else if (id == CPaneHeader::fullId)
        fullButton(k);
}

void CPaneGrid::tallButton(int k)
{
    model.tallButton(k);
    LayoutPanes();
    emit layoutChanged();
}

void CPaneGrid::wideButton(int k)
{
    model.wideButton(k);
    LayoutPanes();
    emit layoutChanged();
}

void CPaneGrid::fullButton(int k)
{
    model.fullButton(k);
    LayoutPanes();
    emit layoutChanged();
}

void CPaneGrid::resetDividers()
{
    model.resetDividers();
    LayoutPanes();
    emit layoutChanged();
}

void CPaneGrid::resizeEvent(QResizeEvent*)
{
    LayoutPanes();
}

void CPaneGrid::showZoneCursor(DragAxis axis)
{
    switch (axis) {
    case DragBoth: setCursor(Qt::SizeAllCursor); break;
    // The axis names the divider, not the movement: a horizontal divider moves up and down, hence
    // the vertical sizing cursor.
    case DragHorizontal: setCursor(Qt::SizeVerCursor); break;
    case DragVertical: setCursor(Qt::SizeHorCursor); break;
    case DragNone: setCursor(Qt::ArrowCursor); break;
    }
}

void CPaneGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton && !model.dragging) {
        resetDividers();
        return;
    }
    if (event->button() != Qt::LeftButton || model.dragging)
        return;
    if (!model.beginDrag(pos.x(), pos.y(), width(), height()))
        return;
    // The grab keeps moves and the release coming here when the pointer leaves the grid, and
    // CMenuButton checks for it to stay unhighlighted. mouseReleaseEvent() must give it back.
    grabMouse();
    syncPaneVisibility();
    repaint();
}

void CPaneGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (!model.dragging) {
        showZoneCursor(model.zoneAt(pos.x(), pos.y(), width(), height()));
        return;
    }
    // Uses the axis of the running drag instead of the zone under the pointer, so the cursor holds
    // even when the pointer strays off the divider.
    showZoneCursor(DragAxis(model.dragAxis));
    model.dragTo(pos.x(), pos.y(), width(), height());
    LayoutPanes();  // hides the panes at the first move
    // Paints at once rather than waiting for the event loop, so the dividers keep up with the
    // pointer.
    repaint();
}

void CPaneGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !model.dragging)
        return;
    // The drag has to end in the model before the sync, because paneVisible() is what brings the
    // panes back.
    model.endDrag();
    releaseMouse();
    syncPaneVisibility();
    update();
    emit layoutChanged();
}

void CPaneGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so no new drag begins and the release that
    // follows finds dragging false and returns.
    if (event->button() == Qt::LeftButton)
        resetDividers();
}

void CPaneGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Panes cover all but the dividers; during a drag the panes are hidden
    // and the dividers are the only picture of the layout.
    p.fillRect(rect(), palette().button());
    const QColor bar = palette().color(QPalette::ButtonText);
    for (const PaneRect& r : dividerSegments(width(), height(), model.fx, model.fy, model.states))
        p.fillRect(QRect(r.x, r.y, r.width, r.height), bar);
}
