/*
 * Moves scenes between the document and their files, keeping sceneFilePath, sceneOriginPath,
 * sceneRecovered and the history's saved mark in step. Opening reads into a separate
 * SceneFileContents, asks about unsaved changes, and only then lets replaceScene() put it in the
 * document. A save ends in saveTo(), which ties the scene to the path it wrote; runSave() turns to
 * runSaveAs() when there is no file to write to or it may not be replaced. mayDiscardScene() can
 * itself run a save, so opening may pass through that whole flow first.
 */
#include "app/scene/scene_file_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

#include <new>

#include "app/scene/import_command.h"
#include "app/ui/ui_services.h"
#include "app/view/quon_view.h"
#include "app/widget_window.h"
#include "document/quon_doc.h"
#include "files/atomic_file_writer.h"
#include "io/scene/scene_file.h"
#include "view/camera_commands.h"

namespace {

// Made when asked, so that they come in the language installed by then.
FileChooserRequest sceneChooser()
{
    return {QStringLiteral("qps"), QStringLiteral("*.qps"),
            QCoreApplication::translate("FileFilter", "QuonPatch ﾌｧｲﾙ (*.qps)|*.qps||")};
}
FileChooserRequest openChooser()
{
    // The second filter pair lets Open take sPatch files as well, which openSceneOrImport() then
    // imports; the save chooser offers only the first pair.
    return {QStringLiteral("qps"), QStringLiteral("*.qps"),
            QCoreApplication::translate("FileFilter", "QuonPatch ﾌｧｲﾙ (*.qps)|*.qps|sPatch(*.spt)|*.spt||")};
}

void report(UiServices& ui, QWidget* parent, const QString& what, const std::string& error)
{
    ui.message(parent, what + QStringLiteral("\n") + QString::fromStdString(error), QStringLiteral("quonPatch"),
               MessageButtons::Ok, MessageIcon::Error);
}

void reportNotSaved(UiServices& ui, QWidget* parent, const QString& path, const std::string& error)
{
    report(ui, parent, QCoreApplication::translate("Message", "The scene could not be saved to %1.").arg(path),
           error);
}

// The path, the origin and the saved mark change only after a successful write, so a failed save
// leaves the scene tied to the file it had.
bool saveTo(CQuonDoc& doc, UiServices& ui, QWidget* parent, const QString& path)
{
    std::string error;
    ui.setWaitCursor(true);
    const bool saved = writeSceneFile(path.toStdString(), doc, error);
    ui.setWaitCursor(false);
    if (!saved) {
        reportNotSaved(ui, parent, path, error);
        return false;
    }
    doc.sceneFilePath = path.toStdString();
    doc.sceneOriginPath.clear();
    doc.sceneRecovered = false;
    doc.history.markSaved();
    ui.recentFiles().remember(path);
    return true;
}

// One note for every reference picture the scene names that cannot be read
// now; the scene itself is open, and keeps the names for when they return.
void noteUnreadablePictures(const CQuonDoc& doc, UiServices& ui, QWidget* parent)
{
    QStringList lines;
    for (int w = 0; w < kWindowCount; ++w) {
        const ReferencePicture& picture = doc.referencePictures[size_t(w)];
        const QString path = QString::fromStdString(picture.path);
        // Windows are named by letter: w = 0 gives A, w = 1 gives B. A window without a picture is
        // skipped.
        if (picture.present() && !QImageReader(path).canRead())
            lines << QCoreApplication::translate("Message", "Window %1: %2").arg(QChar('A' + w)).arg(path);
    }
    if (lines.isEmpty())
        return;
    ui.message(parent,
               QCoreApplication::translate(
                   "Message", "The scene is open, but these reference pictures cannot be found or read:\n") +
                   lines.join(QLatin1Char('\n')),
               QStringLiteral("quonPatch"), MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace

QString sceneDisplayName(const CQuonDoc& doc)
{
    // The scene's own file wins over the origin, so the recovered mark shows only while
    // sceneFilePath is empty.
    if (!doc.sceneFilePath.empty())
        return QFileInfo(QString::fromStdString(doc.sceneFilePath)).fileName();
    const QString origin = doc.sceneOriginPath.empty()
                               ? QCoreApplication::translate("Message", "Untitled")
                               : QFileInfo(QString::fromStdString(doc.sceneOriginPath)).fileName();
    return doc.sceneRecovered ? QCoreApplication::translate("Message", "%1 (recovered)").arg(origin) : origin;
}

void adoptStartupSpatch(CQuonDoc& doc, const QString& path)
{
    // Stored as the origin, not as sceneFilePath: while that one is empty, Save goes to Save As
    // instead of writing scene data over the sPatch file.
    doc.sceneOriginPath = QFileInfo(path).absoluteFilePath().toStdString();
    doc.sceneRecovered = false;
    doc.history.markSaved();
}

QString sceneWindowTitle(const CQuonDoc& doc)
{
    return sceneDisplayName(doc) + QStringLiteral("[*] - quonPatch");
}

bool mayDiscardScene(CQuonDoc& doc, UiServices& ui, QWidget* parent)
{
    if (!doc.history.modified())
        return true;
    const QString question =
        QCoreApplication::translate("Message", "Save changes to %1?").arg(sceneDisplayName(doc));
    switch (ui.message(parent, question, QStringLiteral("quonPatch"), MessageButtons::SaveDiscardCancel,
                       MessageIcon::Question)) {
    case MessageAnswer::Save: return runSave(doc, ui, parent);
    case MessageAnswer::Discard: return true;
    default: return false;
    }
}

void replaceScene(CQuonDoc& doc, const SceneFileContents& contents, const std::string& filePath)
{
    applySceneFile(doc, contents);
    doc.history.reset(doc);
    doc.sceneFilePath = filePath;
    // Origin and recovered mark are cleared here, so a caller that wants them, such as
    // SceneWatch::offerRecovery(), must set them after replaceScene() returns.
    doc.sceneOriginPath.clear();
    doc.sceneRecovered = false;
    doc.showReplacedScene();
    // Window B's render frame may have come or gone with its camera.
    if (CQuonView* view = findWidgetAs<CQuonView>(doc, kRoleEditingView))
        view->relayoutBody(kRenderFrameWindow);
}

bool openSceneOrImport(CQuonDoc& doc, UiServices& ui, QWidget* parent, const QString& path)
{
    if (!isSceneFilePath(path.toStdString())) {
        // An import adds to the scene instead of replacing it, so nothing is asked about unsaved
        // changes. The Import Setting dialog is skipped and its defaults are used.
        return importSpatchFile(doc, ui, parent, path, importDialogDefaults());
    }
    // Read and checked before anything goes: a file that is refused leaves
    // the scene as it was.
    SceneFileContents contents;
    std::string error;
    ui.setWaitCursor(true);
    bool read = false;
    try {
        read = readSceneFilePath(path.toStdString(), contents, error);
    } catch (const std::bad_alloc&) {
        // Drops whatever was read before memory ran out, ahead of building the message. read is
        // still false, so the ordinary failure path below reports it.
        contents = SceneFileContents();
        error = "There is not enough memory to read it.";
    }
    ui.setWaitCursor(false);
    if (!read) {
        report(ui, parent, QCoreApplication::translate("Message", "%1 could not be opened.").arg(path), error);
        return false;
    }
    // Asked only once the new contents have been read, so nobody has to save or discard for a file
    // that cannot be opened.
    if (!mayDiscardScene(doc, ui, parent))
        return false;
    ui.setWaitCursor(true);
    replaceScene(doc, contents, path.toStdString());
    ui.setWaitCursor(false);
    ui.recentFiles().remember(path);
    // Checks the document's pictures, so it has to come after replaceScene().
    noteUnreadablePictures(doc, ui, parent);
    return true;
}

bool mayWriteOver(UiServices& ui, QWidget* parent, const QString& path)
{
    return !QFileInfo::exists(path) ||
           ui.message(parent, QCoreApplication::translate("Message", "Save As OK？"),
                      QCoreApplication::translate("Message", "Check"), MessageButtons::YesNo,
                      MessageIcon::Question) == MessageAnswer::Yes;
}

bool runOpen(CQuonDoc& doc, UiServices& ui, QWidget* parent)
{
    const QString path = ui.chooseOpenFile(parent, openChooser());
    return !path.isEmpty() && openSceneOrImport(doc, ui, parent, path);
}

bool runSave(CQuonDoc& doc, UiServices& ui, QWidget* parent)
{
    if (doc.sceneFilePath.empty() && doc.sceneRecovered && isSceneFilePath(doc.sceneOriginPath)) {
        const QString origin = QString::fromStdString(doc.sceneOriginPath);
        std::string error;
        // mayReplaceFile() goes first, so the overwrite question is put only for a file that may
        // be replaced. A refusal from either leads to Save As, which proposes a name made from the
        // origin.
        if (mayReplaceFile(doc.sceneOriginPath, error) && mayWriteOver(ui, parent, origin))
            return saveTo(doc, ui, parent, origin);
        return runSaveAs(doc, ui, parent);
    }
    if (doc.sceneFilePath.empty())
        return runSaveAs(doc, ui, parent);
    // A file that has become read-only since it was opened: the reason,
    // then the chance to save under another name.
    const QString path = QString::fromStdString(doc.sceneFilePath);
    std::string error;
    if (!mayReplaceFile(doc.sceneFilePath, error)) {
        reportNotSaved(ui, parent, path, error);
        return runSaveAs(doc, ui, parent);
    }
    return saveTo(doc, ui, parent, path);
}

bool runSaveAs(CQuonDoc& doc, UiServices& ui, QWidget* parent)
{
    FileChooserRequest request = sceneChooser();
    if (!doc.sceneFilePath.empty()) {
        request.initialName = QString::fromStdString(doc.sceneFilePath);
    } else if (!doc.sceneOriginPath.empty()) {
        // A scene file beside the file the scene came from, named after it.
        const QFileInfo origin(QString::fromStdString(doc.sceneOriginPath));
        // completeBaseName() drops only the last suffix: "model.spt" proposes "model.qps", and
        // "a.b.spt" proposes "a.b.qps".
        request.initialName = origin.dir().filePath(origin.completeBaseName() + QStringLiteral(".qps"));
    }
    // A name that may not be written is refused before anything is asked,
    // and the chooser comes back for another one.
    for (;;) {
        QString path = ui.chooseSaveFile(parent, request);
        if (path.isEmpty())
            return false;
        // The suffix is added before the checks below, so that they test the name that will really
        // be written: for "model" typed by the user, "model.qps".
        if (!isSceneFilePath(path.toStdString()))
            path += QStringLiteral(".qps");
        std::string error;
        if (!mayReplaceFile(path.toStdString(), error)) {
            reportNotSaved(ui, parent, path, error);
            request.initialName = path;
            continue;
        }
        // Saving to the scene's own file asks nothing. The paths are compared as text, so another
        // spelling of the same file does ask. Answering No ends the command, whereas a name that
        // may not be written brings the chooser back.
        if (path.toStdString() != doc.sceneFilePath && !mayWriteOver(ui, parent, path))
            return false;
        return saveTo(doc, ui, parent, path);
    }
}
