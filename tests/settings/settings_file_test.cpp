#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>


#include <cstring>

#include <filesystem>

#include "io/text/shift_jis.h"
#include "support/file_size_limit.h"
#include "support/test_paths.h"

namespace {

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
    s.bmrtPath = "";
    s.leftMode = 300;
    s.rightMode = -1;
    s.middleMode = 5;
    s.bothMode = 7;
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
    EXPECT_EQ(formatSettingsText(a), formatSettingsText(b));
    EXPECT_EQ(a.povRayPath, b.povRayPath);
    EXPECT_EQ(a.megaPovPath, b.megaPovPath);
    EXPECT_EQ(a.bmrtPath, b.bmrtPath);
}

class SettingsFileTest : public ::testing::Test {
protected:
    std::string folder = makeScratchDir("settings");
    std::string iniPath() const { return folder + "/quon.ini"; }
    void writeIni(const std::string& utf8) { writeWholeFile(iniPath(), utf8ToShiftJis(utf8)); }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(SettingsFileTest, FirstStartWritesTheDefaultsInShiftJis)
{
    AppSettings s;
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
        const bool isPath = line == 13 || line == 14 || line == 17;
        if (!isPath && !l.empty()) {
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
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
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
    EXPECT_EQ(s.povRayPath, "/usr/bin/povray");  // no stray CR
    EXPECT_EQ(s.bmrtPath, "/usr/bin/rendrib");
}

TEST_F(SettingsFileTest, ColourComponentsKeepTheirLowByte)
{
    std::string text = kDefaultText;
    text.replace(text.find("bg_color 227 227 203"), 20, "bg_color 256 511 -1");
    AppSettings s;
    std::string message;
    ASSERT_TRUE(parseSettingsText(text, s, message)) << message;
    EXPECT_EQ(s.bg_color, packColour(0, 255, 255));
}

TEST_F(SettingsFileTest, MalformedFilesKeepEverySettingAndSayWhere)
{
    const std::string full = formatSettingsText(changedSettings());
    struct Case {
        const char* name;
        std::string text;
        const char* messagePart;
    } cases[] = {
        {"empty", "", "ends early"},
        {"cut in the colours", full.substr(0, full.find("grid_color")), "ends early"},
        {"cut before the mouse section", full.substr(0, full.find("[マウス設定]")), "ends early"},
        {"cut before the last value", full.substr(0, full.rfind(" 0\n")), "ends early"},
        {"cut inside the path section", full.substr(0, full.find("[パス設定]") + 14), "ends early"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(c.text);
        AppSettings s;
        s.leftMode = 999;
        s.povRayPath = "/kept";
        const std::string message = LoadSettingsFile(folder, s);
        EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
        EXPECT_NE(message.find("kept"), std::string::npos) << message;
        EXPECT_EQ(s.leftMode, 999);
        EXPECT_EQ(s.povRayPath, "/kept");
        EXPECT_EQ(s.bg_color, AppSettings().bg_color);
        EXPECT_EQ(readWholeFile(iniPath()), utf8ToShiftJis(c.text)) << "the file is left alone";
    }
}

TEST_F(SettingsFileTest, AWordWhereANumberBelongsIsRefusedWithItsLine)
{
    const char* replacements[][2] = {
        {"左 302", "左 many"},
        {"左 302", "左 302x"},
        {"左 302", "左 99999999999"},
        {"頂点の大きさ 4.000", "頂点の大きさ nan"},
        {"頂点の大きさ 4.000", "頂点の大きさ 1e99"},
        {"bg_color 227 227 203", "bg_color 227 grey 203"},
    };
    for (const auto& r : replacements) {
        SCOPED_TRACE(r[1]);
        std::string text = kDefaultText;
        text.replace(text.find(r[0]), std::strlen(r[0]), r[1]);
        AppSettings s;
        s.bg_color = 7;
        s.leftMode = 5;
        s.vertexSize = 9.0f;
        std::string message;
        EXPECT_FALSE(parseSettingsText(text, s, message));
        EXPECT_NE(message.find("line "), std::string::npos) << message;
        EXPECT_EQ(s.bg_color, 7u);
        EXPECT_EQ(s.leftMode, 5);
        EXPECT_EQ(s.vertexSize, 9.0f);
    }
    std::string text = kDefaultText;
    text.replace(text.find("左 302"), std::strlen("左 302"), "左 many");
    AppSettings s;
    std::string message;
    parseSettingsText(text, s, message);
    EXPECT_NE(message.find("line 21"), std::string::npos) << message;
    EXPECT_NE(message.find("\"many\""), std::string::npos) << message;
}

TEST_F(SettingsFileTest, CountsThatWouldStallTheProgramAreBroughtIntoRange)
{
    std::string text = kDefaultText;
    text.replace(text.find("グリッド_数 10"), std::strlen("グリッド_数 10"), "グリッド_数 2000000000");
    text.replace(text.find("回転体 8"), std::strlen("回転体 8"), "回転体 0");
    AppSettings s;
    std::string message;
    ASSERT_TRUE(parseSettingsText(text, s, message));
    EXPECT_EQ(s.gridCount[0], 1000);
    EXPECT_EQ(s.gridCount[1], 10);
    EXPECT_EQ(s.latheSegments, 3);
    EXPECT_NE(message.find("grid count of window A"), std::string::npos) << message;
    EXPECT_NE(message.find("lathe segments"), std::string::npos) << message;
}

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFile)
{
    writeIni(kDefaultText);
    std::string message;
    {
        FileSizeLimit limit(100);
        message = SaveSettingsFile(folder, changedSettings());
    }
    EXPECT_NE(message.find("could not be saved"), std::string::npos);
    EXPECT_EQ(readWholeFile(iniPath()), utf8ToShiftJis(kDefaultText));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file left";
}

TEST_F(SettingsFileTest, AnUnreadableFileIsReportedAndNotReplaced)
{
    std::filesystem::create_directory(iniPath());  // exists, but is no file
    AppSettings s;
    s.leftMode = 1;
    const std::string message = LoadSettingsFile(folder, s);
    EXPECT_NE(message.find("kept"), std::string::npos) << message;
    EXPECT_EQ(s.leftMode, 1);
    EXPECT_TRUE(std::filesystem::is_directory(iniPath()));
}

TEST_F(SettingsFileTest, LineEndsInsideAPathCannotShiftTheFile)
{
    AppSettings s;
    s.megaPovPath = "/usr/bin/megapov\n123";
    AppSettings read;
    std::string message;
    ASSERT_TRUE(parseSettingsText(formatSettingsText(s), read, message)) << message;
    EXPECT_EQ(read.megaPovPath, "/usr/bin/megapov");
    EXPECT_EQ(read.defaultRenderer, 1);
}

}  // namespace
