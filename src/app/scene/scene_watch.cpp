#include "app/scene/scene_watch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QWidget>

#include <iostream>

#include "app/scene/scene_file_commands.h"
#include "app/ui/ui_services.h"
#include "document/quon_doc.h"
#include "files/file_io.h"
#include "io/scene/scene_file.h"

SceneWatch::SceneWatch(CQuonDoc& doc, QWidget& window) : doc_(doc), window_(window)
{
    takeRecoverySlot();
    seenState_ = doc_.history.presentState();
    sinceChange_.start();
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &SceneWatch::check);
    timer_.start();
    check();
}

SceneWatch::~SceneWatch()
{
    // The program ends as it should: whatever was not saved was discarded.
    if (!recoveryPath_.isEmpty())
        removeRecovery();
}

QString SceneWatch::originPath() const
{
    return recoveryPath_ + QStringLiteral(".origin");
}

bool SceneWatch::removeRecovery()
{
    QFile::remove(originPath());
    return QFile::remove(recoveryPath_);
}

void SceneWatch::writeOrigin()
{
    // The scene file the recovered scene belongs to, so that it keeps its
    // name and Save goes back there.
    const std::string& origin =
        doc_.sceneFilePath.empty() && doc_.sceneRecovered ? doc_.sceneOriginPath : doc_.sceneFilePath;
    if (origin.empty()) {
        QFile::remove(originPath());
        return;
    }
    std::string error;
    writeFileAtomic(originPath().toStdString(), origin, error);
}

void SceneWatch::takeRecoverySlot()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    // A free slot whose file is still there was left by a program that was
    // killed or crashed: such a slot goes first, whatever its number, so that
    // the next program to start offers the file.
    for (const bool leftoverOnly : {true, false}) {
        for (int slot = 1; slot <= kRecoverySlots; ++slot) {
            const QString name = slot == 1 ? QStringLiteral("recovery") : QStringLiteral("recovery-%1").arg(slot);
            const QString path = folder + "/" + name + ".qps";
            if (leftoverOnly && !QFileInfo::exists(path))
                continue;
            auto lock = std::make_unique<QLockFile>(folder + "/" + name + ".lock");
            // Held as long as the program runs: only a lock whose process is
            // gone is stale, however old it is.
            lock->setStaleLockTime(0);
            if (lock->tryLock(0)) {
                slotLock_ = std::move(lock);
                recoveryPath_ = path;
                return;
            }
        }
    }
}

void SceneWatch::check()
{
    const QString title = sceneWindowTitle(doc_);
    if (window_.windowTitle() != title)
        window_.setWindowTitle(title);
    const bool modified = doc_.history.modified();
    if (window_.isWindowModified() != modified)
        window_.setWindowModified(modified);

    const uint64_t state = doc_.history.presentState();
    if (state != seenState_ || modified != seenModified_) {
        seenState_ = state;
        seenModified_ = modified;
        sinceChange_.restart();
    }
    if (recoveryPath_.isEmpty())
        return;
    if (!modified) {
        if (wroteRecovery_ && removeRecovery())
            wroteRecovery_ = false;
        return;
    }
    if ((wroteRecovery_ && recoveredState_ == state) || sinceChange_.elapsed() < kRecoveryDelayMilliseconds ||
        doc_.history.stepOpen())
        return;
    const QString& path = recoveryPath_;
    std::string error;
    // A failure is not worth a box in the user's way; tried again after the next change.
    if (!writeSceneFile(path.toStdString(), doc_, error))
        std::cerr << "quonPatch: the recovery file could not be written: " << error << '\n';
    writeOrigin();
    wroteRecovery_ = true;
    recoveredState_ = state;
}

bool SceneWatch::offerRecovery(UiServices& ui)
{
    const QString& path = recoveryPath_;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const QString question =
        QCoreApplication::translate("Message",
                                    "quonPatch did not end properly last time, and unsaved changes were kept.\n"
                                    "Open the recovered scene?");
    if (ui.message(&window_, question, QStringLiteral("quonPatch"), MessageButtons::YesNo,
                   MessageIcon::Question) != MessageAnswer::Yes) {
        removeRecovery();
        return false;
    }
    SceneFileContents contents;
    std::string error;
    if (!readSceneFilePath(path.toStdString(), contents, error)) {
        ui.message(&window_,
                   QCoreApplication::translate("Message", "The recovered scene could not be read.\n") +
                       QString::fromStdString(error),
                   QStringLiteral("quonPatch"), MessageButtons::Ok, MessageIcon::Error);
        removeRecovery();
        return false;
    }
    replaceScene(doc_, contents, std::string());
    std::string origin, ignored;
    constexpr uint64_t kPathBytes = 4096;
    if (readFileBytes(originPath().toStdString(), origin, ignored, kPathBytes) && isSceneFilePath(origin))
        doc_.sceneOriginPath = origin;
    doc_.sceneRecovered = true;
    doc_.history.markUnsaved();  // nowhere saved yet: the next close asks
    // The file stays until the scene is saved or discarded.
    wroteRecovery_ = true;
    recoveredState_ = doc_.history.presentState();
    check();
    return true;
}
