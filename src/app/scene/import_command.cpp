#include "app/scene/import_command.h"

#include <QFileInfo>

#include <algorithm>
#include <string>

#include "app/panels/panel_updates.h"
#include "app/scene/recent_files.h"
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
    QString text = QStringLiteral("sPatchのファイルではありません");
    if (!detail.empty())
        text += QStringLiteral("\n\n") + QString::fromStdString(detail);
    ui.message(parent, text, QStringLiteral("エラー"), MessageButtons::Ok, MessageIcon::Error);
}

bool runImport(CQuonDoc& doc, UiServices& ui, QWidget* parent)
{
    ImportDialogValues values = importDialogDefaults();
    if (!ui.askImportSetting(parent, values))
        return false;
    const FileChooserRequest chooser{QStringLiteral("spt"), QStringLiteral("*.spt"),
                                  QStringLiteral("sptﾌｧｲﾙ(*.spt)|*.spt||")};
    const QString path = ui.chooseOpenFile(parent, chooser);
    if (path.isEmpty())
        return false;
    return importSpatchFile(doc, ui, parent, path, values);
}

bool importSpatchFile(CQuonDoc& doc, UiServices& ui, QWidget* parent, const QString& path,
                      const ImportDialogValues& values)
{
    // The extension is compared exactly: "scene.SPT" is refused.
    if (QFileInfo(path).suffix() != QStringLiteral("spt")) {
        refuse(ui, parent);
        return false;
    }
    ui.setWaitCursor(true);
    std::string error;
    SpatchReadResult read;
    SpatchPathFault fault = SpatchPathFault::None;
    if (!readSpatchPath(path.toStdString(), 2, read, error, &fault)) {
        ui.setWaitCursor(false);
        if (fault == SpatchPathFault::CannotRead)
            ui.message(parent, QStringLiteral("The file could not be read.\n") + QString::fromStdString(error),
                       QStringLiteral("エラー"), MessageButtons::Ok, MessageIcon::Error);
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
    // A dense cage can keep the surface search busy for long: after half a
    // second the user sees how far it is and may cancel the import.
    std::unique_ptr<ProgressReport> progress =
        ui.beginProgress(parent, QStringLiteral("Finding the surfaces of %1 ...").arg(QFileInfo(path).fileName()));
    if (progress)
        options.searchBudget.progress = [&progress](double share) { return progress->update(share); };
    SurfaceSearchOutcome outcome = SurfaceSearchOutcome::Complete;
    auto objects = importSpatchLayers(read, spatchFileTitle(path.toStdString()), options,
                                      [&doc](const std::string& name) { return doc.isNameUsed(name); }, &outcome);
    progress.reset();
    if (outcome != SurfaceSearchOutcome::Complete) {
        ui.setWaitCursor(false);
        return false;  // cancelled: the scene stays as it was
    }
    EditStep step(doc, "Import");
    doc.history.nameStep("Import");  // inside File > Import's step
    for (auto& object : objects) {
        doc.objects.push_back(std::move(object));
        panelObjectAdded(doc, *doc.objects.back());
    }
    ui.setWaitCursor(false);
    doc.redrawViewports();
    rememberRecentFile(path);
    return true;
}
