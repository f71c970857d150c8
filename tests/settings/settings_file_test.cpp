/*
 * Checks the settings text from formatting through parsing, and the file operations around it:
 * first start, load, save and the save at exit. Values are found by their place in the text, so
 * most cases take a complete text, alter or cut one spot, and look at which fields still arrive. A
 * value out of range is adjusted with a note and reading succeeds, while an unreadable value or an
 * early end keeps the field's previous value and is reported. The exit cases pass the state filled
 * by loading on to saving, which decides whether the old file is replaced, kept as a backup or
 * left alone.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include <filesystem>
#include <functional>

#include "files/shift_jis.h"
#include "support/file_size_limit.h"
#include "support/test_paths.h"

namespace {

// The exact text expected for default settings, held as UTF-8 and converted to Shift-JIS before it
// is compared with the file. Other tests search it for whole label and value pairs and depend on
// its line order, so a change of layout here also moves the line numbers they use.
const char* const kDefaultText =
    "＊このファイルを変更しないでください\n"
    "\n"
    "[カラー設定]\n"
    "bg_color 227 227 203\n"
    "unselect_obj_color 196 163 133\n"
    "select_obj_color 46 97 106\n"
    "unselect_vertex_color 255 0 0\n"
    "select_vertex_color 0 255 0\n"
    "invisible_color 150 140 100\n"
    "grid_color 177 177 126\n"
    "material_axis_color 0 255 255\n"
    "\n"
    "[パス設定]\n"
    "/usr/bin/povray\n"
    "/usr/bin/megapov\n"
    "標準レンダラー 1\n"
    "MegaPovのバージョン 0.400\n"
    "/usr/bin/rendrib\n"
    "\n"
    "[マウス設定]\n"
    "左 302\n"
    "右 0\n"
    "中央 2\n"
    "左右同時 3\n"
    "\n"
    "[描画設定]\n"
    "<<ウィンドウA>>\n頂点を描画 1\nカーブを描画 1\n面を描画 0\nライト 0\n"
    "曲線の滑らかさ 4\n曲面の滑らかさ 4\nグリッド_数 10\nグリッド_間隔 1.000\n"
    "<<ウィンドウB>>\n頂点を描画 1\nカーブを描画 1\n面を描画 0\nライト 0\n"
    "曲線の滑らかさ 4\n曲面の滑らかさ 4\nグリッド_数 10\nグリッド_間隔 1.000\n"
    "<<ウィンドウC>>\n頂点を描画 1\nカーブを描画 1\n面を描画 0\nライト 0\n"
    "曲線の滑らかさ 4\n曲面の滑らかさ 4\nグリッド_数 10\nグリッド_間隔 1.000\n"
    "<<ウィンドウD>>\n頂点を描画 1\nカーブを描画 1\n面を描画 0\nライト 0\n"
    "曲線の滑らかさ 4\n曲面の滑らかさ 4\nグリッド_数 10\nグリッド_間隔 1.000\n"
    "\n"
    "[その他の設定]\n"
    "回転体 8\n"
    "頂点の大きさ 4.000\n"
    "カメラの回転スピード 5.000\n"
    "頂点の選択オプション 2\n"
    "\n";

// Settings that differ from the defaults in every field the file carries.
AppSettings changedSettings()
{
    AppSettings s;
    // The colour components run from 1 to 24 without a repeat, so two swapped fields or channels
    // cannot go unnoticed.
    s.bg_color = packColour(1, 2, 3);
    s.unselect_obj_color = packColour(4, 5, 6);
    s.select_obj_color = packColour(7, 8, 9);
    s.unselect_vertex_color = packColour(10, 11, 12);
    s.select_vertex_color = packColour(13, 14, 15);
    s.invisible_color = packColour(16, 17, 18);
    s.grid_color = packColour(19, 20, 21);
    s.material_axis_color = packColour(22, 23, 24);
    s.povRayPath = "/opt/Program Files/POV-Ray for Linux v3.7/bin/povray";
    s.megaPovPath = "/opt/mega pov/megapov";
    s.defaultRenderer = 0;
    s.megaPovVersion = 1.25f;
    // An empty path is written as a blank line, so this also checks that such a line is not
    // skipped when the text is read back.
    s.bmrtPath = "";
    s.leftMode = 300;
    s.rightMode = -1;
    s.middleMode = 5;
    s.bothMode = 7;
    // The smoothness, grid count and spacing differ from window to window, such as grid counts 20,
    // 21, 22, so values read into the wrong window show up.
    for (int i = 0; i < kWindowCount; ++i) {
        s.showVertices[i] = i % 2;
        s.showCurves[i] = (i + 1) % 2;
        s.showSurfaces[i] = 1;
        s.previewLight[i] = i == 2;
        s.curveSmoothness[i] = 5 + i;
        s.surfaceSmoothness[i] = 10 + i;
        s.gridCount[i] = 20 + i;
        s.gridSpacing[i] = 0.5f + float(i);
    }
    s.latheSegments = 12;
    s.vertexSize = 6.5f;
    s.cameraRotationSpeed = 2.25f;
    s.vertexSelectOption = 0;
    return s;
}

void expectSameSettings(const AppSettings& a, const AppSettings& b)
{
    // Comparing the formatted texts covers the fields the file carries, but only to the decimals
    // that are printed. The paths are compared again directly, because formatting cuts a path at a
    // line end and could hide a difference.
    EXPECT_EQ(formatSettingsText(a), formatSettingsText(b));
    EXPECT_EQ(a.povRayPath, b.povRayPath);
    EXPECT_EQ(a.megaPovPath, b.megaPovPath);
    EXPECT_EQ(a.bmrtPath, b.bmrtPath);
}

class SettingsFileTest : public ::testing::Test {
protected:
    // A new fixture object is built for each test, so each one starts in its own scratch folder
    // with no quon.ini in it.
    std::string folder = makeScratchDir("settings");
    std::string iniPath() const { return folder + "/quon.ini"; }
    // Takes UTF-8 and stores Shift-JIS; text that is already converted must go through
    // writeWholeFile instead, or it would be converted twice.
    void writeIni(const std::string& utf8) { writeWholeFile(iniPath(), utf8ToShiftJis(utf8)); }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(SettingsFileTest, FirstStartWritesTheDefaultsInShiftJis)
{
    AppSettings s;
    // A missing file is no error: loading writes the defaults and returns an empty message.
    EXPECT_EQ(LoadSettingsFile(folder, s), "");
    EXPECT_EQ(readWholeFile(iniPath()), utf8ToShiftJis(kDefaultText));
    expectSameSettings(s, AppSettings());
}

TEST_F(SettingsFileTest, EveryFieldRoundTrips)
{
    const AppSettings written = changedSettings();
    ASSERT_EQ(SaveSettingsFile(folder, written), "");
    AppSettings read;
    EXPECT_EQ(LoadSettingsFile(folder, read), "");
    expectSameSettings(read, written);
    EXPECT_EQ(read.povRayPath, "/opt/Program Files/POV-Ray for Linux v3.7/bin/povray");
    EXPECT_EQ(read.bmrtPath, "");
    EXPECT_EQ(read.rightMode, -1);
    EXPECT_FLOAT_EQ(read.megaPovVersion, 1.25f);
}

TEST_F(SettingsFileTest, EmptyPathIsAnEmptyLine)
{
    AppSettings s;
    s.bmrtPath = "";
    const std::string text = formatSettingsText(s);
    // Three line ends in a row: one closes the version line, one is the empty path itself, and one
    // is the blank line before the next section.
    EXPECT_NE(text.find("MegaPovのバージョン 0.400\n\n\n[マウス設定]"), std::string::npos);
}

TEST_F(SettingsFileTest, LabelsAreReadByPositionOnly)
{
    const AppSettings expected = changedSettings();
    std::string text = formatSettingsText(expected);
    // Every label, head and the warning becomes "x"; numbers and path lines stay.
    std::string relabelled;
    size_t lineStart = 0;
    int line = 0;
    while (lineStart < text.size()) {
        const size_t end = text.find('\n', lineStart);
        std::string l = text.substr(lineStart, end - lineStart);
        // Counted from 0, these are the three path lines, which are taken whole and have no label.
        // Replacing their start would change the value.
        const bool isPath = line == 13 || line == 14 || line == 17;
        if (!isPath && !l.empty()) {
            // No label contains a space, so everything from the first space on is the value:
            // "bg_color 1 2 3" becomes "x 1 2 3", and a heading becomes just "x".
            const size_t space = l.find(' ');
            l = "x" + (space == std::string::npos ? std::string() : l.substr(space));
        }
        relabelled += l + "\n";
        lineStart = end + 1;
        ++line;
    }
    ASSERT_NE(relabelled, text);
    AppSettings read;
    std::string message;
    ASSERT_TRUE(parseSettingsText(relabelled, read, message)) << message;
    expectSameSettings(read, expected);
}

TEST_F(SettingsFileTest, NumbersMayBeLaidOutFreelyAndCrLfIsRead)
{
    std::string text = kDefaultText;
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        // A fatal assertion inside a lambda leaves only the lambda; the test itself goes on.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // The three numbers are separated from their label by line ends and from each other by a tab
    // and spaces, so numbers are read across white space and not line by line.
    replace("bg_color 227 227 203\n", "bg_color\n\n  1\t2   3\n");
    replace("左 302\n", "左    301   \n");
    std::string crlf;
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    writeIni(crlf);
    AppSettings s;
    EXPECT_EQ(LoadSettingsFile(folder, s), "");
    EXPECT_EQ(s.bg_color, packColour(1, 2, 3));
    EXPECT_EQ(s.leftMode, 301);
    // Paths are read as whole lines, so the CR of a CR LF pair would end up in the path if it were
    // not removed.
    EXPECT_EQ(s.povRayPath, "/usr/bin/povray");  // no stray CR
    EXPECT_EQ(s.bmrtPath, "/usr/bin/rendrib");
}

TEST_F(SettingsFileTest, ValuesThatWouldBreakDrawingAreBroughtIntoRangeWithANote)
{
    struct Case {
        const char* from;
        const char* to;
        const char* note;
    } cases[] = {
        {"bg_color 227 227 203", "bg_color 256 511 -1", "bg_color red 256 is outside 0-255"},
        {"グリッド_数 10", "グリッド_数 2000000000", "grid count of window A"},
        {"回転体 8", "回転体 0", "lathe segments 0"},
        {"グリッド_間隔 1.000", "グリッド_間隔 -2.5", "grid spacing of window A -2.5"},
        {"グリッド_間隔 1.000", "グリッド_間隔 0", "grid spacing of window A 0"},
        {"頂点の大きさ 4.000", "頂点の大きさ 0.2", "vertex size 0.2 is outside 1-10"},
        {"頂点の大きさ 4.000", "頂点の大きさ 55", "vertex size 55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = kDefaultText;
        // Replaces the first match only, so the grid rows alter window A and leave the other
        // windows at their defaults.
        text.replace(text.find(c.from), std::strlen(c.from), c.to);
        AppSettings s;
        std::string message;
        // Out of range is not a fault: parsing still returns true, and the message carries the
        // note.
        EXPECT_TRUE(parseSettingsText(text, s, message));
        EXPECT_NE(message.find(c.note), std::string::npos) << message;
    }
    std::string text = kDefaultText;
    text.replace(text.find("bg_color 227 227 203"), 20, "bg_color 256 511 -1");
    // Japanese labels take several bytes per character in UTF-8, so the length to replace comes
    // from strlen and not from counting characters.
    text.replace(text.find("グリッド_数 10"), std::strlen("グリッド_数 10"), "グリッド_数 2000000000");
    text.replace(text.find("グリッド_間隔 1.000"), std::strlen("グリッド_間隔 1.000"), "グリッド_間隔 0");
    text.replace(text.find("回転体 8"), std::strlen("回転体 8"), "回転体 0");
    text.replace(text.find("頂点の大きさ 4.000"), std::strlen("頂点の大きさ 4.000"), "頂点の大きさ 55");
    text.replace(text.find("左 302"), std::strlen("左 302"), "左 -77");
    AppSettings s;
    std::string message;
    ASSERT_TRUE(parseSettingsText(text, s, message));
    // Each channel is clamped by itself: 256 and 511 become 255, and -1 becomes 0.
    EXPECT_EQ(s.bg_color, packColour(255, 255, 0));
    EXPECT_EQ(s.gridCount[0], 1000);
    // Window B keeps its 10, so the correction does not spread to its neighbours.
    EXPECT_EQ(s.gridCount[1], 10);
    EXPECT_FLOAT_EQ(s.gridSpacing[0], 0.001f);
    EXPECT_EQ(s.latheSegments, 3);
    EXPECT_FLOAT_EQ(s.vertexSize, 10.0f);
    EXPECT_EQ(s.leftMode, -77) << "mouse modes stay as read";
}

// Sentinels in the fields a cut or faulty file cannot give, to see which
// ones reading changed.
AppSettings sentinels()
{
    AppSettings s;
    s.bg_color = 7;
    s.povRayPath = "/kept";
    s.leftMode = 999;
    // The last window's count comes late in the file, so it shows whether reading got through the
    // window section.
    s.gridCount[3] = 999;
    s.vertexSelectOption = 999;
    return s;
}

TEST_F(SettingsFileTest, ACutFileGivesEveryValueBeforeTheCut)
{
    const AppSettings file = changedSettings();
    const std::string full = formatSettingsText(file);
    struct Case {
        const char* name;
        std::string text;
        bool colours, paths, mouse, windows;
    } cases[] = {
        {"empty", "", false, false, false, false},
        {"cut in the colours", full.substr(0, full.find("grid_color")), true, false, false, false},
        {"cut inside the path section", full.substr(0, full.find("[パス設定]") + 14), true, false, false, false},
        {"cut before the mouse section", full.substr(0, full.find("[マウス設定]")), true, true, false, false},
        {"cut before the last window's spacing", full.substr(0, full.rfind("グリッド_間隔")), true, true, true,
         true},
        {"cut before the last value", full.substr(0, full.rfind(" 0\n")), true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(c.text);
        AppSettings s = sentinels();
        const std::string message = LoadSettingsFile(folder, s);
        EXPECT_NE(message.find("ends early"), std::string::npos) << message;
        EXPECT_EQ(s.bg_color, c.colours ? file.bg_color : 7u);
        EXPECT_EQ(s.povRayPath, c.paths ? file.povRayPath : "/kept");
        EXPECT_EQ(s.leftMode, c.mouse ? file.leftMode : 999);
        EXPECT_EQ(s.gridCount[3], c.windows ? file.gridCount[3] : 999);
        // No cut leaves the last value in the text, so this field keeps its sentinel in each case.
        EXPECT_EQ(s.vertexSelectOption, 999);
        // An empty file is treated as cut short, not as missing, so the defaults are not written
        // over it.
        EXPECT_EQ(readWholeFile(iniPath()), utf8ToShiftJis(c.text)) << "reading leaves the file alone";
    }
}

TEST_F(SettingsFileTest, AFaultyValueCostsOnlyItsOwnField)
{
    const AppSettings file = changedSettings();
    const std::string full = formatSettingsText(file);
    // The flags tell which field must keep its earlier value. The replacements cover a word,
    // trailing characters, a number too large for an int, nan and a number too large for a float.
    // With "1 grey 3" the whole colour is kept, not a mix of old and new channels.
    struct Case {
        const char* from;
        const char* to;
        int line;
        bool leftKept, vertexSizeKept, bgKept;
    } cases[] = {
        {"左 300", "左 many", 21, true, false, false},
        {"左 300", "左 300x", 21, true, false, false},
        {"左 300", "左 99999999999", 21, true, false, false},
        {"頂点の大きさ 6.500", "頂点の大きさ nan", 66, false, true, false},
        {"頂点の大きさ 6.500", "頂点の大きさ 1e99", 66, false, true, false},
        {"bg_color 1 2 3", "bg_color 1 grey 3", 4, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = full;
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), std::strlen(c.from), c.to);
        AppSettings s = sentinels();
        // sentinels() leaves the vertex size at its default, so it gets a marker here that differs
        // from the file's 6.5.
        s.vertexSize = 9.0f;
        std::string message;
        EXPECT_FALSE(parseSettingsText(text, s, message));
        // The replacements add no line ends, so the line numbers, counted from 1, are those of the
        // full text.
        EXPECT_NE(message.find("line " + std::to_string(c.line)), std::string::npos) << message;
        EXPECT_EQ(s.leftMode, c.leftKept ? 999 : file.leftMode);
        EXPECT_EQ(s.vertexSize, c.vertexSizeKept ? 9.0f : file.vertexSize);
        EXPECT_EQ(s.bg_color, c.bgKept ? 7u : file.bg_color);
        // The values after the fault are read in their places.
        EXPECT_EQ(s.vertexSelectOption, file.vertexSelectOption);
        EXPECT_EQ(s.gridCount[3], file.gridCount[3]);
        EXPECT_EQ(s.bmrtPath, file.bmrtPath);
    }
    std::string text = full;
    text.replace(text.find("左 300"), std::strlen("左 300"), "左 many");
    AppSettings s;
    std::string message;
    parseSettingsText(text, s, message);
    EXPECT_NE(message.find("\"many\""), std::string::npos) << message;
}

// What the program does at exit with what it loaded.
class SettingsExitSaveTest : public SettingsFileTest {
protected:
    AppSettings settings;
    SettingsFileState state;
    std::string loadMessage;
    // Has to run before saveAtExit, which relies on the state filled in here.
    void load() { loadMessage = LoadSettingsFile(folder, settings, state); }
    std::string saveAtExit() { return SaveSettingsFileAtExit(folder, settings, state); }
    std::string faultyFile() const
    {
        std::string text = formatSettingsText(changedSettings());
        // Replaces the vertex select option, the last value in the text, so everything before it
        // still reads normally.
        text.replace(text.rfind(" 0\n"), 3, " zero\n");  // the last value is a word
        return utf8ToShiftJis(text);
    }
    bool backupExists() const { return std::filesystem::exists(iniPath() + ".bak"); }
};

TEST_F(SettingsExitSaveTest, AFileThatReadCleanlyIsReplaced)
{
    writeIni(formatSettingsText(changedSettings()));
    load();
    ASSERT_EQ(loadMessage, "");
    settings.latheSegments = 40;
    EXPECT_EQ(saveAtExit(), "");
    AppSettings read;
    EXPECT_EQ(LoadSettingsFile(folder, read), "");
    EXPECT_EQ(read.latheSegments, 40);
    EXPECT_FALSE(backupExists());
}

TEST_F(SettingsExitSaveTest, AFaultyFileStaysUntilASettingChangesAndIsThenKeptAsBak)
{
    const std::string old = faultyFile();
    // The text is Shift-JIS already, so it is written as it stands. Keeping the same bytes in old
    // lets the later checks compare file and backup exactly.
    writeWholeFile(iniPath(), old);
    load();
    EXPECT_NE(loadMessage.find("\"zero\""), std::string::npos) << loadMessage;
    EXPECT_NE(loadMessage.find("quon.ini.bak"), std::string::npos) << loadMessage;
    EXPECT_EQ(settings.povRayPath, changedSettings().povRayPath) << "the user's paths survive";
    EXPECT_EQ(settings.bg_color, changedSettings().bg_color);

    EXPECT_EQ(saveAtExit(), "");
    EXPECT_EQ(readWholeFile(iniPath()), old) << "nothing changed: nothing written";
    EXPECT_FALSE(backupExists());

    // The faulty value left this setting at its default of 2, so 1 is a real change and makes the
    // next save write.
    settings.vertexSelectOption = 1;
    EXPECT_EQ(saveAtExit(), "");
    EXPECT_EQ(readWholeFile(iniPath() + ".bak"), old);
    AppSettings read;
    EXPECT_EQ(LoadSettingsFile(folder, read), "");
    EXPECT_EQ(read.vertexSelectOption, 1);
    // The new file holds what was recovered from the faulty one together with the change, not bare
    // defaults.
    EXPECT_EQ(read.povRayPath, changedSettings().povRayPath);
}

// A quon.ini that cannot be read is reported at once (a FIFO must not make
// the start wait). What is no file is never replaced; a file too large to
// be settings is replaced after a change only with the old one kept as .bak.
TEST_F(SettingsExitSaveTest, AFileThatCouldNotBeReadIsNeverLost)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* message;
        bool keptAsBak;
    } cases[] = {
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "not a regular file",
         false},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "not a regular file", false},
        {"a huge file",
         [](const std::string& p) {
             writeWholeFile(p, formatSettingsText(AppSettings()));
             // Growing the file to 3 MiB keeps valid settings at its start, so its size is the
             // only reason to refuse it.
             std::filesystem::resize_file(p, 3u << 20);
         },
         "larger than 1 MiB", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left a folder or a FIFO under this name, and creating the
        // next one needs the name free.
        std::filesystem::remove_all(iniPath());
        c.make(iniPath());
        const auto before = std::filesystem::status(iniPath()).type();
        settings = AppSettings();
        load();
        EXPECT_NE(loadMessage.find(c.message), std::string::npos) << loadMessage;
        EXPECT_NE(loadMessage.find("left as it is"), std::string::npos) << loadMessage;
        EXPECT_EQ(settings.leftMode, AppSettings().leftMode);
        // Without a change the save at exit would have nothing to write, and the protection of the
        // old entry would not be tested.
        settings.leftMode = 1;
        const std::string message = saveAtExit();
        if (c.keptAsBak) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(std::filesystem::file_size(iniPath() + ".bak"), 3u << 20);
            EXPECT_NE(shiftJisToUtf8(readWholeFile(iniPath())).find("左 1\n"), std::string::npos);
            // Cleared so that a later row's check for no backup does not find this one.
            std::filesystem::remove(iniPath() + ".bak");
        } else {
            EXPECT_NE(message.find("could not be saved"), std::string::npos) << message;
            // The entry must still be the same kind as before: a save that renamed a new file over
            // the FIFO would turn it into a regular file.
            EXPECT_EQ(std::filesystem::status(iniPath()).type(), before);
            EXPECT_FALSE(backupExists());
        }
    }
}

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFile)
{
    writeIni(kDefaultText);
    std::string message;
    {
        // 100 bytes is far less than the settings text needs, so the write fails partway. The
        // limit object lives only inside these braces and is gone before the checks.
        FileSizeLimit limit(100);
        message = SaveSettingsFile(folder, changedSettings());
    }
    EXPECT_NE(message.find("could not be saved"), std::string::npos);
    EXPECT_EQ(readWholeFile(iniPath()), utf8ToShiftJis(kDefaultText));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file left";
}

TEST_F(SettingsFileTest, LineEndsInsideAPathCannotShiftTheFile)
{
    AppSettings s;
    // If the line end were written out, "123" would become a line of its own and push the later
    // values out of their places. The path is cut at the line end instead, and the renderer after
    // it still reads as 1.
    s.megaPovPath = "/usr/bin/megapov\n123";
    AppSettings read;
    std::string message;
    ASSERT_TRUE(parseSettingsText(formatSettingsText(s), read, message)) << message;
    EXPECT_EQ(read.megaPovPath, "/usr/bin/megapov");
    EXPECT_EQ(read.defaultRenderer, 1);
}

}  // namespace
