#include "app/quon_app.h"

#include <QDir>
#include <QGuiApplication>
#include <QWidget>

#include "app/active_document.h"
#include "app/frame/main_frame.h"
#include "app/scene/new_document.h"
#include "app/window_registry.h"
#include "document/quon_doc.h"

bool anyWindowHoldsMouse()
{
    return QWidget::mouseGrabber() != nullptr || QGuiApplication::mouseButtons() != Qt::NoButton;
}

CQuonApp::CQuonApp(UiServices& ui) : ui_(ui)
{
    // The document takes the start-up folder as its program folder.
    doc_ = std::make_unique<CQuonDoc>();
    doc_->programFolder = QDir::currentPath().toStdString();
    context_.doc = doc_.get();
    context_.ui = &ui_;
    context_.captureProbe = anyWindowHoldsMouse;
}

CQuonApp::~CQuonApp()
{
    frame_.reset();
    clearAppWindows();
    recordActiveDocument(nullptr);
}

bool CQuonApp::initInstance(const QStringList& arguments)
{
    Q_UNUSED(arguments);
    frame_ = std::make_unique<CMainFrame>(*doc_, router_);
    newDocument(*doc_);
    frame_->show();
    return true;
}
