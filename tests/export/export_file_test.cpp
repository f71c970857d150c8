#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <cfloat>
#include <cmath>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "files/text_out.h"
#include "model/writable_numbers.h"
#include "support/cage_builder.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace {

// Text as a writer produces it, record by record with flushLines() between:
// `records` lines each holding a two-byte character, long enough to go out
// in several chunks.
ExportTextProducer recordLines(size_t records)
{
    return [records](TextOut& out) {
        for (size_t i = 0; i < records; ++i) {
            out.str("//name : \xE7\x90\x83 ").integer((long long)i).ch('\n');  // U+7403
            out.flushLines();
        }
    };
}

std::string expectedShiftJis(size_t records)
{
    std::string text;
    for (size_t i = 0; i < records; ++i)
        text += "//name : \x8B\x85 " + std::to_string(i) + "\n";  // U+7403 is 0x8B 0x85
    return text;
}

TEST(ExportFile, StreamsUtf8TextAsShiftJisInWholeLines)
{
    const fixtures::ScratchFolder scratch("exportfile");
    std::string message;
    // One line, and enough lines for a dozen chunks: every chunk boundary
    // falls between lines, so no character is cut in two.
    for (const size_t records : {size_t(1), size_t(200000)}) {
        const std::string path = scratch.path + "/a.pov";
        ASSERT_TRUE(streamExportFile(path, recordLines(records), message)) << message;
        EXPECT_EQ(readWholeFile(path), expectedShiftJis(records)) << records << " records";
    }
}

TEST(ExportFile, WriteFailingMidwayLeavesTheExistingFileAndReports)
{
    const fixtures::ScratchFolder scratch("exportfile");
    const std::string path = scratch.path + "/scene.pov";
    writeWholeFile(path, "old contents\n");
    std::string message;
    bool written;
    {
        // Far below the text, which goes out in chunks while it is produced.
        FileSizeLimit limit(64 * 1024);
        written = streamExportFile(path, recordLines(200000), message);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(message.find("scene.pov"), std::string::npos) << message;
    EXPECT_EQ(readWholeFile(path), "old contents\n");
    // The unfinished temporary file is gone too.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"scene.pov"});
}

TEST(ExportFile, MissingFolderIsReported)
{
    const fixtures::ScratchFolder scratch("exportfile");
    std::string message;
    EXPECT_FALSE(streamExportFile(scratch.path + "/no/such/folder/a.pov", recordLines(1), message));
    EXPECT_NE(message.find("could not be written"), std::string::npos) << message;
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

// The patch writers' check skips building the nets while every vertex and
// handle is small enough; it must decide as building them all does, with
// the same message, right at that bound and beyond it.
TEST(ExportFile, PatchNetCheckDecidesAsBuildingEveryNet)
{
    const float quarter = FLT_MAX / 4.0f;
    struct Case {
        const char* what;
        float x;              // the second vertex of the second object's square moves to x
        float handle = 0.0f;  // or else every handle of that square takes this x
        bool writable;
    };
    const Case cases[] = {
        {"ordinary", 2.0f, 0.0f, true},
        {"at a quarter of the range", quarter, 0.0f, true},
        {"just past it, nets still finite", std::nextafter(quarter, FLT_MAX), 0.0f, true},
        {"half the range", FLT_MAX / 2.0f, 0.0f, true},
        {"nets overflow", FLT_MAX, 0.0f, false},
        {"vertex overflows", INFINITY, 0.0f, false},
        {"not a number", NAN, 0.0f, false},
        {"handles far out, nets still finite", 2.0f, FLT_MAX / 2.0f, true},
        {"handles overflow the inner points", 2.0f, FLT_MAX, false},
        {"handles not a number", 2.0f, NAN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQuonDoc doc(DocumentMode::Batch);
        cage::addSquareObject(doc, "first");
        CSpatchObj& second = cage::addSquareObject(doc, "second");
        for (const auto& object : doc.objects)
            object->prepareForReading();
        second.vertexAt(1)->x = c.x;
        second.updateTangents();
        if (c.handle != 0.0f)
            for (const auto& curve : second.curves)
                for (int i = 0; i < curve->knotCount(); ++i)
                    curve->knotAt(i)->handles[0].x = curve->knotAt(i)->handles[1].x = c.handle;
        const std::vector<const CSpatchObj*> objects = exportedObjects(doc);
        std::string fast = "untouched", full = "untouched";
        const bool fastAnswer = checkPatchNetsWritable(objects, fast);
        EXPECT_EQ(fastAnswer, checkWritableNumbers(objects, WrittenGeometry::PatchNets, full));
        EXPECT_EQ(fastAnswer, c.writable);
        EXPECT_EQ(fast, full);
    }
}

}  // namespace
