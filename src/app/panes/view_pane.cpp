/*
 * Keeps the pane's one child, its body, stretched over the whole pane at every resize.
 */
#include "app/panes/view_pane.h"

#include "app/panes/pane_body.h"
#include "widgets/control_id.h"

CViewPane::CViewPane(int index, QWidget* parent)
    : QWidget(parent), paneIndex(index), paneBody(new CPaneBody(index, this))
{
    setControlId(this, index);
}

void CViewPane::resizeEvent(QResizeEvent*)
{
    paneBody->setGeometry(rect());
}
