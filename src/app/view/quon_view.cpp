#include "app/view/quon_view.h"

#include "app/active_document.h"
#include "app/view/placeholder_pane_grid.h"
#include "app/window_registry.h"
#include "app/window_roles.h"

CQuonView::CQuonView(CQuonDoc& doc, PaneMenuSource menus, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("view"));
    recordActiveDocument(&doc);
    registerAppWindow(this, role::View);
    grid_ = new PlaceholderPaneGrid(doc, std::move(menus), this);
    registerAppWindow(grid_, role::PaneGrid);
}

QWidget* CQuonView::editWindow(int index) const
{
    return findAppWindow(role::editWindow(index));
}

void CQuonView::resizeEvent(QResizeEvent*)
{
    grid_->setGeometry(rect());
}
