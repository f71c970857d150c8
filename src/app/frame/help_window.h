// The program's own window for the user guide, used when the desktop has
// no viewer for it: the page with working links, Back, Forward and Home.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own that closes with `parent`.
    explicit HelpWindow(QWidget* parent);

    // Shows `page` (a local file) as the start of a new history.
    void showPage(const QString& page);

    QTextBrowser* browser() const { return browser_; }
    QToolButton* backButton() const { return back_; }
    QToolButton* forwardButton() const { return forward_; }

private:
    QTextBrowser* browser_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QToolButton* home_ = nullptr;
};
