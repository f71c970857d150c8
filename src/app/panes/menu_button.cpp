#include "app/panes/menu_button.h"

#include "app/panes/layout_button.h"
#include "widgets/ui_font.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

CMenuButton::CMenuButton(const QString& text, int submenu, int index, QWidget* parent)
    : QWidget(parent), submenuIndex(submenu), windowIndex(index), label(text)
{
    setFont(uiFont(14));
}

void CMenuButton::setHot(bool on)
{
    if (hot == on)
        return;
    hot = on;
    update();
}

void CMenuButton::enterEvent(QEnterEvent*)
{
    // A drag elsewhere (a divider, a camera drag) holds the mouse: stay cold.
    QWidget* grabber = QWidget::mouseGrabber();
    if (grabber && grabber != this)
        return;
    setHot(true);
}

void CMenuButton::leaveEvent(QEvent*)
{
    setHot(false);
}

void CMenuButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (watchedWindow != window()) {
        if (watchedWindow)
            watchedWindow->removeEventFilter(this);
        watchedWindow = window();
        watchedWindow->installEventFilter(this);
    }
}

bool CMenuButton::eventFilter(QObject* watched, QEvent* event)
{
    // While a modal dialog is up the mouse may leave unseen, so the
    // highlight goes with the blocking and comes back only where the
    // mouse is when the dialog has closed.
    if (watched == watchedWindow) {
        if (event->type() == QEvent::WindowBlocked)
            setHot(false);
        else if (event->type() == QEvent::WindowUnblocked)
            setHot(isVisible() && rect().contains(mapFromGlobal(QCursor::pos())));
    }
    return QWidget::eventFilter(watched, event);
}

void CMenuButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openMenu();
}

void CMenuButton::openMenu()
{
    emit activeWindowRequested(windowIndex);
    if (menus) {
        if (QMenu* menu = menus(menuId, submenuIndex))
            menu->exec(mapToGlobal(QPoint(0, height())));
    }
    setHot(false);
    returnFocusToMainWindow(this);
}

void CMenuButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    const int align = Qt::AlignLeft | Qt::AlignVCenter;
    if (hot) {
        // Highlight-text colour is meant for a highlight behind it; on the
        // bare header it would be white on light grey.
        const QRect box = p.fontMetrics().boundingRect(rect(), align, label).adjusted(-2, 0, 2, 0);
        p.fillRect(box.intersected(rect()), palette().color(QPalette::Highlight));
    }
    p.setPen(palette().color(hot ? QPalette::HighlightedText : QPalette::WindowText));
    p.drawText(rect(), align, label);
}
