// CQuonApp: the application object. It owns the one document, the command
// routing and the main frame, and runs the start-up sequence.
#pragma once

#include <QStringList>

#include <memory>
#include <string>

#include "app/commands/command_entry.h"
#include "app/commands/command_router.h"

class CMainFrame;
class QTimer;
class CQuonDoc;
class RenderLauncher;
class PatchToolSet;
class RenderRequests;
class SceneWatch;
class SpawnProcessLauncher;
class UiServices;
class UiUserMessages;

class CQuonApp {
public:
    // The start-up folder holds the settings file (normally the current directory).
    // quon.ini lives in `settingsFolder` (the start folder when empty).
    CQuonApp(UiServices& ui, const std::string& startFolder, const std::string& settingsFolder = std::string());
    ~CQuonApp();

    // Builds the document and the frame, starts a new scene, offers the
    // scene a crash left behind, opens the scene file (or imports the sPatch
    // file) named on the command line, and shows the frame. False when the
    // frame could not be built.
    // Said once the frame is up, before the settings file's own message.
    void setStartupNote(const QString& note) { startupNote_ = note; }
    bool initInstance(const QStringList& arguments);

    CQuonDoc& document() { return *doc_; }
    CMainFrame* frame() { return frame_.get(); }
    CommandRouter& router() { return router_; }
    CommandContext& context() { return context_; }
    RenderRequests& renderRequests() { return *renderRequests_; }
    PatchToolSet& patchTools() { return *patchTools_; }
    SceneWatch& sceneWatch() { return *sceneWatch_; }

private:
    QString startupNote_;
    UiServices& ui_;
    std::unique_ptr<CQuonDoc> doc_;
    std::unique_ptr<SpawnProcessLauncher> processes_;
    std::unique_ptr<UiUserMessages> renderMessages_;
    std::unique_ptr<RenderLauncher> renderer_;
    std::unique_ptr<RenderRequests> renderRequests_;
    // Polls the renderers while any runs, to reap them and report failures.
    std::unique_ptr<QTimer> renderPoll_;
    std::unique_ptr<PatchToolSet> patchTools_;
    CommandContext context_;
    CommandRouter router_{context_};
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<SceneWatch> sceneWatch_;
};

// The scene file named on the command line (the first argument that is not
// an option), or an empty string.
QString startupFileArgument(const QStringList& arguments);

// True while a window holds the mouse (a button is down over it).
bool anyWindowHoldsMouse();
