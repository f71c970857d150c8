// The recent files of the File menu: newest first, each once, four at most,
// a file that is gone leaves the list with a message when chosen, and the
// program's list is read from the settings store once and written back on
// every change.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "app/commands/command_ids.h"
#include "app/commands/command_router.h"
#include "app/scene/scene_file_commands.h"
#include "app/support/scripted_ui.h"
#include "app/ui/recent_files.h"
#include "document/quon_doc.h"
#include "support/scratch_folder.h"

namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    fixtures::ScratchFolder folder{"recent"};

    // The program's store, emptied (the test's user folders are its own).
    void SetUp() override { QSettings(QStringLiteral("quonPatch"), QStringLiteral("quonPatch")).clear(); }

    QString file(const char* name) const
    {
        const QString path = QString::fromStdString(folder.path) + "/" + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
};

TEST_F(RecentFilesTest, NewestFirstEachOnceFourAtMost)
{
    RecentFiles list;
    const QString a = file("a.qps"), b = file("b.spt"), c = file("c.qps"), d = file("d.qps"), e = file("e.qps");
    for (const QString& f : {a, b, c, d})
        list.remember(f);
    EXPECT_EQ(list.files(), (QStringList{d, c, b, a}));
    list.remember(b);
    EXPECT_EQ(list.files(), (QStringList{b, d, c, a}));
    list.remember(e);
    EXPECT_EQ(list.files(), (QStringList{e, b, d, c}));
    // Relative names are kept as full paths.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.path)));
    list.remember(QStringLiteral("a.qps"));
    QDir::setCurrent(before);
    EXPECT_EQ(list.files().front(), a);
}

TEST_F(RecentFilesTest, TheStoreIsReadOnceAndWrittenOnEveryChange)
{
    const QString a = file("a.qps"), b = file("b.qps");
    {
        RecentFiles program(RecentFiles::Store::Settings);
        EXPECT_TRUE(program.files().isEmpty());
        program.remember(a);
        program.remember(b);
    }
    RecentFiles nextRun(RecentFiles::Store::Settings);
    EXPECT_EQ(nextRun.files(), (QStringList{b, a}));

    // Another run writing the store meanwhile does not reach a list that is
    // already made: the menu reads the list, never the store.
    RecentFiles other(RecentFiles::Store::Settings);
    other.forget(b);
    EXPECT_EQ(nextRun.files(), (QStringList{b, a}));
    EXPECT_EQ(RecentFiles(RecentFiles::Store::Settings).files(), (QStringList{a}));

    // A list of this run only leaves the store alone.
    RecentFiles scratch;
    scratch.remember(b);
    EXPECT_EQ(RecentFiles(RecentFiles::Store::Settings).files(), (QStringList{a}));
}

TEST_F(RecentFilesTest, ANamedStoreIsAFileOfItsOwn)
{
    // The program keeps its list beside quon.ini, away from the platform's store.
    const QString store = QString::fromStdString(folder.path) + "/settings/recent-files.ini";
    const QString a = file("a.qps");
    RecentFiles(RecentFiles::Store::Settings, store).remember(a);
    EXPECT_EQ(RecentFiles(RecentFiles::Store::Settings, store).files(), (QStringList{a}));
    EXPECT_TRUE(QFile::exists(store));
    EXPECT_TRUE(RecentFiles(RecentFiles::Store::Settings).files().isEmpty());
}

TEST_F(RecentFilesTest, TheMenuShowsThemAndAMissingFileIsTakenOff)
{
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    ScriptedUi ui;
    CommandContext context;
    context.doc = &doc;
    context.ui = &ui;
    CommandRouter router(context);

    EXPECT_FALSE(router.query(CmdFileRecent).enabled);
    EXPECT_TRUE(router.query(CmdFileRecent).visible);
    EXPECT_FALSE(router.query(CmdFileRecent2).visible);

    const QString gone = file("gone&co.qps");
    ui.recentFiles().remember(gone);
    EXPECT_TRUE(router.query(CmdFileRecent).enabled);
    EXPECT_EQ(QString::fromStdString(router.query(CmdFileRecent).text), "&1 " + QString(gone).replace("&", "&&"));

    QFile::remove(gone);
    EXPECT_TRUE(router.dispatch(CmdFileRecent));
    EXPECT_TRUE(ui.lastText().contains(gone)) << ui.lastText().toStdString();
    EXPECT_TRUE(ui.recentFiles().files().isEmpty());
    EXPECT_FALSE(router.query(CmdFileRecent).enabled);
}

TEST_F(RecentFilesTest, SavingAScenePutsItOnTheMenu)
{
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    ScriptedUi ui;
    ui.savePath = QString::fromStdString(folder.path) + "/saved.qps";
    ASSERT_TRUE(runSaveAs(doc, ui, nullptr));
    EXPECT_EQ(ui.recentFiles().files(), (QStringList{ui.savePath}));
}

}  // namespace
