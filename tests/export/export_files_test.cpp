// The file side of the mesh, RenderMan, Lightflow and Pygmalion exports:
// what reaches the disk, and that a failed write loses nothing.
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

#include "export/golden.h"
#include "export/lightflow_writer.h"
#include "export/mqo_writer.h"
#include "export/obj_writer.h"
#include "export/pyg_writer.h"
#include "export/rib_writer.h"
#include "support/cage_builder.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

using namespace cage;
using fixtures::expectGolden;

namespace {

using ExportFn = std::function<bool(const std::string& path, CQuonDoc& doc, std::string& message)>;

struct Exporter {
    const char* name;
    const char* extension;
    ExportFn run;
};

const Exporter kExporters[] = {
    {"obj", ".obj", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportObjFile(p, d, {}, m); }},
    {"mqo", ".mqo", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportMqoFile(p, d, m); }},
    {"pyg", ".pyg", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportPygFile(p, d, {}, m); }},
    {"rib", ".rib", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportRibFile(p, d, m); }},
    {"lightflow", ".py",
     [](const std::string& p, CQuonDoc& d, std::string& m) { return exportLightflowFile(p, d, m); }},
};

void fillScene(CQuonDoc& doc)
{
    doc.onNewDocument();
    addSquareObject(doc, "square").current = 1;
    addBoxObject(doc);
}

TEST(ExportFiles, FailedWriteKeepsTheExistingFileAndReports)
{
    for (const Exporter& e : kExporters) {
        SCOPED_TRACE(e.name);
        const std::string path = makeScratchDir("exportfail") + "/scene" + e.extension;
        writeWholeFile(path, "previous contents\n");
        CQuonDoc doc(DocumentMode::Batch, ".");
        fillScene(doc);
        std::string message;
        bool written;
        {
            FileSizeLimit limit(64);
            written = e.run(path, doc, message);
        }
        EXPECT_FALSE(written);
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_EQ(readWholeFile(path), "previous contents\n");
    }
}

TEST(ExportFiles, WriteReplacesTheFile)
{
    for (const Exporter& e : kExporters) {
        SCOPED_TRACE(e.name);
        const std::string path = makeScratchDir("exportok") + "/scene" + e.extension;
        writeWholeFile(path, "previous contents\n");
        CQuonDoc doc(DocumentMode::Batch, ".");
        fillScene(doc);
        std::string message;
        ASSERT_TRUE(e.run(path, doc, message)) << message;
        const std::string written = readWholeFile(path);
        EXPECT_NE(written, "previous contents\n");
        EXPECT_GT(written.size(), 100u);
    }
}

// Names are UTF-8 inside and Shift-JIS on disk.
TEST(ExportFiles, ObjectNamesGoOutAsShiftJis)
{
    const std::string dir = makeScratchDir("exportsjis");
    CQuonDoc doc(DocumentMode::Batch, ".");
    addTriangleObject(doc, "\xE7\xAE\xB1").current = 1;  // U+7BB1, Shift-JIS 0x94 0xA0
    std::string message;
    ASSERT_TRUE(exportObjFile(dir + "/a.obj", doc, {}, message)) << message;
    ASSERT_TRUE(exportMqoFile(dir + "/a.mqo", doc, message)) << message;
    EXPECT_NE(readWholeFile(dir + "/a.obj").find("o \x94\xA0\n"), std::string::npos);
    EXPECT_NE(readWholeFile(dir + "/a.obj").find("g mesh_\x94\xA0\n"), std::string::npos);
    EXPECT_NE(readWholeFile(dir + "/a.mqo").find("Object \"\x94\xA0\" {\n"), std::string::npos);
}

TEST(ExportFiles, LightflowImageIsNamedAfterTheScript)
{
    const std::string dir = makeScratchDir("exportlf");
    CQuonDoc doc(DocumentMode::Batch, ".");
    fillScene(doc);
    std::string message;
    ASSERT_TRUE(exportLightflowFile(dir + "/scene.py", doc, message)) << message;
    EXPECT_NE(readWholeFile(dir + "/scene.py").find("[ \"file\", \"scene.tga\" ]"), std::string::npos);
}

// On disk the script is Shift-JIS, where the second byte of "表" (0x95 0x5C)
// is a backslash: written raw, it would turn the escape of the quote after
// it into an escaped backslash and end the string, so the rest of the file
// name would run as Python. Non-ASCII bytes go out as \x escapes of the
// name's own bytes instead, and the line holds ASCII only.
TEST(ExportFiles, LightflowTitleStaysInsideItsStringOnDisk)
{
    const fixtures::ScratchFolder scratch("exportlf");
    CQuonDoc doc(DocumentMode::Batch, ".");
    fillScene(doc);
    std::string message;
    const std::string title = "\xE8\xA1\xA8\"]);import os#";  // 表"]);import os#
    ASSERT_TRUE(exportLightflowFile(scratch.path + "/" + title + ".py", doc, message)) << message;
    const std::string script = readWholeFile(scratch.path + "/" + title + ".py");
    EXPECT_NE(script.find("saver = s.newImager( \"tga-saver\", [ \"file\", "
                          "\"\\xe8\\xa1\\xa8\\\"]);import os#.tga\" ] )\n"),
              std::string::npos)
        << script;
    for (const char c : script)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "raw non-ASCII byte in the script";
}

TEST(ExportFiles, MeshExportWithoutCurrentObjectWritesNothing)
{
    const std::string dir = makeScratchDir("exportnone");
    CQuonDoc doc(DocumentMode::Batch, ".");
    addBoxObject(doc);
    std::string message;
    EXPECT_FALSE(exportObjFile(dir + "/a.obj", doc, {}, message));
    EXPECT_FALSE(exportPygFile(dir + "/a.pyg", doc, {}, message));
    EXPECT_NE(access((dir + "/a.obj").c_str(), F_OK), 0);
    EXPECT_NE(access((dir + "/a.pyg").c_str(), F_OK), 0);
}

}  // namespace
