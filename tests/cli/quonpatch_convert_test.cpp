// Runs the built quonpatch-convert: import, summary, sPatch output, errors.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include "cli/convert_run.h"
#include "io/spatch/spatch_writer.h"
#include "support/cage_builder.h"
#include "support/test_paths.h"

using namespace convert_test;

namespace {

std::string fixturePath(const std::string& name)
{
    return testDataPath("io/spatch/fixtures/" + name);
}

TEST(QuonpatchConvert, InfoListsEachLayerObjectAndTheTotals)
{
    const ConvertRun run = convert({"--info", fixturePath("square.spt")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // After the name come the points, curves, knots and surfaces. Four two-knot curves round four
    // points give 4, 4, 8 and 1; the second layer has a fifth curve, so 5, 10 and 2. The last line
    // adds up each column, as in 4 + 5 = 9 curves.
    EXPECT_EQ(run.out,
              "square[Layer1]\t4\t4\t8\t1\n"
              "square[Layer2]\t4\t5\t10\t2\n"
              "total\t8\t9\t18\t3\n");
}

TEST(QuonpatchConvert, ReadsVersionOneShapes)
{
    // Without --version1 the same file is refused, which the bad-input test checks.
    const ConvertRun run = convert({"--version1", "--info", fixturePath("shape_v1.spt")});
    EXPECT_EQ(run.status, 0) << run.err;
    // One curve through three knots closes no loop, so the shape counts no surface.
    EXPECT_EQ(run.out, "shape_v1[Layer1]\t3\t1\t3\t0\ntotal\t3\t1\t3\t0\n");
}

TEST(QuonpatchConvert, WritesTheSceneAsSpatch)
{
    const std::string dir = makeScratchDir("convert-write");
    // Layers 0 and 1 come back as they were.
    ConvertRun run = convert({fixturePath("square.spt"), dir + "/square.spt"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // The comparison is byte for byte, so a change in number format, point order or layer
    // numbering shows up here.
    EXPECT_EQ(readWholeFile(dir + "/square.spt"), readWholeFile(fixturePath("square.spt")));

    // Layer 2 of the input becomes layer 1, the second object of the scene.
    run = convert({"--to", "spt", fixturePath("two_layers.spt"), dir + "/out.txt"});
    // --to is needed because the extension .txt names no output format.
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string out = readWholeFile(dir + "/out.txt");
    // The layer number stands on its own line under the point's coordinates, so the match ties the
    // new number to one known point.
    EXPECT_NE(out.find("\t-3.250000 4.000000 0.125000\n\t\t1\n"), std::string::npos) << out;
}

TEST(QuonpatchConvert, ShiftCenterMovesTheSceneToTheOrigin)
{
    const std::string dir = makeScratchDir("convert-shift");
    const ConvertRun run = convert({"--shift-center", fixturePath("square.spt"), dir + "/moved.spt"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The centre is (1.5, 0.5), so a point at x = 0, y = 0 moves to -1.5, -0.5. The match is on
    // text, so the minus sign of the zero z counts too.
    const std::string out = readWholeFile(dir + "/moved.spt");
    // x spans 0..3 and y 0..1 in the file.
    EXPECT_NE(out.find("num_points 8\n\t-1.500000 -0.500000 -0.000000\n"), std::string::npos) << out;
}

TEST(QuonpatchConvert, BadInputFailsWithOneLineAndWritesNothing)
{
    const std::string dir = makeScratchDir("convert-bad");
    const std::string broken = dir + "/broken.spt";
    writeWholeFile(broken, "sPatches\nversion 2\nvisibility FALSE\nselection FALSE\nnum_points 2000000000\n");
    const std::string target = dir + "/kept.spt";
    writeWholeFile(target, "old contents");

    ConvertRun run = convert({"--info", broken, target});
    expectOneLineError(run, broken + ": line 5: num_points 2000000000 is more than");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readWholeFile(target), "old contents");

    run = convert({broken, dir + "/new.spt"});
    expectOneLineError(run, "line 5");
    EXPECT_FALSE(exists(dir + "/new.spt"));

    run = convert({dir + "/missing.spt", dir + "/new.spt"});
    expectOneLineError(run, "missing.spt");
    EXPECT_FALSE(exists(dir + "/new.spt"));

    writeWholeFile(dir + "/scene.txt", "solid square\nendsolid\n");
    expectOneLineError(convert({"--info", dir + "/scene.txt"}), "neither a scene file nor an sPatch file");
    expectOneLineError(convert({"--info", fixturePath("shape_v1.spt")}), "version 1 where version 2 is expected");
}

// Inputs that are no plain sPatch file are refused before they are read
// whole: a FIFO or a device would block or never end, and a huge file of
// something else would be read into memory only to be refused.
TEST(QuonpatchConvert, InputsThatAreNoRegularFileOrHugeAreRefusedEarly)
{
    const std::string dir = makeScratchDir("convert-input");
    const std::string fifo = dir + "/fifo.spt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir + "/zero.spt";
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    // Sparse files: they take no room on the disk.
    const std::string zeros = dir + "/zeros.spt";
    writeWholeFile(zeros, "");
    ASSERT_EQ(::truncate(zeros.c_str(), off_t(3) << 30), 0);
    const std::string huge = dir + "/huge.spt";
    writeWholeFile(huge, "sPatches\nversion 2\n");
    ASSERT_EQ(::truncate(huge.c_str(), (off_t(4) << 30) + 1), 0);
    struct Case {
        std::string input;
        const char* message;
    } cases[] = {
        {fifo, "is not a regular file"},
        {zero, "is not a regular file"},
        {zeros, "line 1: \"????????????????????????...\" is not \"sPatches\": not an sPatch file"},
        {huge, "is larger than 4 GiB"},
    };
    ConvertPlace place;
    place.memoryLimit = kSanitizedBuild ? 0 : 1ull << 30;  // far less than the files
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const ConvertRun run = convert({"--info", c.input, dir + "/out.spt"}, place);
        expectOneLineError(run, c.message);
        EXPECT_FALSE(exists(dir + "/out.spt"));
    }
    removeTree(dir);
}

TEST(QuonpatchConvert, AnUnwritableTargetFailsAndLeavesNoFile)
{
    const std::string dir = makeScratchDir("convert-target");
    ConvertRun run = convert({fixturePath("square.spt"), dir + "/no/such/dir/out.spt"});
    expectOneLineError(run, "out.spt");
    EXPECT_FALSE(exists(dir + "/no"));

    const std::string folder = dir + "/folder.spt";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    run = convert({fixturePath("square.spt"), folder});
    expectOneLineError(run, "folder.spt");

    run = convert({fixturePath("square.spt"), dir + "/out.txt"});
    expectOneLineError(
        run, "unknown output extension (known: qps (.qps), spt (.spt), pov (.pov), megapov (--to only), rib");
    EXPECT_FALSE(exists(dir + "/out.txt"));
    expectOneLineError(convert({"--to", "bogus", fixturePath("square.spt"), dir + "/out.spt"}),
                       "unknown output format \"bogus\" (known: qps");
    EXPECT_FALSE(exists(dir + "/out.spt"));

    // A FIFO stays a FIFO.
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    expectOneLineError(convert({"--to", "pov", fixturePath("square.spt"), fifo}), "not a regular file");
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // A read-only file is not replaced: one line, and it keeps its bytes
    // and its mode.
    const std::string readOnly = dir + "/read-only.pov";
    writeWholeFile(readOnly, "old");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    expectOneLineError(convert({fixturePath("square.spt"), readOnly}),
                       "Cannot replace \"" + readOnly + "\": the file is read-only");
    EXPECT_EQ(readWholeFile(readOnly), "old");
    ASSERT_EQ(::stat(readOnly.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);

    // An empty output name is not "no output".
    expectOneLineError(convert({fixturePath("square.spt"), ""}), "empty");
    removeTree(dir);
}

// Over the file size limit the write fails like a full disk: exit 1, one
// line, no file and no temporary file, instead of death by SIGXFSZ.
TEST(QuonpatchConvert, TheFileSizeLimitFailsTheWriteWithOneLine)
{
    const std::string dir = makeScratchDir("convert-fsize");
    CSpatchObj grid;
    cage::buildGrid(grid, 12, 12, 0, 0, 0, 1);
    const std::string input = dir + "/grid.spt";
    std::string error;
    // The input is written before the limit is lowered, because the limit binds this process as
    // well.
    ASSERT_TRUE(writeSpatchFile(input, {&grid}, error)) << error;
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // Only the soft limit changes. The hard limit stays as it was, so the old value can be
    // restored afterwards without privileges.
    limited.rlim_cur = 8192;
    ::setrlimit(RLIMIT_FSIZE, &limited);  // the converter inherits it
    const ConvertRun run = convert({input, dir + "/out.pov"});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // This is the system's text for EFBIG, which a write can report only if SIGXFSZ has not ended
    // the process first.
    expectOneLineError(run, "File too large");
    EXPECT_FALSE(exists(dir + "/out.pov"));
    // A temporary file left beside the target would show up as a hidden entry.
    EXPECT_EQ(hiddenEntryCount(dir), 0);
    removeTree(dir);
}

// 40 points, each joined to every other by a two-knot curve.
std::string writeDenseCage(const std::string& dir)
{
    CSpatchObj cage;
    cage::joinEveryPoint(cage, 40);
    const std::string path = dir + "/dense.spt";
    std::string error;
    // EXPECT and not ASSERT, since the fatal macros return without a value and do not compile in a
    // function that returns a string.
    EXPECT_TRUE(writeSpatchFile(path, {&cage}, error)) << error;
    return path;
}

TEST(QuonpatchConvert, MaxSearchStopsADenseCageWithOneLine)
{
    const std::string dir = makeScratchDir("convert-dense");
    const std::string dense = writeDenseCage(dir);
    // The limit lies below the 9880 triangles that the full search finds.
    expectOneLineError(convert({"--max-search", "5000", dense, dir + "/out.pov"}),
                       "the surface search examined more than 5000 candidate loops");
    EXPECT_FALSE(exists(dir + "/out.pov"));
    // By default the whole search runs: all 9880 triangles of the cage.
    const ConvertRun info = convert({"--info", dense});
    EXPECT_EQ(info.status, 0) << info.err;
    // 40 points give 40 * 39 / 2 = 780 curves, two knots on each make 1560, and 40 * 39 * 38 / 6 =
    // 9880 triples of points each form a triangle.
    EXPECT_NE(info.out.find("total\t40\t780\t1560\t9880\n"), std::string::npos) << info.out;
    expectOneLineError(convert({"--max-search", "-3", dense}), "--max-search \"-3\": expected a whole number");
    removeTree(dir);
}

TEST(QuonpatchConvert, RefusesABadCommandLine)
{
    expectOneLineError(convert({}), "no INPUT file");
    expectOneLineError(convert({"--bogus", fixturePath("square.spt")}), "unknown option \"--bogus\"");
    // The error is about the number of names, not about files that cannot be opened.
    expectOneLineError(convert({"a.spt", "b.spt", "c.spt"}), "too many files");
    // An empty value after the equals sign and a missing value at the end of the line are separate
    // errors with separate texts.
    expectOneLineError(convert({"--to=", fixturePath("square.spt"), "out.pov"}), "--to needs a format name");
    expectOneLineError(convert({fixturePath("square.spt"), "out.pov", "--to"}), "--to needs a value");
    const ConvertRun help = convert({"--help"});
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 can match only at the start, so this checks the beginning of the help
    // text.
    EXPECT_EQ(help.out.rfind("Usage: quonpatch-convert", 0), 0u);
}

}  // namespace

// The shape library's files have no extension: they are known by their
// first word, and read in the version their header names.
TEST(QuonpatchConvert, FilesWithoutExtensionAreKnownByTheirFirstWord)
{
    const std::string dir = makeScratchDir("convert-first-word");
    struct Case {
        const char* what;
        std::string path;
    };
    writeWholeFile(dir + "/square", readWholeFile(fixturePath("square.spt")));
    const Case cases[] = {
        {"a version-2 file", dir + "/square"},
        {"a clip shape (version 1)", std::string(QUON_DATA_DIR) + "/Clip Shapes/cube"},
    };
    for (const Case& c : cases) {
        const ConvertRun run = convert({"--info", c.path});
        EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
        EXPECT_NE(run.out.find("total\t"), std::string::npos) << c.what;
    }
}
