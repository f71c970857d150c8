/*
 * Fills a widget with the pane grid and gives each pane its editing window. The constructor wires
 * the grid to the document's cameras and activeWindow, then creates, places and registers the
 * windows pane by pane. The registrations belong to the view and end with it.
 */
#include "app/view/quon_view.h"

#include "app/panes/pane_body.h"
#include "app/panes/pane_grid.h"
#include "app/panes/pane_header.h"
#include "app/panes/view_pane.h"
#include "app/widget_window.h"
#include "document/active_document.h"
#include "document/quon_doc.h"

// The pane bodies letterbox a window whose camera keeps the render frame.
class CQuonView::Cameras : public PaneCameraSource {
public:
    explicit Cameras(const CQuonDoc& doc) : doc_(doc) {}
    bool fixedAspect(int i) const override { return doc_.viewCameras[i].fixedAspect != 0; }
    float aspect(int i) const override { return doc_.viewCameras[i].aspect; }

private:
    const CQuonDoc& doc_;
};

CQuonView::CQuonView(CQuonDoc& doc, PaneMenuProvider menus, const EditWindowHooks& hooks, QWidget* parent)
    : QWidget(parent), doc_(doc), cameras_(std::make_unique<Cameras>(doc)),
      registrations_(std::make_unique<WidgetRegistrations>(doc))
{
    setObjectName(QStringLiteral("view"));
    setActiveDocument(&doc);
    registrations_->add(this, kRoleEditingView);

    grid_ = new CPaneGrid(this);
    grid_->setCameraSource(cameras_.get());
    grid_->setMenuProvider(menus);
    connect(grid_, &CPaneGrid::activeWindowChosen, this, [this](int index) { doc_.activeWindow = index; });
    registrations_->add(grid_, kRolePaneGrid);
    for (int i = 0; i < kWindowCount; ++i) {
        CViewPane* pane = grid_->pane(i);
        CPaneBody* body = pane->body();
        // The content goes in first, because body->content() is read below to register it.
        grid_->setPaneContent(i, createEditWindow(doc, i, hooks, menus));
        registrations_->add(pane, kRolePaneA + i);
        registrations_->add(body, kRolePaneBodyA + i);
        registerEditWindow(*registrations_, body->content(), i);
        registrations_->add(body->header(), kRolePaneHeaderA + i);
    }
}

// Defined here because the unique_ptr members need Cameras and WidgetRegistrations complete.
// Members are destroyed before the QWidget base deletes its children, so the registry entries go
// while the child widgets still exist.
CQuonView::~CQuonView() = default;

QWidget* CQuonView::editWindow(int index) const
{
    return grid_->paneContent(index);
}

void CQuonView::relayoutBody(int index)
{
    grid_->pane(index)->body()->LayoutBody();
}

void CQuonView::resizeEvent(QResizeEvent*)
{
    // The view has no layout, so the grid follows its size only through this call.
    grid_->setGeometry(rect());
}
