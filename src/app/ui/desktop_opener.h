// Opening a local file with the desktop's viewer (xdg-open), knowing
// whether it worked: the opener runs as a process of ours and its exit
// status decides. QDesktopServices::openUrl would report success as soon
// as xdg-open started, even when it then found no viewer ("no method
// available", exit 3).
#pragma once

#include <QString>

#include <functional>

class QObject;

struct DesktopOpener {
    // The opener, looked up on PATH.
    QString program = QStringLiteral("xdg-open");
    // Only an exit this soon counts: xdg-open that starts a browser may go
    // on as the browser, and the browser's own exit later says nothing.
    int failureWindowMilliseconds = 20000;

    // Starts the opener on `path`; `whenItFails` runs (in the event loop,
    // or at once when the opener is missing) if it cannot start or ends
    // with a non-zero status or a crash. The process belongs to `owner`.
    void open(const QString& path, QObject* owner, std::function<void()> whenItFails) const;
};
