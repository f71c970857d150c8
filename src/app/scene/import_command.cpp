#include "app/scene/import_command.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <new>
#include <string>

#include "app/panels/panel_updates.h"
#include "app/ui/ui_services.h"
#include "document/quon_doc.h"
#include "io/spatch/spatch_import.h"
#include "io/spatch/spatch_reader.h"

ImportDialogValues importDialogDefaults()
{
    ImportDialogValues values;
    std::copy(std::begin(kDefaultLayerColours), std::end(kDefaultLayerColours), values.layerColours.begin());
    values.shiftCenter = false;
    return values;
}

static void refuse(UiServices& ui, QWidget* parent, const std::string& detail = {})
{
    QString text = QCoreApplication::translate("Message", "sPatchのファイルではありません");
    if (!detail.empty())
        text += QStringLiteral("\n\n") + QString::fromStdString(detail);
    ui.message(parent, text, QCoreApplication::translate("Message", "エラー"), MessageButtons::Ok,
               MessageIcon::Error);
}

bool runImport(CQuonDoc& doc, UiServices& ui, QWidget* parent)
{
    ImportDialogValues values = importDialogDefaults();
    if (!ui.askImportSetting(parent, values))
        return false;
    const FileChooserRequest chooser{QStringLiteral("spt"), QStringLiteral("*.spt"),
                                     QCoreApplication::translate("FileFilter", "sptﾌｧｲﾙ(*.spt)|*.spt||")};
    const QString path = ui.chooseOpenFile(parent, chooser);
    if (path.isEmpty())
        return false;
    return importSpatchFile(doc, ui, parent, path, values);
}

// The import proper: the new objects join the scene only at its end.
static bool importSpatchFileAsked(CQuonDoc& doc, UiServices& ui, QWidget* parent, const QString& path,
                                  const ImportDialogValues& values)
{
    // The extension is compared exactly: "scene.SPT" is refused.
    if (QFileInfo(path).suffix() != QStringLiteral("spt")) {
        refuse(ui, parent);
        return false;
    }
    ui.setWaitCursor(true);
    // A big file takes a while: after half a second the user sees how far
    // the import is, step by step, and may cancel it. One bar runs through
    // the steps, each with its usual share of the time.
    const QString file = QFileInfo(path).fileName();
    const QString reading = QCoreApplication::translate("Message", "Reading %1 ...").arg(file);
    std::unique_ptr<ProgressReport> progress = ui.beginProgress(parent, reading);
    QString stageShown = reading;
    const auto stage = [&](const QString& label, double from, double to) -> ProgressCallback {
        if (!progress)
            return nullptr;
        return [&progress, &stageShown, label, from, to](double done) {
            if (label != stageShown) {
                progress->setLabel(label);
                stageShown = label;
            }
            return progress->update(from + done * (to - from));
        };
    };
    // Shares of the bar, from the n = 1000 grid cages: reading takes about
    // 60 % of the time, the tangents 5 %, the search the rest.
    constexpr double kReadEnds = 0.6, kTangentsEnd = 0.65;
    std::string error;
    SpatchReadResult read;
    SpatchPathFault fault = SpatchPathFault::None;
    if (!readSpatchPath(path.toStdString(), 2, read, error, &fault, stage(reading, 0.0, kReadEnds))) {
        progress.reset();
        ui.setWaitCursor(false);
        if (fault == SpatchPathFault::Cancelled)
            return false;  // the scene stays as it was
        if (fault == SpatchPathFault::CannotRead)
            ui.message(parent,
                       QCoreApplication::translate("Message", "The file could not be read.\n") +
                           QString::fromStdString(error),
                       QCoreApplication::translate("Message", "エラー"), MessageButtons::Ok, MessageIcon::Error);
        else
            refuse(ui, parent, error);
        return false;
    }
    SpatchImportOptions options;
    std::copy(values.layerColours.begin(), values.layerColours.end(), options.layerColours);
    options.shiftCenter = values.shiftCenter;
    // The first new object becomes current only when none is.
    options.makeFirstCurrent = doc.currentObject() == nullptr;
    options.quadSearchSwitches = doc.quadSearchSwitches;
    options.tangentProgress =
        stage(QCoreApplication::translate("Message", "Computing the tangents of %1 ...").arg(file), kReadEnds,
              kTangentsEnd);
    options.searchBudget.progress = stage(
        QCoreApplication::translate("Message", "Finding the surfaces of %1 ...").arg(file), kTangentsEnd, 1.0);
    SurfaceSearchOutcome outcome = SurfaceSearchOutcome::Complete;
    auto objects = importSpatchLayers(
        read, spatchFileTitle(path.toStdString()), options,
        [&doc](const std::string& name) { return doc.isNameUsed(name); }, &outcome);
    if (outcome != SurfaceSearchOutcome::Complete) {
        progress.reset();
        ui.setWaitCursor(false);
        return false;  // cancelled: the scene stays as it was
    }
    EditStep step(doc, QT_TRANSLATE_NOOP("Command", "Import"));
    doc.history.nameStep(QT_TRANSLATE_NOOP("Command", "Import"));  // inside File > Import's step
    for (auto& object : objects) {
        doc.objects.push_back(std::move(object));
        panelObjectAdded(doc, *doc.objects.back());
    }
    // The first drawing of a big cage takes its while too (a million
    // patches: seconds): the bar stays up saying so, with the busy cursor,
    // instead of a finished search standing still on the screen.
    if (progress) {
        progress->setLabel(QCoreApplication::translate("Message", "Drawing %1 ...").arg(file));
        progress->update(1.0);
    }
    doc.redrawViewports();
    progress.reset();
    ui.setWaitCursor(false);
    ui.recentFiles().remember(path);
    return true;
}

bool importSpatchFile(CQuonDoc& doc, UiServices& ui, QWidget* parent, const QString& path,
                      const ImportDialogValues& values)
{
    // Running out of memory anywhere in the read or the search leaves the
    // scene as it was, with a message instead of an abort.
    try {
        return importSpatchFileAsked(doc, ui, parent, path, values);
    } catch (const std::bad_alloc&) {
        ui.setWaitCursor(false);
        ui.message(parent,
                   QCoreApplication::translate("Message", "There is not enough memory to import %1.")
                       .arg(QFileInfo(path).fileName()),
                   QStringLiteral("エラー"), MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
}
