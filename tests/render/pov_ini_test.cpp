/*
 * Checks the text that povIniText builds from a PovIniSettings record, including the order of its
 * lines. The whole-window and region tests compare the complete text, made of a head specific to
 * the test and a shared tail, while the pause test compares only the end. The last test reads the
 * defaults of a record that nobody has filled in.
 */
#include <gtest/gtest.h>

#include "render/pov_ini.h"

namespace {

// Leaves useRegion and pauseWhenDone at their defaults, so a test switches on just the option it
// is about.
PovIniSettings wholeWindow(int width, int height)
{
    PovIniSettings ini;
    ini.iniPath = "/tmp/quonpatch-0/quon_ini.ini";
    ini.inputFile = "/tmp/quonpatch-0/quon_pov.pov";
    ini.width = width;
    ini.height = height;
    return ini;
}

// Both full comparisons end with this block, so a changed, added or reordered line here must be
// matched in povIniText.
const char* const kSamplingAndLibraries =
    "Antialias=0\n"
    "Sampling_Method=2\n"
    "Antialias_Threshold=0.3\n"
    "Jitter=0\n"
    "Jitter_Amount=1.0\n"
    "Antialias_Depth=1\n"
    "Library_Path=\n"
    "Library_Path=\n"
    "Library_Path=\n"
    "Library_Path=\n"
    "Library_Path=\n";

TEST(PovIni, WholeWindowRender)
{
    // The first literal is wrapped in std::string because two plain character pointers cannot be
    // joined with +.
    EXPECT_EQ(povIniText(wholeWindow(400, 300)), std::string("Input_File_Name=/tmp/quonpatch-0/quon_pov.pov\n"
                                                             "Width=400\n"
                                                             "Height=300\n"
                                                             "Display=1\n"
                                                             "Output_to_File=0\n") +
                                                     kSamplingAndLibraries);
}

TEST(PovIni, RegionLinesComeAfterTheOutputSwitch)
{
    PovIniSettings ini = wholeWindow(320, 240);
    ini.useRegion = 1;
    // The four bounds all differ, so a swapped pair would show in the text, where both start lines
    // come before both end lines.
    ini.startColumn = 10;
    ini.endColumn = 200;
    ini.startRow = 20;
    ini.endRow = 100;
    EXPECT_EQ(povIniText(ini), std::string("Input_File_Name=/tmp/quonpatch-0/quon_pov.pov\n"
                                           "Width=320\n"
                                           "Height=240\n"
                                           "Display=1\n"
                                           "Output_to_File=0\n"
                                           "Start_Column=10\n"
                                           "Start_Row=20\n"
                                           "End_Column=200\n"
                                           "End_Row=100\n") +
                                   kSamplingAndLibraries);
}

TEST(PovIni, PauseWhenDoneIsTheLastLine)
{
    PovIniSettings ini = wholeWindow(400, 300);
    ini.pauseWhenDone = 1;
    const std::string text = povIniText(ini);
    const std::string tail = "Library_Path=\nPause_When_Done=on\n";
    // Must stop the test when the text is too short: the unsigned subtraction below would wrap
    // around and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(PovIni, RecordDefaults)
{
    const PovIniSettings ini;
    EXPECT_EQ(ini.width, 640);
    EXPECT_EQ(ini.height, 400);
    EXPECT_EQ(ini.useRegion, 0);
}

}  // namespace
