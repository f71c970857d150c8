#include "app/quon_app.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>

#include "app/frame/main_frame.h"
#include "app/mouse_mode_setters.h"
#include "app/scene/import_command.h"
#include "app/scene/render_requests.h"
#include "app/scene/scene_file_commands.h"
#include "app/scene/scene_watch.h"
#include "app/ui/core_text.h"
#include "app/ui/ui_language.h"
#include "app/ui/ui_services.h"
#include "app/ui/ui_user_messages.h"
#include "app/view/quon_view.h"
#include "document/active_document.h"
#include "document/quon_doc.h"
#include "io/scene/scene_file.h"
#include "render/process_launcher.h"
#include "render/render_launcher.h"
#include "tools/construction_tools.h"
#include "tools/patch_tool_set.h"

namespace {
constexpr int kRenderPollMilliseconds = 250;
}

bool anyWindowHoldsMouse()
{
    return QWidget::mouseGrabber() != nullptr || QGuiApplication::mouseButtons() != Qt::NoButton;
}

CQuonApp::CQuonApp(UiServices& ui, const std::string& startFolder, const std::string& settingsFolder) : ui_(ui)
{
    // The document takes the start-up folder as its program folder and
    // reads the settings file in the settings folder.
    doc_ = std::make_unique<CQuonDoc>(DocumentMode::Desktop, startFolder, settingsFolder);
    context_.doc = doc_.get();
    context_.ui = &ui_;
    context_.captureProbe = anyWindowHoldsMouse;
    processes_ = std::make_unique<SpawnProcessLauncher>();
    renderMessages_ = std::make_unique<UiUserMessages>(ui_, nullptr);
    renderer_ = std::make_unique<RenderLauncher>(*processes_, *renderMessages_);
    renderRequests_ = std::make_unique<RenderRequests>(*doc_, *renderer_);
    renderPoll_ = std::make_unique<QTimer>();
    renderPoll_->setInterval(kRenderPollMilliseconds);
    QObject::connect(renderPoll_.get(), &QTimer::timeout, [this] {
        // Stopped while a failure message is up, so that it is not re-entered.
        renderPoll_->stop();
        if (renderer_->checkRenderers())
            renderPoll_->start();
    });
    renderer_->onRendererStarted = [this] { renderPoll_->start(); };
    patchTools_ = std::make_unique<PatchToolSet>();
    addConstructionTools(*patchTools_, SetLeftMouseMode);
    context_.renderer = renderer_.get();
}

CQuonApp::~CQuonApp()
{
    // The settings are saved while the frame can still carry a message.
    const std::string saveMessage = doc_->saveSettings();
    if (!saveMessage.empty())
        ui_.message(frame_.get(), coreText(saveMessage), QString::fromLatin1(kAppTitle), MessageButtons::Ok,
                    MessageIcon::Warning);
    renderMessages_->setParentWindow(nullptr);
    sceneWatch_.reset();
    frame_.reset();
    doc_.reset();
    // Renders started from this session no longer need their input files:
    // the program's render folder goes with the launcher.
    renderPoll_->stop();
    renderRequests_.reset();
    renderer_.reset();
}

QString startupFileArgument(const QStringList& arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        if (isLanguageOptionWithValue(arguments[i]))
            ++i;
        else if (!arguments[i].startsWith(QLatin1Char('-')))
            return arguments[i];
    }
    return QString();
}

bool CQuonApp::initInstance(const QStringList& arguments)
{
    EditWindowHooks hooks;
    hooks.render = renderRequests_.get();
    hooks.tools = patchTools_.get();
    frame_ = std::make_unique<CMainFrame>(*doc_, router_, hooks);
    renderMessages_->setParentWindow(frame_.get());
    doc_->onNewDocument();
    sceneWatch_ = std::make_unique<SceneWatch>(*doc_, *frame_);
    frame_->show();
    if (!startupNote_.isEmpty())
        ui_.message(frame_.get(), startupNote_, QString::fromLatin1(kAppTitle), MessageButtons::Ok,
                    MessageIcon::Information);
    if (!doc_->settingsMessage.empty())
        ui_.message(frame_.get(), coreText(doc_->settingsMessage), QString::fromLatin1(kAppTitle),
                    MessageButtons::Ok, MessageIcon::Warning);
    sceneWatch_->offerRecovery(ui_);
    // "quonpatch scene.qps" opens the scene; "quonpatch scene.spt" imports
    // the file as File > Import would, with the Import Setting dialog's defaults.
    const QString file = startupFileArgument(arguments);
    if (!file.isEmpty() && openSceneOrImport(*doc_, ui_, frame_->view(), file) &&
        !isSceneFilePath(file.toStdString()) && doc_->sceneFilePath.empty() && !doc_->sceneRecovered)
        adoptStartupSpatch(*doc_, file);
    // A desktop log-out asks about unsaved changes as closing the window does.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, frame_.get(), [this](QSessionManager& manager) {
        if (manager.allowsInteraction()) {
            const bool mayGo = mayDiscardScene(*doc_, ui_, frame_.get());
            manager.release();
            if (!mayGo)
                manager.cancel();
        }
    });
    return true;
}
