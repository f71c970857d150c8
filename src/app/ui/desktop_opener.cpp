/*
 * Runs the opener as a child process and reports a missing program, a failed start or an early bad
 * exit through one callback. The process object outlives open() and is deleted by the handler of
 * whichever signal ends it.
 */
#include "app/ui/desktop_opener.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

void DesktopOpener::open(const QString& path, QObject* owner, std::function<void()> whenItFails) const
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        whenItFails();
        return;
    }
    auto* process = new QProcess(owner);
    // Its complaints are ours to handle, not the terminal's.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer started;
    started.start();
    const int window = failureWindowMilliseconds;
    // Either signal may come first and the other may follow; the failure
    // is reported once.
    auto reported = std::make_shared<bool>(false);
    // Both handlers hold copies of this lambda, so the flag is shared by pointer; a plain captured
    // bool would be separate in each.
    const auto fail = [whenItFails, reported] {
        if (!*reported) {
            *reported = true;
            whenItFails();
        }
    };
    // After a failed start no finished signal comes, so the object must be deleted here; after a
    // crash, finished follows and does the work.
    QObject::connect(process, &QProcess::errorOccurred, process, [process, fail](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            fail();
            process->deleteLater();
        }
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, fail, started, window](int exitCode, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || exitCode != 0) && started.elapsed() < window)
                             fail();
                         process->deleteLater();
                     });
    process->start(found, {path});
}
