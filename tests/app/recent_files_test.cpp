// The recent files of the File menu: newest first, each once, four at most,
// and a file that is gone leaves the list with a message when chosen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/commands/command_ids.h"
#include "app/commands/command_router.h"
#include "app/scene/recent_files.h"
#include "app/support/scripted_ui.h"
#include "document/quon_doc.h"
#include "support/scratch_folder.h"

namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    fixtures::ScratchFolder folder{"recent"};

    void SetUp() override
    {
        for (const QString& f : recentFiles())
            forgetRecentFile(f);
    }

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
    const QString a = file("a.qps"), b = file("b.spt"), c = file("c.qps"), d = file("d.qps"), e = file("e.qps");
    for (const QString& f : {a, b, c, d})
        rememberRecentFile(f);
    EXPECT_EQ(recentFiles(), (QStringList{d, c, b, a}));
    rememberRecentFile(b);
    EXPECT_EQ(recentFiles(), (QStringList{b, d, c, a}));
    rememberRecentFile(e);
    EXPECT_EQ(recentFiles(), (QStringList{e, b, d, c}));
    // Relative names are kept as full paths.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.path)));
    rememberRecentFile(QStringLiteral("a.qps"));
    QDir::setCurrent(before);
    EXPECT_EQ(recentFiles().front(), a);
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
    rememberRecentFile(gone);
    EXPECT_TRUE(router.query(CmdFileRecent).enabled);
    EXPECT_EQ(QString::fromStdString(router.query(CmdFileRecent).text), "&1 " + QString(gone).replace("&", "&&"));

    QFile::remove(gone);
    EXPECT_TRUE(router.dispatch(CmdFileRecent));
    EXPECT_TRUE(ui.lastText().contains(gone)) << ui.lastText().toStdString();
    EXPECT_TRUE(recentFiles().isEmpty());
}

}  // namespace
