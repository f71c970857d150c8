// The program's file dialogs as the user sees them: each filter shown once,
// and each kind of dialog opening in the folder it was last used in.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "app/qt_ui_services.h"
#include "app/scene/export_command.h"
#include "support/test_paths.h"

namespace {

TEST(FileDialogFilter, ShowsEachFilterTextOnce)
{
    const struct {
        const char* pipe;
        const char* shown;
    } cases[] = {
        {"sptﾌｧｲﾙ(*.spt)|*.spt||", "sptﾌｧｲﾙ(*.spt)"},
        {"Program|*||", "Program (*)"},
        {"Text(*.txt)|*.log||", "Text(*.txt) (*.log)"},  // the pattern that applies is the one shown last
        {"A(*.a)|*.a|B|*.b||", "A(*.a);;B (*.b)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qtFileFilter(QString::fromUtf8(c.pipe)), QString::fromUtf8(c.shown)) << c.pipe;
}

struct SeenDialog {
    QString folder;
    QStringList filters;
};

// Opens one real dialog through the services; `answer` is the file to
// choose in it (empty: cancel). Returns what the dialog showed.
SeenDialog runDialog(QtUiServices& ui, bool save, const FileChooserRequest& request, const QString& answer)
{
    SeenDialog seen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.folder = dialog->directory().absolutePath();
        seen.filters = dialog->nameFilters();
        if (answer.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(answer);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const QString chosen = save ? ui.chooseSaveFile(nullptr, request) : ui.chooseOpenFile(nullptr, request);
    EXPECT_EQ(chosen, answer);
    return seen;
}

TEST(FileDialogFolders, EachKindOpensWhereItOrItsDirectionWasLastUsed)
{
    const QString start = QString::fromStdString(makeScratchDir("dialog-start"));
    const QString scenes = QString::fromStdString(makeScratchDir("dialog-scenes"));
    const QString renders = QString::fromStdString(makeScratchDir("dialog-renders"));
    writeWholeFile((scenes + "/a.spt").toStdString(), "");
    QtUiServices ui(start);
    const FileChooserRequest import{QStringLiteral("spt"), QStringLiteral("*.spt"),
                                    QStringLiteral("sptﾌｧｲﾙ(*.spt)|*.spt||")};
    const FileChooserRequest pov = exportChooser(ExportFormat::Pov);
    const FileChooserRequest rib = exportChooser(ExportFormat::Rib);

    SeenDialog first = runDialog(ui, false, import, scenes + "/a.spt");
    EXPECT_EQ(first.folder, start);
    EXPECT_EQ(first.filters, QStringList{QStringLiteral("sptﾌｧｲﾙ(*.spt)")});

    EXPECT_EQ(runDialog(ui, false, import, QString()).folder, scenes);  // cancelled: remembers nothing
    EXPECT_EQ(runDialog(ui, true, pov, renders + "/scene.pov").folder, start);
    EXPECT_EQ(runDialog(ui, false, import, QString()).folder, scenes);
    EXPECT_EQ(runDialog(ui, true, pov, QString()).folder, renders);
    // A kind not used yet opens where the last dialog of its direction was
    // used: every export format follows the first one into its folder.
    EXPECT_EQ(runDialog(ui, true, rib, QString()).folder, renders);
    EXPECT_EQ(runDialog(ui, true, rib, start + "/scene.rib").folder, renders);
    EXPECT_EQ(runDialog(ui, true, pov, QString()).folder, renders) << "a kind keeps its own folder";
    const FileChooserRequest open = {QStringLiteral("qps"), QStringLiteral("*.qps"),
                                     QStringLiteral("QuonPatch ﾌｧｲﾙ (*.qps)|*.qps||")};
    EXPECT_EQ(runDialog(ui, false, open, QString()).folder, scenes) << "opening follows opening, not saving";
    for (const QString& folder : {start, scenes, renders})
        removeTree(folder.toStdString());
}

}  // namespace
