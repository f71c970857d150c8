// SceneWatch: keeps the window title on the scene's file name and modified
// mark, and writes a recovery file (a scene file in the user's data folder)
// a few seconds after the last change while there are unsaved changes; the
// file goes once the changes are saved or undone, and when the program ends
// as it should. At the next start a file left behind means the program was
// killed or crashed, and the user is offered the scene it holds. Programs
// running side by side each take a slot of their own (a lock file names the
// process that holds it), so that none offers or removes another's file.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>

class CQuonDoc;
class QLockFile;
class QWidget;
class UiServices;

class SceneWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMilliseconds = 250;
    static constexpr int kRecoveryDelayMilliseconds = 3000;

    SceneWatch(CQuonDoc& doc, QWidget& window);
    ~SceneWatch() override;

    // How many programs may keep recovery files at once.
    static constexpr int kRecoverySlots = 8;

    // Where this program's recovery file lives (AppDataLocation/recovery.qps
    // or recovery-N.qps, the slot it holds), or "" when every slot is taken
    // and this program keeps none.
    QString recoveryPath() const { return recoveryPath_; }
    // At start: when a recovery file is there, asks whether to open it.
    // Returns whether its scene was opened.
    bool offerRecovery(UiServices& ui);
    // The title and the recovery file brought up to date now.
    void check();

private:
    void takeRecoverySlot();
    // Beside the recovery file: the scene file its scene belongs to.
    QString originPath() const;
    void writeOrigin();
    // Both files go; true when the recovery file did.
    bool removeRecovery();

    CQuonDoc& doc_;
    QWidget& window_;
    QTimer timer_;
    QElapsedTimer sinceChange_;
    uint64_t seenState_ = 0;
    bool seenModified_ = false;
    bool wroteRecovery_ = false;
    uint64_t recoveredState_ = 0;
    std::unique_ptr<QLockFile> slotLock_;
    QString recoveryPath_;
};
