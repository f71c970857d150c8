/*
 * Shows local help pages in a text browser under a row of Back, Forward and Home buttons. The
 * buttons drive the browser, and the browser's signals in turn enable the buttons and set the
 * window title. showPage() is the entry point and starts a new history with each call.
 */
#include "app/frame/help_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* navigationButton(QWidget* parent, const QString& text, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QCoreApplication::translate("HelpWindow", "quonPatch Help"));
    resize(820, 720);
    back_ = navigationButton(this, QCoreApplication::translate("HelpWindow", "Back"), QStyle::SP_ArrowBack);
    forward_ =
        navigationButton(this, QCoreApplication::translate("HelpWindow", "Forward"), QStyle::SP_ArrowForward);
    home_ = navigationButton(this, QCoreApplication::translate("HelpWindow", "Home"), QStyle::SP_DirHomeIcon);
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    // Both start disabled because there is no history yet; the browser's backwardAvailable and
    // forwardAvailable signals, connected below, switch them from then on.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    browser_ = new QTextBrowser(this);
    // Links to other places than local pages go to the desktop, which may
    // have a handler for them even when it has none for local pages.
    browser_->setOpenExternalLinks(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(home_);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(browser_);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    // Runs after each change of page, whether by link, button or showPage(). A page without a
    // title gets the general caption back, so the title of the page before does not linger.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QCoreApplication::translate("HelpWindow", "quonPatch Help") : title);
    });
}

void HelpWindow::showPage(const QString& page)
{
    browser_->setSource(QUrl::fromLocalFile(page));
    // Clearing must follow setSource(): the history then holds just this page, Back and Forward go
    // grey, and Home leads here. Cleared first, the page shown before would remain reachable by
    // Back.
    browser_->clearHistory();
}
