// Runs the built quonpatch-convert into every export format and checks its
// files against the writers called directly on the same imported scene,
// against golden files, and for what the run leaves behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>

#include "cli/convert_run.h"
#include "document/quon_doc.h"
#include "export/lightflow_writer.h"
#include "export/megapov_writer.h"
#include "export/mqo_writer.h"
#include "export/obj_writer.h"
#include "export/pov_writer.h"
#include "export/pyg_writer.h"
#include "export/rib_writer.h"
#include "io/scene/scene_file.h"
#include "io/spatch/spatch_import.h"
#include "io/spatch/spatch_writer.h"
#include "support/test_paths.h"

using namespace convert_test;

namespace {

// Two layers: a quad, and a quad split by a diagonal into two triangles.
std::string twoLayerScene()
{
    return testDataPath("io/spatch/fixtures/square.spt");
}
std::string cliFixture(const std::string& name)
{
    return testDataPath("cli/fixtures/" + name);
}
std::string golden(const std::string& name)
{
    return readWholeFile(testDataPath("export/golden/" + name));
}

// The scene the converter should build: a new batch document with the file
// imported with the import dialog's defaults.
void importLikeFileImport(CQuonDoc& doc, const std::string& path)
{
    ASSERT_TRUE(doc.onNewDocument());
    SpatchReadResult read;
    std::string message;
    ASSERT_TRUE(readSpatchPath(path, 2, read, message)) << message;
    auto imported = importSpatchLayers(read, spatchFileTitle(path), SpatchImportOptions(),
                                       [&doc](const std::string& name) { return doc.isNameUsed(name); });
    for (auto& object : imported)
        doc.objects.push_back(std::move(object));
}

using DirectWrite = std::function<bool(CQuonDoc&, const std::string& path, std::string& message)>;

// What a writer makes of `input` when called directly, written to a file
// named `fileName` (Lightflow takes its image name from it).
std::string writeDirectly(const std::string& input, const std::string& fileName, const DirectWrite& write)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    importLikeFileImport(doc, input);
    const std::string dir = makeScratchDir("convert-direct");
    const std::string path = dir + "/" + fileName;
    std::string message;
    EXPECT_TRUE(write(doc, path, message)) << message;
    const std::string text = readWholeFile(path);
    removeTree(dir);
    return text;
}

// Runs the converter and returns its file; empty when it failed.
std::string converted(const std::vector<std::string>& options, const std::string& input,
                      const std::string& fileName)
{
    const std::string dir = makeScratchDir("convert-out");
    std::vector<std::string> args = options;
    args.push_back(input);
    args.push_back(dir + "/" + fileName);
    const ConvertRun run = convert(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string text = readWholeFile(dir + "/" + fileName);
    removeTree(dir);
    return text;
}

struct FormatCase {
    const char* name;      // for --to
    const char* fileName;  // an OUTPUT whose extension picks the format ("" for none)
    const char* mustShow;  // a line of window B's new-scene camera or the imported colours
    DirectWrite write;
};

const std::vector<FormatCase>& formatCases()
{
    static const std::vector<FormatCase> cases = {
        {"spt", "scene.spt", "\t3.000000 1.000000 -0.000000\n",
         [](CQuonDoc& doc, const std::string& path, std::string& message) {
             return exportSpatchFile(path, doc, message);
         }},
        {"pov", "scene.pov", "\tlocation < 10.000, 10.000, -10.000 >\n",
         [](CQuonDoc& doc, const std::string& path, std::string& message) {
             return exportPovFile(doc, path, message);
         }},
        {"megapov", "", "\tpigment{rgb <234/255, 252/255, 190/255>}\n",
         [](CQuonDoc& doc, const std::string& path, std::string& message) {
             return exportMegaPovFile(doc, path, message);
         }},
        {"rib", "scene.rib", "Translate -10.000 -10.000 10.000",
         [](CQuonDoc& doc, const std::string& path, std::string& message) {
             return exportRibFile(path, doc, message);
         }},
        {"lightflow", "scene.py", "\"eye\", vector3(10.000, 10.000, 10.000 )",
         [](CQuonDoc& doc, const std::string& path, std::string& message) {
             return exportLightflowFile(path, doc, message);
         }},
        {"obj", "scene.obj", "o square[Layer1]\n",
         [](CQuonDoc& doc, const std::string& path, std::string& message) {
             return exportObjFile(path, doc, ExportSetOptions(), message);
         }},
        {"mqo", "scene.mqo", "Object \"square[Layer2]\" {\n",
         [](CQuonDoc& doc, const std::string& path, std::string& message) {
             return exportMqoFile(path, doc, message);
         }},
        {"qps", "scene.qps", "\"format\": \"quonPatch scene\"",
         [](CQuonDoc& doc, const std::string& path, std::string& message) {
             return writeSceneFile(path, doc, message);
         }},
        {"pyg", "scene.pyg", "# comment line \n4 4 1 4 0\n",
         [](CQuonDoc& doc, const std::string& path, std::string& message) {
             return exportPygFile(path, doc, ExportSetOptions(), message);
         }},
    };
    return cases;
}

// Picked by extension and by --to alike, each format gives exactly what its
// writer gives for the imported scene in a new document.
TEST(QuonpatchConvertFormats, EveryFormatWritesWhatItsWriterWrites)
{
    for (const FormatCase& c : formatCases()) {
        SCOPED_TRACE(c.name);
        const std::string expected = writeDirectly(twoLayerScene(), "scene.out", c.write);
        ASSERT_FALSE(expected.empty());
        EXPECT_NE(expected.find(c.mustShow), std::string::npos) << expected;
        if (*c.fileName) {
            EXPECT_EQ(converted({}, twoLayerScene(), c.fileName), expected);
        }
        EXPECT_EQ(converted({"--to", c.name}, twoLayerScene(), "scene.out"), expected);
        EXPECT_EQ(converted({std::string("--to=") + c.name}, twoLayerScene(), "scene.out"), expected);
    }
}

// A scene file goes in as the whole scene: written again it is the same
// bytes, its geometry exports as the sPatch file it came from, and --info
// sums it up alike.
TEST(QuonpatchConvertFormats, SceneFilesAreReadAsInput)
{
    const std::string dir = makeScratchDir("convert-qps");
    const std::string scene = dir + "/scene.qps";
    writeWholeFile(scene, converted({}, twoLayerScene(), "scene.qps"));
    ASSERT_FALSE(readWholeFile(scene).empty());
    EXPECT_EQ(converted({}, scene, "again.qps"), readWholeFile(scene));
    EXPECT_EQ(converted({}, scene, "scene.spt"), converted({}, twoLayerScene(), "scene.spt"));
    // The summary counts the surfaces of the cages it read.
    const ConvertRun fromScene = convert({"--info", scene});
    EXPECT_EQ(fromScene.status, 0) << fromScene.err;
    EXPECT_EQ(fromScene.out, convert({"--info", twoLayerScene()}).out);
    removeTree(dir);
}

// --to wins over the extension; the extension is matched in any case.
TEST(QuonpatchConvertFormats, ToOverridesTheExtension)
{
    const std::string pov = converted({}, twoLayerScene(), "scene.POV");
    const std::string megaPov = converted({"--to", "megapov"}, twoLayerScene(), "scene.pov");
    EXPECT_EQ(pov.find("#version unofficial MegaPov"), std::string::npos);
    EXPECT_NE(megaPov.find("#version unofficial MegaPov 0.4;\n"), std::string::npos) << megaPov;
    EXPECT_EQ(converted({"--to", "obj"}, twoLayerScene(), "scene.rib").rfind("# exported by quonPatch\n", 0), 0u);
}

// Scenes imported from fixtures that match hand-built golden scenes.
TEST(QuonpatchConvertFormats, GoldenFiles)
{
    // Both layers merged into "spatch_obj", vertices in scene order.
    EXPECT_EQ(converted({"--all-objects"}, cliFixture("box_and_tri.spt"), "all.obj"), golden("obj_all.obj"));
    // The current object: the first layer's.
    EXPECT_EQ(converted({}, cliFixture("unit_square.spt"), "square.pyg"), golden("pyg_square.pyg"));
    // A lone closed three-knot curve becomes a triangle only when asked.
    EXPECT_EQ(converted({"--create-all-surfaces"}, cliFixture("closed_triangle.spt"), "ring.pyg"),
              golden("pyg_closed_triangle.pyg"));
    const std::string noSurface = converted({}, cliFixture("closed_triangle.spt"), "ring.pyg");
    EXPECT_NE(noSurface.find("# comment line \n3 3 0 4 0\n"), std::string::npos) << noSurface;
}

TEST(QuonpatchConvertFormats, AllObjectsAndCreateAllSurfacesReachTheCageWriters)
{
    const std::string input = cliFixture("box_and_tri.spt");
    // The first layer's object alone: the golden box under its imported name.
    std::string box = golden("obj_current.obj");
    for (const char* line : {"o box\n", "g mesh_box\n"}) {
        const size_t at = box.find(line);
        ASSERT_NE(at, std::string::npos);
        box.insert(at + std::strlen(line) - 1, "_and_tri[Layer1]");
    }
    EXPECT_EQ(converted({}, input, "box.obj"), box);

    for (const bool createAll : {false, true}) {
        SCOPED_TRACE(createAll);
        ExportSetOptions options;
        options.allObjects = true;
        options.createAllSurfaces = createAll;
        std::vector<std::string> args{"--all-objects"};
        if (createAll)
            args.push_back("--create-all-surfaces");
        const std::string expected =
            writeDirectly(input, "all.pyg", [&options](CQuonDoc& doc, const std::string& path, std::string& m) {
                return exportPygFile(path, doc, options, m);
            });
        EXPECT_EQ(converted(args, input, "all.pyg"), expected);
    }
}

TEST(QuonpatchConvertFormats, SizeSetsTheRibImage)
{
    const std::string expected =
        writeDirectly(twoLayerScene(), "big.rib", [](CQuonDoc& doc, const std::string& path, std::string& m) {
            return exportRibFile(path, doc, m, 640, 480);
        });
    EXPECT_NE(expected.find("\nFormat 640 480 1\n"), std::string::npos) << expected;
    EXPECT_EQ(converted({"--size", "640x480"}, twoLayerScene(), "big.rib"), expected);
    EXPECT_EQ(converted({"--size=640X480", "--to", "rib"}, twoLayerScene(), "big.txt"), expected);
    const std::string byDefault = converted({}, twoLayerScene(), "small.rib");
    EXPECT_NE(byDefault.find("\nFormat 320 240 1\n"), std::string::npos) << byDefault;
}

TEST(QuonpatchConvertFormats, RefusesABadSizeAndWritesNothing)
{
    const std::string dir = makeScratchDir("convert-size");
    const std::string target = dir + "/out.rib";
    for (const char* size : {"0x240", "320x0", "-320x240", "320x-240", "+320x240", "320x", "x240", "320", "",
                             "320x240x2", "320 x240", " 320x240", "abcxdef", "99999999999x240", "3.5x2"}) {
        SCOPED_TRACE(size);
        expectOneLineError(convert({"--size", size, twoLayerScene(), target}),
                           "--size \"" + std::string(size) + "\"");
        EXPECT_FALSE(exists(target));
    }
    expectOneLineError(convert({twoLayerScene(), target, "--size"}), "--size needs a value");
    EXPECT_FALSE(exists(target));
    removeTree(dir);
}

// An option the chosen format would ignore is refused, as is an output
// option without OUTPUT.
TEST(QuonpatchConvertFormats, RefusesOptionsTheFormatDoesNotRead)
{
    const std::string dir = makeScratchDir("convert-unused");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--size", "640x480", twoLayerScene(), dir + "/a.pov"}, "--size does not apply to pov output"},
        {{"--all-objects", twoLayerScene(), dir + "/a.mqo"}, "--all-objects does not apply to mqo output"},
        {{"--create-all-surfaces", twoLayerScene(), dir + "/a.obj"},
         "--create-all-surfaces does not apply to obj"},
        {{"--to", "lightflow", "--size", "1x1", twoLayerScene(), dir + "/a.rib"},
         "--size does not apply to lightflow"},
        {{"--all-objects", twoLayerScene()}, "--all-objects needs an OUTPUT file"},
        {{"--size", "640x480", "--info", twoLayerScene()}, "--size needs an OUTPUT file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ConvertRun run = convert(c.args);
        expectOneLineError(run, c.message);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    removeTree(dir);
}

// Every name under `dir`, relative to it.
std::set<std::string> treeOf(const std::string& dir)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        names.insert(std::filesystem::relative(entry.path(), dir).string());
    return names;
}

// Run in an empty folder with its own temporary and home folders, the
// converter reads and writes no settings file and leaves only its output.
TEST(QuonpatchConvertFormats, LeavesNothingButItsOutput)
{
    const std::string dir = makeScratchDir("convert-place");
    ConvertPlace place{dir + "/work", dir + "/tmp", dir + "/home"};
    for (const std::string& d : {place.workDir, place.tempDir, place.homeDir})
        ASSERT_EQ(::mkdir(d.c_str(), 0700), 0);
    std::set<std::string> expected;
    for (const FormatCase& c : formatCases()) {
        const std::string name = std::string("out-") + c.name + ".out";
        const ConvertRun run = convert({"--to", c.name, twoLayerScene(), name}, place);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        expected.insert(name);
    }
    // A failed write leaves no temporary file behind either.
    ASSERT_EQ(::mkdir((place.workDir + "/folder.pov").c_str(), 0700), 0);
    expectOneLineError(convert({twoLayerScene(), "folder.pov"}, place), "folder.pov");
    expected.insert("folder.pov");

    EXPECT_EQ(treeOf(place.workDir), expected);
    EXPECT_FALSE(exists(place.workDir + "/quon.ini"));
    EXPECT_TRUE(std::filesystem::is_empty(place.tempDir));
    EXPECT_TRUE(std::filesystem::is_empty(place.homeDir));

    // A settings file already there is not rewritten.
    writeWholeFile(place.workDir + "/quon.ini", "not a settings file\n");
    EXPECT_EQ(convert({twoLayerScene(), "again.pov"}, place).status, 0);
    EXPECT_EQ(readWholeFile(place.workDir + "/quon.ini"), "not a settings file\n");
    removeTree(dir);
}

TEST(QuonpatchConvertFormats, FailuresWriteNoFile)
{
    const std::string dir = makeScratchDir("convert-fail");
    // Every layer empty: nothing to export, in any format.
    const std::string empty = dir + "/empty.spt";
    writeWholeFile(empty,
                   "sPatches\nversion 2\nvisibility FALSE\nselection FALSE\nnum_points 0\n\n"
                   "num_curves 0\nend_patches");
    for (const char* name : {"e.spt", "e.pov", "e.obj", "e.pyg"}) {
        SCOPED_TRACE(name);
        expectOneLineError(convert({empty, dir + "/" + name}), "empty.spt: no object to export");
        EXPECT_FALSE(exists(dir + "/" + name));
    }
    const ConvertRun info = convert({"--info", empty});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out, "total\t0\t0\t0\t0\n");

    // A writer's several-line message comes out as one line.
    for (const char* name : {"no/such/dir/out.rib", "no/such/dir/out.py", "no/such/dir/out.mqo"}) {
        SCOPED_TRACE(name);
        expectOneLineError(convert({twoLayerScene(), dir + "/" + name}), "The file could not be written. Cannot");
    }
    EXPECT_FALSE(exists(dir + "/no"));
    removeTree(dir);
}

// Whether "inf" or "nan" stands in the text as a word of its own.
bool holdsNonFiniteNumber(const std::string& text)
{
    for (const char* word : {"inf", "nan"})
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const bool startsWord = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
            const bool endsWord = at + 3 == text.size() || !std::isalnum(static_cast<unsigned char>(text[at + 3]));
            if (startsWord && endsWord)
                return true;
        }
    return false;
}

// A vertex near the top of the float range reads in, but its patch points
// (and, scaled by 10, its mesh position) overflow: a writer refuses the
// scene, naming the object and the vertex, where it would print "inf". The
// formats that can hold it write finite numbers.
TEST(QuonpatchConvertFormats, NumbersThatWouldNotBeFiniteAreRefused)
{
    const std::string dir = makeScratchDir("convert-huge");
    const std::string huge = dir + "/huge.spt";
    writeWholeFile(huge,
                   "sPatches\nversion 2\nvisibility FALSE\nselection FALSE\nnum_points 4\n"
                   "\t0 0 0\n0 0 2 0 0 3 1\n\t340000000000000000000000000000000000000 0 0\n0 0 2 0 1 1 0\n"
                   "\t1 1 0\n0 0 2 1 1 2 0\n\t0 1 0\n0 0 2 2 1 3 0\n\n"
                   "num_curves 4\n\t2 0\n0 1 0.3\n1 1 0.3\n\t2 0\n1 1 0.3\n2 1 0.3\n"
                   "\t2 0\n2 1 0.3\n3 1 0.3\n\t2 0\n3 1 0.3\n0 1 0.3\nend_patches");
    const std::string refused[] = {"pov", "megapov", "rib", "lightflow", "obj", "mqo"};
    for (const FormatCase& c : formatCases()) {
        SCOPED_TRACE(c.name);
        const std::string out = dir + "/out";
        const ConvertRun run = convert({"--to", c.name, huge, out});
        if (std::find(std::begin(refused), std::end(refused), c.name) != std::end(refused)) {
            expectOneLineError(run, "The object \"huge[Layer1]\" cannot be written");
            EXPECT_NE(run.err.find("vertex 1 at (3.4e+38, 0, -0)"), std::string::npos) << run.err;
            EXPECT_FALSE(exists(out));
        } else {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_FALSE(holdsNonFiniteNumber(readWholeFile(out)));
        }
        ::unlink(out.c_str());
    }
    removeTree(dir);
}

}  // namespace
