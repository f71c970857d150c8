// OUTPUT as standard output: "-" always, standard output's own name while
// it is a pipe. The text formats go straight through, byte for byte what a
// file gets (but for the time a COLLADA file is written); the binary ones
// are refused.
#include <gtest/gtest.h>

#include "cli/convert_run.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

using namespace convert_test;

namespace {

std::string squarePath()
{
    return testDataPath("io/spatch/fixtures/square.spt");
}

TEST(QuonpatchConvertStdout, TextFormatsGoStraightThroughAsTheyWouldToAFile)
{
    const fixtures::ScratchFolder dir("convert-stdout");
    ConvertPlace pipe;
    pipe.outputThroughPipe = true;
    for (const char* format : {"qps", "spt", "pov", "megapov", "rib", "lightflow", "obj", "mqo", "pyg", "dae"}) {
        SCOPED_TRACE(format);
        // The Lightflow script names its image after the file: "scene" is
        // also the name a script on standard output gives it.
        const std::string file = dir.path + "/scene." + format;
        const ConvertRun written = convert({"--to", format, squarePath(), file});
        ASSERT_EQ(written.status, 0) << written.err;
        const std::string expected = withoutWriteTimes(readWholeFile(file));
        ASSERT_FALSE(expected.empty());
        struct Case {
            const char* output;
            bool throughPipe;
        };
        for (const Case& c : {Case{"-", true}, Case{"/dev/stdout", true}, Case{"-", false}}) {
            SCOPED_TRACE(std::string(c.output) + (c.throughPipe ? " on a pipe" : " on a file"));
            const ConvertRun run =
                convert({"--to", format, squarePath(), c.output}, c.throughPipe ? pipe : ConvertPlace{});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            const std::string out = withoutWriteTimes(run.out);
            EXPECT_TRUE(out == expected) << out.size() << " bytes, not " << expected.size();
        }
    }
    EXPECT_EQ(hiddenEntryCount(dir.path), 0);
}

TEST(QuonpatchConvertStdout, WhatCannotGoToStandardOutputIsRefusedWithOneLine)
{
    ConvertPlace pipe;
    pipe.outputThroughPipe = true;
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--to", "glb", squarePath(), "-"}, "standard output takes only the text formats, not glb"},
        {{"--to", "3mf", squarePath(), "/dev/stdout"}, "standard output takes only the text formats, not 3mf"},
        {{squarePath(), "-"}, "standard output as OUTPUT needs --to FORMAT"},
        {{"--info", "--to", "pov", squarePath(), "-"}, "--info prints to standard output"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ConvertRun run = convert(c.args, pipe);
        expectOneLineError(run, c.message);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
