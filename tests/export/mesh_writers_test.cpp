#include <gtest/gtest.h>

#include "export/golden.h"
#include "export/mqo_writer.h"
#include "export/obj_writer.h"
#include "files/text_out.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"

using namespace cage;
using fixtures::expectGolden;

namespace {

std::string objOf(CQuonDoc& doc, bool allObjects)
{
    ExportSetOptions options;
    options.allObjects = allObjects;
    TextOut out;
    std::string message;
    EXPECT_TRUE(objExportText(out, doc, options, message)) << message;
    return out.text;
}

// Scaled by 10 with z negated, faces through the corners counted from 1;
// hidden and invisible vertices go out like the others. The current object
// is written even with its "Export" box clear, and the box stays clear.
TEST(ObjWriter, CurrentObject)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addTriangleObject(doc);
    CSpatchObj& box = addBoxObject(doc);
    box.current = 1;
    box.exportEnabled = 0;
    expectGolden(objOf(doc, false), "obj_current.obj");
    EXPECT_EQ(box.exportEnabled, 0);
}

// All objects, exported or not, merged into one "spatch_obj" in scene order.
TEST(ObjWriter, AllObjectsMergedIntoOne)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& box = addBoxObject(doc);
    box.exportEnabled = 0;
    CSpatchObj& tri = addTriangleObject(doc);
    tri.current = 1;
    expectGolden(objOf(doc, true), "obj_all.obj");
    EXPECT_EQ(doc.objects.size(), 2u);
    EXPECT_EQ(box.vertices.size(), 6u);
    EXPECT_EQ(tri.vertices.size(), 3u);
}

TEST(ObjWriter, RefusesWithoutACurrentObject)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addBoxObject(doc);
    for (const bool all : {false, true}) {
        ExportSetOptions options;
        options.allObjects = all;
        TextOut out;
        std::string message;
        EXPECT_FALSE(objExportText(out, doc, options, message));
        EXPECT_EQ(message, kNoObjectSelectedText);
    }
}

// Only exported objects, each as its own object, faces counted from 0.
TEST(MqoWriter, ExportedObjects)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addBoxObject(doc);
    addSquareObject(doc, "skipped").exportEnabled = 0;
    addTriangleObject(doc);

    // Through the export step, which brings the stale surfaces up to date.
    const fixtures::ScratchFolder scratch("mqo");
    const std::string path = scratch.path + "/scene.mqo";
    std::string message;
    ASSERT_TRUE(exportMqoFile(path, doc, message)) << message;
    expectGolden(readWholeFile(path), "mqo_scene.mqo");
}

TEST(MqoWriter, NothingExportedLeavesHeaderAndEof)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addBoxObject(doc).exportEnabled = 0;
    const std::string golden = readWholeFile(testDataPath("export/golden/mqo_scene.mqo"));
    const std::string header = golden.substr(0, golden.find("Object \""));
    EXPECT_EQ(mqoText(doc), header + "Eof");
}

// The format quotes a name and knows no escape: a quote in the name would
// end it early and leave the rest of the line for the reader to choke on.
TEST(MqoWriter, AQuoteInANameBecomesAnApostrophe)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addBoxObject(doc).name = "my \"box\" 1";
    const std::string text = mqoText(doc);
    EXPECT_NE(text.find("Object \"my 'box' 1\" {\n"), std::string::npos) << text;
}

}  // namespace
