/*
 * Builds the strip of controls above an editing window and passes their signals on to its owner.
 * The constructor creates and wires the child controls; resizeEvent then places them from the
 * rectangles that paneHeaderRects computes, since no Qt layout manages them. The menu buttons get
 * their menu source later, through setMenuProvider. Layout clicks leave as one signal carrying the
 * control id and the window index, so the header itself changes no pane's state.
 */
#include "app/panes/pane_header.h"

#include "app/panes/layout_button.h"
#include "app/panes/letter_button.h"
#include "app/panes/menu_button.h"
#include "app/panes/pane_body_layout.h"
#include "widgets/control_id.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>

namespace {

// Clamps negative sizes to zero: a width of -4 becomes 0, which gives an empty rectangle instead
// of an inverted one. The position passes through unchanged.
QRect toQRect(const PaneRect& r)
{
    return QRect(r.x, r.y, std::max(0, r.width), std::max(0, r.height));
}

}  // namespace

CPaneHeader::CPaneHeader(int windowIndex, QWidget* parent) : QWidget(parent), index(windowIndex)
{
    setControlId(this, 103);
    letter = new CLetterButton(windowIndex, this);
    setControlId(letter, letterId);
    letter->setToolTip(QCoreApplication::translate("Pane", "Window %1").arg(letter->letter()));

    // Submenus 1-3 of menu 141: "glMenu_view", "glMenu_show", "glMenu_shade".
    viewButton = new CMenuButton(QCoreApplication::translate("Pane", "View↓"), 1, windowIndex, this);
    showButton = new CMenuButton(QCoreApplication::translate("Pane", "Show↓"), 2, windowIndex, this);
    lightButton = new CMenuButton(QCoreApplication::translate("Pane", "Light↓"), 3, windowIndex, this);
    viewButton->setToolTip(QCoreApplication::translate("Pane", "Camera and view commands of this window"));
    showButton->setToolTip(QCoreApplication::translate("Pane", "What this window draws"));
    lightButton->setToolTip(QCoreApplication::translate("Pane", "Shading and lights of this window"));
    const std::pair<CMenuButton*, int> menus[] = {
        {viewButton, viewMenuId}, {showButton, showMenuId}, {lightButton, lightMenuId}};
    for (auto [button, id] : menus) {
        setControlId(button, id);
        // The three buttons share one menu resource; the 1, 2 or 3 given to their constructors
        // tells the submenus apart.
        button->menuId = windowMenuResource;
        connect(button, &CMenuButton::activeWindowRequested, this, &CPaneHeader::activeWindowRequested);
    }

    tallButton = new CLayoutButton(IconTall, this);
    wideButton = new CLayoutButton(IconWide, this);
    fullButton = new CLayoutButton(IconFull, this);
    tallButton->setToolTip(
        QCoreApplication::translate("Pane", "Whole height of the column (again: back to its quarter)"));
    wideButton->setToolTip(
        QCoreApplication::translate("Pane", "Whole width of the row (again: back to its quarter)"));
    fullButton->setToolTip(
        QCoreApplication::translate("Pane", "The whole grid (again: back to the four windows)"));
    const std::pair<CLayoutButton*, int> layouts[] = {
        {tallButton, tallId}, {wideButton, wideId}, {fullButton, fullId}};
    for (auto [button, id] : layouts) {
        setControlId(button, id);
        // The init capture copies the id because a C++17 lambda cannot capture a structured
        // binding by name. The index is read through this when the click arrives.
        connect(button, &CLayoutButton::clicked, this, [this, id = id] { emit layoutButtonClicked(id, index); });
    }
}

void CPaneHeader::setMenuProvider(const PaneMenuProvider& provider)
{
    for (CMenuButton* b : {viewButton, showButton, lightButton})
        b->setMenuProvider(provider);
}

// An id that belongs to no menu button, such as the tall button's 1002, yields null, so callers
// must check the result.
CMenuButton* CPaneHeader::menuButton(int id) const
{
    if (id == viewMenuId)
        return viewButton;
    if (id == showMenuId)
        return showButton;
    return id == lightMenuId ? lightButton : nullptr;
}

CLayoutButton* CPaneHeader::layoutButton(int id) const
{
    if (id == tallId)
        return tallButton;
    if (id == wideId)
        return wideButton;
    return id == fullId ? fullButton : nullptr;
}

// Qt has already applied the new size when it delivers this event, so width() and height() are
// current here.
void CPaneHeader::resizeEvent(QResizeEvent*)
{
    const PaneHeaderRects r = paneHeaderRects(width(), height());
    letter->setGeometry(toQRect(r.letter));
    viewButton->setGeometry(toQRect(r.view));
    showButton->setGeometry(toQRect(r.show));
    lightButton->setGeometry(toQRect(r.light));
    tallButton->setGeometry(toQRect(r.tall));
    wideButton->setGeometry(toQRect(r.wide));
    fullButton->setGeometry(toQRect(r.full));
}

void CPaneHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().button());
}
