// The object-set commands, the tab strip's layout and the data folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/data_paths.h"
#include "app/frame/tab_strip.h"
#include "app/scene/object_set.h"
#include "document/quon_doc.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace {

// Checks three separate pieces of the frame's logic against small in-memory or on-disk fixtures.
// The object-set tests share a document of three objects: a and b each hold a square, c holds no
// points, and b alone is made current. SetUp rebuilds that document before each test, so a test
// may hide, merge or drop objects freely. The tab strip tests feed text widths to the layout and
// then probe it by x position, while the data folder tests look up names in scratch folders and in
// the source data.
class ObjectSet : public ::testing::Test {
protected:
    CQuonDoc doc{DocumentMode::Batch};
    CSpatchObj* a = nullptr;
    CSpatchObj* b = nullptr;
    CSpatchObj* c = nullptr;

    void SetUp() override
    {
        a = &cage::addObject(doc, "a", 1, 0, 0);
        b = &cage::addObject(doc, "b", 0, 1, 0);
        c = &cage::addObject(doc, "c", 0, 0, 1);
        cage::buildSquare(*a, 0, 0, 0, 1);
        cage::buildSquare(*b, 2, 0, 0, 1);
        b->current = 1;
    }
};

TEST_F(ObjectSet, EnabledWithACurrentObjectAmongOthers)
{
    EXPECT_TRUE(objectSetEnabled(doc));
    b->current = 0;
    EXPECT_FALSE(objectSetEnabled(doc));
    b->current = 1;
    // Dropping entries from the document's list of owned objects leaves b and c unusable, so this
    // step has to come last.
    doc.objects.resize(1);  // only "a" left, and it is not current
    EXPECT_FALSE(objectSetEnabled(doc));
}

TEST_F(ObjectSet, OnlySelectedFlagsFollowTheCurrentObject)
{
    EXPECT_TRUE(applyObjectSet(doc, ObjectSetCommand::ShowOnlySelected));
    EXPECT_EQ((std::vector<int>{a->shown, b->shown, c->shown}), (std::vector<int>{0, 1, 0}));
    applyObjectSet(doc, ObjectSetCommand::EditOnlySelected);
    EXPECT_EQ((std::vector<int>{a->editable, b->editable, c->editable}), (std::vector<int>{0, 1, 0}));
    applyObjectSet(doc, ObjectSetCommand::ExportOnlySelected);
    EXPECT_EQ((std::vector<int>{a->exportEnabled, b->exportEnabled, c->exportEnabled}),
              (std::vector<int>{0, 1, 0}));
    applyObjectSet(doc, ObjectSetCommand::EditAll);
    applyObjectSet(doc, ObjectSetCommand::ExportAll);
    EXPECT_TRUE(a->editable && c->editable && a->exportEnabled && c->exportEnabled);
}

// The flag is set in both cases; the return value only tells whether something with points came
// back into view.
TEST_F(ObjectSet, ShowAllRedrawsOnlyWhenAHiddenObjectHasPoints)
{
    EXPECT_FALSE(applyObjectSet(doc, ObjectSetCommand::ShowAll));  // all were shown
    c->shown = 0;                                                  // c has no points
    EXPECT_FALSE(applyObjectSet(doc, ObjectSetCommand::ShowAll));
    EXPECT_EQ(c->shown, 1);
    a->shown = 0;
    EXPECT_TRUE(applyObjectSet(doc, ObjectSetCommand::ShowAll));
    EXPECT_EQ(a->shown, 1);
}

TEST_F(ObjectSet, BlendLeavesTheCurrentObjectWithEveryonesGeometry)
{
    // The blend removes a, so a target still pointing at it would dangle; the test expects it to
    // be cleared.
    b->useMotionBlur = 1;
    b->motionBlurTarget = a;
    ASSERT_TRUE(blendAllObjects(doc));
    ASSERT_EQ(doc.objects.size(), 1u);
    EXPECT_EQ(doc.objects[0].get(), b);
    EXPECT_EQ(b->name, "b");
    // The squares of a and b bring 4 vertices and 4 curves each, and the empty c adds none: 4 + 4
    // = 8.
    EXPECT_EQ(b->vertices.size(), 8u);
    EXPECT_EQ(b->curves.size(), 8u);
    EXPECT_EQ(b->motionBlurTarget, nullptr);
    b->current = 0;
    EXPECT_FALSE(blendAllObjects(doc));
}

TEST(TabStrip, TabsFromTheTextOrEqualShares)
{
    std::vector<TabStripTab> tabs(3);
    // Here each tab is its text width plus 20 with a gap of 10: widths 50, 70 and 60, starting at
    // 30, 90 and 170.
    layoutTabStrip(tabs, {30, 50, 40}, 1, 30, 500);
    EXPECT_EQ(tabs[0].x, 30);
    EXPECT_EQ(tabs[0].width, 50);
    EXPECT_EQ(tabs[1].x, 30 + 50 + 10);
    EXPECT_EQ(tabs[2].x, 30 + 50 + 10 + 70 + 10);
    EXPECT_EQ(tabs[2].width, 60);
    // The left edge belongs to the tab: 29 misses and 30 hits.
    EXPECT_EQ(tabStripHit(tabs, 29), -1);
    EXPECT_EQ(tabStripHit(tabs, 30), 0);
    EXPECT_EQ(tabStripHit(tabs, 85), -1);  // the gap between tabs
    EXPECT_EQ(tabStripHit(tabs, 90), 1);

    layoutTabStrip(tabs, {30, 50, 40}, 0, 30, 330);
    EXPECT_EQ(tabs[0].width, 90);
    // Equal shares leave no gap: two widths of 90 past the left edge at 30 put the third tab at
    // 210.
    EXPECT_EQ(tabs[2].x, 30 + 180);
}

TEST(DataPaths, TheStartFolderComesFirstThenTheInstalledData)
{
    fixtures::ScratchFolder start("data-start"), installed("data-installed");
    const QString startFolder = QString::fromStdString(start.path);
    const QStringList folders{QString::fromStdString(installed.path)};
    // Only the installed copy exists at first, so the fallback is seen before the local file takes
    // precedence.
    writeWholeFile(installed.path + "/help.html", "installed");
    EXPECT_EQ(findDataFile(startFolder, "help.html", folders),
              QString::fromStdString(installed.path + "/help.html"));
    writeWholeFile(start.path + "/help.html", "local");
    EXPECT_EQ(findDataFile(startFolder, "help.html", folders), QString::fromStdString(start.path + "/help.html"));
    // Found nowhere: the start folder's name, so that the caller reports it missing.
    EXPECT_EQ(findDataFile(startFolder, "Clip Shapes/cube", folders),
              QString::fromStdString(start.path + "/Clip Shapes/cube"));
}

TEST(DataPaths, TheSourceDataHasTheShapesAndTheHelpPage)
{
    // A start folder that does not exist forces the lookup into the default folders. Since a
    // failed lookup still returns a name, the test must ask whether the file exists.
    const QString nowhere = QStringLiteral("/nonexistent-start-folder");
    for (const char* file : {"help.html", "Clip Shapes/cube", "Clip Shapes/circle (8 pts)"})
        EXPECT_TRUE(std::filesystem::exists(findDataFile(nowhere, file).toStdString())) << file;
}

}  // namespace
