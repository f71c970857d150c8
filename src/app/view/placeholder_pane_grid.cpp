/*
 * Builds a two-by-two grid of panes, each a header with a letter and menu buttons above a painted
 * body. PlaceholderPaneGrid calls makePane for indexes 0 to 3, and makePane creates the
 * PlaceholderEditWindow, wires the menus and registers pane, body and header by role. The
 * document's activeWindow is the shared state: hovering over a body, a header button and a right
 * click set it.
 */
#include "app/view/placeholder_pane_grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/frame/menu_layout.h"
#include "app/window_registry.h"
#include "app/window_roles.h"
#include "document/quon_doc.h"

PlaceholderEditWindow::PlaceholderEditWindow(CQuonDoc& doc, int index, QWidget* parent)
    : QWidget(parent), doc_(doc), index_(index)
{
    setObjectName(QStringLiteral("editWindow%1").arg(QChar('A' + index)));
    setMinimumSize(40, 30);
}

void PlaceholderEditWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const uint32_t bg = doc_.settings.bg_color;
    p.fillRect(rect(), QColor(colourRed(bg), colourGreen(bg), colourBlue(bg)));
    p.drawText(rect(), Qt::AlignCenter,
               QStringLiteral("editing window %1\n(OpenGL view not built yet)").arg(QChar('A' + index_)));
}

void PlaceholderEditWindow::enterEvent(QEnterEvent*)
{
    // Entering with the mouse is enough to make this the active window; no click is needed.
    doc_.activeWindow = index_;
}

static QWidget* makePane(CQuonDoc& doc, int index, const PaneMenuSource& menus, QWidget* parent)
{
    auto* pane = new QWidget(parent);
    pane->setObjectName(QStringLiteral("pane%1").arg(QChar('A' + index)));
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(pane);
    header->setFixedHeight(15);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(1, 0, 1, 0);
    row->addWidget(new QLabel(QString(QChar('A' + index)), header));
    const struct { const char* text; int submenu; } buttons[] = {
        {"View↓", PaneMenuCamera}, {"Show↓", PaneMenuShow}, {"Light↓", PaneMenuLight}};
    for (const auto& b : buttons) {
        auto* button = new QToolButton(header);
        button->setText(QString::fromUtf8(b.text));
        button->setAutoRaise(true);
        // The lambda outlives this loop and its local array, so it takes the number by value
        // instead of using b.
        const int submenu = b.submenu;
        QObject::connect(button, &QToolButton::clicked, button, [&doc, index, submenu, menus, button] {
            // Set before the menu is fetched and run, so whatever reads activeWindow there sees
            // this pane. Without a provider or a menu the click does nothing more.
            doc.activeWindow = index;
            if (QMenu* menu = menus ? menus(submenu) : nullptr)
                menu->exec(button->mapToGlobal(QPoint(0, button->height())));
        });
        row->addWidget(button);
    }
    row->addStretch();
    column->addWidget(header);

    auto* window = new PlaceholderEditWindow(doc, index, pane);
    // With this policy Qt emits customContextMenuRequested, whose position is in the widget's
    // coordinates and needs mapping to the screen.
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(window, &QWidget::customContextMenuRequested, window, [&doc, index, menus, window](QPoint at) {
        doc.activeWindow = index;
        if (QMenu* menu = menus ? menus(PaneMenuView) : nullptr)
            menu->exec(window->mapToGlobal(at));
    });
    column->addWidget(window, 1);

    registerAppWindow(pane, role::pane(index));
    registerAppWindow(window, role::editWindow(index));
    registerAppWindow(header, role::PaneHeaderA + index);
    return pane;
}

PlaceholderPaneGrid::PlaceholderPaneGrid(CQuonDoc& doc, PaneMenuSource menus, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("paneGrid"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // Fills row by row: A and B on top, C and D below, so index 2 lands in row 1, column 0.
    for (int i = 0; i < 4; ++i)
        grid->addWidget(makePane(doc, i, menus, this), i / 2, i % 2);
}
