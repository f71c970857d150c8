#include <gtest/gtest.h>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "io/text/text_out.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace {

TEST(ExportFile, WritesUtf8TextAsShiftJis)
{
    const fixtures::ScratchFolder scratch("exportfile");
    const std::string& dir = scratch.path;
    TextOut out;
    out.str("//name : \xE7\x90\x83\n");  // U+7403, Shift-JIS 0x8B 0x85
    std::string message;
    ASSERT_TRUE(writeExportFile(dir + "/a.pov", out, message)) << message;
    EXPECT_EQ(readWholeFile(dir + "/a.pov"), "//name : \x8B\x85\n");
}

TEST(ExportFile, FailedWriteLeavesTheExistingFileAndReports)
{
    const fixtures::ScratchFolder scratch("exportfile");
    const std::string& dir = scratch.path;
    const std::string path = dir + "/scene.pov";
    writeWholeFile(path, "old contents\n");
    TextOut out;
    out.str(std::string(4096, 'x'));
    std::string message;
    bool written;
    {
        FileSizeLimit limit(1024);
        written = writeExportFile(path, out, message);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(message.find("scene.pov"), std::string::npos) << message;
    EXPECT_EQ(readWholeFile(path), "old contents\n");
}

TEST(ExportFile, MissingFolderIsReported)
{
    const fixtures::ScratchFolder scratch("exportfile");
    const std::string& dir = scratch.path;
    TextOut out;
    out.str("x\n");
    std::string message;
    EXPECT_FALSE(writeExportFile(dir + "/no/such/folder/a.pov", out, message));
    EXPECT_FALSE(message.empty());
}

TEST(ExportFile, ExportedObjectsKeepListOrderAndSkipClearedBoxes)
{
    CQuonDoc doc(DocumentMode::Batch);
    for (const char* name : {"a", "b", "c"}) {
        doc.objects.push_back(std::make_unique<CSpatchObj>());
        doc.objects.back()->name = name;
    }
    doc.objects[1]->exportEnabled = 0;
    EXPECT_TRUE(canExportScene(doc));
    const std::vector<const CSpatchObj*> chosen = exportedObjects(doc);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0]->name, "a");
    EXPECT_EQ(chosen[1]->name, "c");
}

TEST(ExportFile, ExportNeedsAnObjectEvenIfNoneIsExported)
{
    CQuonDoc doc(DocumentMode::Batch);
    EXPECT_FALSE(canExportScene(doc));
    doc.objects.push_back(std::make_unique<CSpatchObj>());
    doc.objects.back()->exportEnabled = 0;
    EXPECT_TRUE(canExportScene(doc));
}

}  // namespace
