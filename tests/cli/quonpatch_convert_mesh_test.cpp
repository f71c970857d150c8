// The converter's surface mesh formats: picked by extension or --to, at the
// scene's own subdivision or --smoothness, listed by --list-formats, and
// refused with one line when there is no surface.
#include <gtest/gtest.h>

#include "cli/convert_run.h"
#include "document/quon_doc.h"
#include "export/surface_mesh_export.h"
#include "io/spatch/spatch_import.h"
#include "io/spatch/spatch_writer.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"

using namespace convert_test;

namespace {

// The shapes have no file extension and are version 1 files, which is why both helpers below say
// so explicitly: exportedDirectly passes 1 to readSpatchPath, convertedShape passes --version1.
std::string shapePath(const std::string& name)
{
    return std::string(QUON_DATA_DIR) + "/Clip Shapes/" + name;
}

// What File > Export > Surface Mesh writes of the shape imported into a new scene.
std::string exportedDirectly(const std::string& shape, SurfaceMeshFormat format, int steps)
{
    // Gives the reference bytes without going through the converter, so that the tests compare two
    // routes to the same export.
    CQuonDoc doc(DocumentMode::Batch, ".");
    doc.onNewDocument();
    SpatchReadResult read;
    std::string message, note;
    EXPECT_TRUE(readSpatchPath(shapePath(shape), 1, read, message)) << message;
    const std::string path = shapePath(shape);
    // The title comes from the shape's file name, and each proposed object name is checked against
    // the names already in the new document.
    for (auto& object : importSpatchLayers(read, spatchFileTitle(path), SpatchImportOptions(),
                                           [&doc](const std::string& name) { return doc.isNameUsed(name); }))
        doc.objects.push_back(std::move(object));
    fixtures::ScratchFolder dir("convert-mesh-direct");
    // The output name has no extension, so the format comes from the argument alone.
    EXPECT_TRUE(exportSurfaceMeshFile(dir.path + "/out", doc, format, steps, message, note)) << message;
    return readWholeFile(dir.path + "/out");
}

// Runs the converter on a shape and returns the bytes it wrote. A failed run is reported here but
// does not stop the caller, which then compares whatever could be read.
std::string convertedShape(const std::vector<std::string>& options, const std::string& shape,
                           const std::string& file)
{
    fixtures::ScratchFolder dir("convert-mesh");
    std::vector<std::string> args = options;
    // The caller's options go first and the two file names last, so an option given as two words,
    // such as --to glb, keeps its value next to it.
    args.insert(args.end(), {"--version1", shapePath(shape), dir.path + "/" + file});
    const ConvertRun run = convert(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return readWholeFile(dir.path + "/" + file);
}

// 3MF is left out: it is a zip archive, whose entries carry the time.
TEST(QuonpatchConvertMesh, ExtensionOrToWriteWhatTheExportWrites)
{
    // Each name serves twice below: as the value of --to and as the extension of the output file.
    const struct {
        const char* name;
        SurfaceMeshFormat format;
        const char* magic;
    } cases[] = {
        {"glb", SurfaceMeshFormat::Glb, "glTF"},
        {"stl", SurfaceMeshFormat::Stl, ""},
        {"ply", SurfaceMeshFormat::Ply, "ply\nformat binary_little_endian"},
        {"dae", SurfaceMeshFormat::Collada, "<?xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene's windows subdivide surfaces in 4 steps.
        const std::string atFour = withoutWriteTimes(exportedDirectly("sphere", c.format, 4));
        // A second step count whose bytes must differ from those at 4 steps. Without that
        // difference the --smoothness comparisons below would also pass if the option were
        // ignored.
        const std::string atNine = withoutWriteTimes(exportedDirectly("sphere", c.format, 9));
        ASSERT_EQ(atFour.rfind(c.magic, 0), 0u);
        EXPECT_FALSE(atFour == atNine);
        const auto converted = [](const std::vector<std::string>& options, const std::string& file) {
            return withoutWriteTimes(convertedShape(options, "sphere", file));
        };
        // Compared as a whole; the bytes are binary and long.
        EXPECT_TRUE(converted({}, std::string("ball.") + c.name) == atFour);
        // The extension .bin names no format, so --to alone has to pick it.
        EXPECT_TRUE(converted({"--to", c.name}, "ball.bin") == atFour);
        EXPECT_TRUE(converted({"--smoothness", "9"}, std::string("ball.") + c.name) == atNine);
        // The same result is expected from the --smoothness=9 spelling and with --to given after
        // it.
        EXPECT_TRUE(converted({"--smoothness=9", "--to", c.name}, "ball.out") == atNine);
    }
    // Only the zip signature at the start is compared, since the rest can change from run to run.
    EXPECT_EQ(convertedShape({}, "sphere", "ball.3mf").rfind("PK", 0), 0u);
}

TEST(QuonpatchConvertMesh, NoSurfaceOrABadSmoothnessFailsWithOneLineAndNoFile)
{
    fixtures::ScratchFolder dir("convert-mesh-bad");
    // The refused runs share this one target, so the single check at the end shows that none of
    // them created it.
    const std::string out = dir.path + "/out.glb";
    // The circle has curves but no patch, so there is nothing to mesh although the file itself
    // reads in.
    expectOneLineError(convert({"--version1", shapePath("circle (4 pts)"), out}), "no surface to export");
    // 0 and 21 lie just outside the range 1 to 20; the others are not a number, negative, or not
    // whole.
    for (const char* bad : {"0", "21", "x", "-3", "4.5"})
        expectOneLineError(convert({"--smoothness", bad, "--version1", shapePath("sphere"), out}),
                           std::string("--smoothness \"") + bad + "\": expected a whole number from 1 to 20");
    expectOneLineError(convert({"--smoothness", "5", "--version1", shapePath("sphere"), dir.path + "/out.pov"}),
                       "--smoothness does not apply to pov output (only to glb, stl, ply, 3mf and dae)");
    expectOneLineError(convert({"--smoothness", "5", "--version1", shapePath("sphere")}),
                       "--smoothness needs an OUTPUT file");
    // 181 and -1 are the first whole degrees outside 0 to 180. The axis letter is matched by case,
    // so "Y" is refused although "y" is accepted.
    const struct {
        std::vector<std::string> options;
        const char* error;
    } refused[] = {
        {{"--crease-angle", "181"}, "--crease-angle \"181\": expected degrees from 0 to 180"},
        {{"--crease-angle", "-1"}, "--crease-angle \"-1\": expected degrees from 0 to 180"},
        {{"--crease-angle=x"}, "--crease-angle \"x\": expected degrees from 0 to 180"},
        {{"--up", "x"}, "--up \"x\": expected y or z"},
        {{"--up", "Y"}, "--up \"Y\": expected y or z"},
    };
    for (const auto& c : refused) {
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"--version1", shapePath("sphere"), out});
        expectOneLineError(convert(args), c.error);
    }
    expectOneLineError(convert({"--up", "z", "--version1", shapePath("sphere"), dir.path + "/out.pov"}),
                       "--up does not apply to pov output (only to glb, stl, ply, 3mf and dae)");
    expectOneLineError(convert({"--crease-angle", "10", "--version1", shapePath("sphere"), dir.path + "/out.pov"}),
                       "--crease-angle does not apply to pov output (only to glb, stl, ply, 3mf and dae)");
    EXPECT_FALSE(exists(out));
    EXPECT_FALSE(exists(dir.path + "/out.pov"));
}

// A mesh that cannot fit is refused before it is built, with the estimate
// and what is available, instead of growing until the kernel kills it.
TEST(QuonpatchConvertMesh, AnExportThatCannotFitIsRefusedWithTheEstimate)
{
    if (kSanitizedBuild)
        GTEST_SKIP()
            << "the memory available comes from an address-space limit, which a sanitized build cannot live under";
    fixtures::ScratchFolder dir("convert-mesh-big");
    CQuonDoc doc(DocumentMode::Batch, ".");
    doc.onNewDocument();
    CSpatchObj& grid = cage::addObject(doc, "grid");
    // 240 points a side leave 239 cells a side, and 239 x 239 = 57,121.
    cage::buildGrid(grid, 240, 240, 0, 0, 0, 0.1f);  // 57,121 patches
    std::string message;
    ASSERT_TRUE(exportSpatchFile(dir.path + "/grid.spt", doc, message)) << message;

    ConvertPlace place;
    // The limit has to stay below the estimate at 20 steps and above what 2 steps need; otherwise
    // one half of this test no longer shows anything.
    place.memoryLimit = 1ull << 30;  // the estimate at 20 steps is about 1.1 GiB
    for (const char* format : {"glb", "stl", "3mf"}) {
        const std::string out = dir.path + "/grid." + format;
        const ConvertRun run = convert({"--smoothness", "20", dir.path + "/grid.spt", out}, place);
        expectOneLineError(run, "needs about");
        EXPECT_NE(run.err.find("is available"), std::string::npos) << run.err;
        // The refusal must come before an output file appears.
        EXPECT_FALSE(exists(out)) << format;
    }
    // The same cage at 2 steps fits.
    const ConvertRun small = convert({"--smoothness", "2", dir.path + "/grid.spt", dir.path + "/grid.stl"}, place);
    // Success under the same limit shows that the refusals above depend on the size of the mesh,
    // not on the limit being set.
    EXPECT_EQ(small.status, 0) << small.err;
}

TEST(QuonpatchConvertMesh, VersionAndListFormats)
{
    const ConvertRun version = convert({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("quonpatch-convert (quonPatch) ", 0), 0u) << version.out;
    // The first newline is also the last character, so the output is exactly one line. Empty
    // output would make both sides npos, but the prefix check above already fails on it.
    EXPECT_EQ(version.out.find('\n'), version.out.size() - 1);

    const ConvertRun list = convert({"--list-formats"});
    EXPECT_EQ(list.status, 0);
    // Each line is looked for on its own, so the order of the list is free and further formats may
    // appear. MegaPOV shows (--to) where the others show an extension, because .pov already picks
    // plain POV output.
    for (const char* line : {"glb        .glb    glTF 2.0 binary\n", "stl        .stl    STL binary\n",
                             "ply        .ply    PLY binary\n", "3mf        .3mf    3D Manufacturing Format\n",
                             "dae        .dae    Collada\n", "spt        .spt    sPatch scene\n",
                             "megapov    (--to)  MegaPOV scene\n"})
        EXPECT_NE(list.out.find(line), std::string::npos) << line << list.out;
}

}  // namespace
