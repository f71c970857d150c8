/*
 * Turns AppSettings into the text of quon.ini and back, and decides when that file may be
 * replaced. Formatting and parsing are two halves of one contract: the reader goes by position, so
 * both must name the values in the same order. Loading formats the settings again once they are
 * parsed and brought into range, and keeps that text in SettingsFileState together with whether
 * the read was faultless. The save at exit needs that state to choose between replacing the file,
 * leaving it alone, and copying it to a backup first.
 */
#include "settings/settings_file.h"

#include <cerrno>
#include <sys/stat.h>

#include "files/file_io.h"
#include "files/text_out.h"
#include "settings/setting_clamp.h"
#include "settings/settings_reader.h"

namespace {

// The file the program writes is about 1 KiB.
constexpr uint64_t kMaxSettingsFileBytes = uint64_t(1) << 20;

// Indexed by window. Each head must stay free of white space, because the reader skips it as a
// single word.
const char* const kWindowHeads[kWindowCount] = {"<<ウィンドウA>>", "<<ウィンドウB>>", "<<ウィンドウC>>",
                                                "<<ウィンドウD>>"};

// A path is written on a line of its own; a line end inside it would shift
// every later value, so the path is cut there.
std::string_view singleLine(const std::string& path)
{
    // "a\nb" is written as "a", and a path that starts with a line end becomes an empty line. The
    // result is a view into `path`, so it must be used while that string lives.
    const size_t end = path.find_first_of("\r\n");
    return std::string_view(path).substr(0, end == std::string::npos ? path.size() : end);
}

// The label has to be one word without spaces, since the reader skips one word before it takes the
// three components; the same holds for the two helpers below.
void colourLine(TextOut& out, const char* label, uint32_t colour)
{
    out.str(label).ch(' ').integer(colourRed(colour)).ch(' ').integer(colourGreen(colour)).ch(' ');
    out.integer(colourBlue(colour)).ch('\n');
}

void intLine(TextOut& out, const char* label, int value)
{
    out.str(label).ch(' ').integer(value).ch('\n');
}

// Three decimals are all that survives a save, so a smaller difference is lost and does not count
// as a change at exit either. The least grid spacing, 0.001, still fits.
void floatLine(TextOut& out, const char* label, float value)
{
    out.str(label).ch(' ').fixed(value, 3).ch('\n');
}

// Values that drive drawing and lathe loops, brought into the ranges the
// dialogs keep them in: a hand-edited file must not make the program hang
// or draw nothing. Mouse modes stay as read.
void clampRanges(AppSettings& s, std::vector<std::string>& notes)
{
    for (int i = 0; i < kWindowCount; ++i) {
        // Index 2 gives " of window C", so a note names the window as its head in the file does.
        const std::string window = std::string(" of window ") + char('A' + i);
        clampSetting(s.curveSmoothness[i], settingRanges::curveSmoothness, "curve smoothness" + window, notes);
        clampSetting(s.surfaceSmoothness[i], settingRanges::surfaceSmoothness, "surface smoothness" + window,
                     notes);
        clampSetting(s.gridCount[i], settingRanges::gridCount, "grid count" + window, notes);
        clampSetting(s.gridSpacing[i], settingRanges::gridSpacing, "grid spacing" + window, notes);
    }
    clampSetting(s.latheSegments, settingRanges::latheSegments, "lathe segments", notes);
    clampSetting(s.vertexSize, settingRanges::vertexSize, "vertex size", notes);
}

// "a; b; c and 4 more": a long list of faults stays readable in a box.
std::string joinNotes(const std::vector<std::string>& notes)
{
    // With six notes the first four are joined and " and 2 more" follows; with exactly four there
    // is no tail. No notes give an empty text, which loading takes as nothing to report.
    constexpr size_t kShown = 4;
    std::string text;
    for (size_t i = 0; i < notes.size() && i < kShown; ++i)
        text += (i ? "; " : "") + notes[i];
    if (notes.size() > kShown)
        text += " and " + std::to_string(notes.size() - kShown) + " more";
    return text;
}

}  // namespace

std::string settingsFilePath(const std::string& programFolder)
{
    return programFolder + "/quon.ini";
}

// The order of the lines is the file format. A value added, moved or removed here needs the same
// step at the same place in parseSettingsText, or every later value lands in the wrong field.
std::string formatSettingsText(const AppSettings& s)
{
    TextOut out;
    out.str("＊このファイルを変更しないでください\n\n");
    out.str("[カラー設定]\n");
    colourLine(out, "bg_color", s.bg_color);
    colourLine(out, "unselect_obj_color", s.unselect_obj_color);
    colourLine(out, "select_obj_color", s.select_obj_color);
    colourLine(out, "unselect_vertex_color", s.unselect_vertex_color);
    colourLine(out, "select_vertex_color", s.select_vertex_color);
    colourLine(out, "invisible_color", s.invisible_color);
    colourLine(out, "grid_color", s.grid_color);
    colourLine(out, "material_axis_color", s.material_axis_color);
    out.str("\n[パス設定]\n");
    // Paths carry no label because the reader takes the whole line, which lets a path contain
    // spaces. An empty path still writes its line and so keeps its place.
    out.str(singleLine(s.povRayPath)).ch('\n');
    out.str(singleLine(s.megaPovPath)).ch('\n');
    intLine(out, "標準レンダラー", s.defaultRenderer);
    floatLine(out, "MegaPovのバージョン", s.megaPovVersion);
    out.str(singleLine(s.bmrtPath)).ch('\n');
    out.str("\n[マウス設定]\n");
    intLine(out, "左", s.leftMode);
    intLine(out, "右", s.rightMode);
    intLine(out, "中央", s.middleMode);
    intLine(out, "左右同時", s.bothMode);
    out.str("\n[描画設定]\n");
    for (int i = 0; i < kWindowCount; ++i) {
        out.str(kWindowHeads[i]).ch('\n');
        intLine(out, "頂点を描画", s.showVertices[i]);
        intLine(out, "カーブを描画", s.showCurves[i]);
        intLine(out, "面を描画", s.showSurfaces[i]);
        intLine(out, "ライト", s.previewLight[i]);
        intLine(out, "曲線の滑らかさ", s.curveSmoothness[i]);
        intLine(out, "曲面の滑らかさ", s.surfaceSmoothness[i]);
        intLine(out, "グリッド_数", s.gridCount[i]);
        floatLine(out, "グリッド_間隔", s.gridSpacing[i]);
    }
    out.str("\n[その他の設定]\n");
    intLine(out, "回転体", s.latheSegments);
    floatLine(out, "頂点の大きさ", s.vertexSize);
    floatLine(out, "カメラの回転スピード", s.cameraRotationSpeed);
    intLine(out, "頂点の選択オプション", s.vertexSelectOption);
    out.str("\n");
    // A member of a local object is not moved out by a plain return, so the explicit move saves a
    // copy of the whole text.
    return std::move(out.text);
}

bool parseSettingsText(std::string_view utf8Text, AppSettings& settings, std::string& message)
{
    AppSettings& s = settings;  // fields the file does not carry (or cannot give) stay as they are
    SettingsReader in(utf8Text);

    in.word();  // the warning line
    in.word();  // colour section head
    in.colour(s.bg_color, "bg_color");
    in.colour(s.unselect_obj_color, "unselect_obj_color");
    in.colour(s.select_obj_color, "select_obj_color");
    in.colour(s.unselect_vertex_color, "unselect_vertex_color");
    in.colour(s.select_vertex_color, "select_vertex_color");
    in.colour(s.invisible_color, "invisible_color");
    in.colour(s.grid_color, "grid_color");
    in.colour(s.material_axis_color, "material_axis_color");

    in.word();  // path section head
    // The reader still stands on the line of the section head; pathLine drops the rest of it
    // before it takes the path. For the same reason bmrtPath can follow directly after the version
    // number.
    in.pathLine(s.povRayPath);
    in.pathLine(s.megaPovPath);
    in.integer(s.defaultRenderer);
    in.floating(s.megaPovVersion);
    in.pathLine(s.bmrtPath);

    in.word();  // mouse section head
    in.integer(s.leftMode);
    in.integer(s.rightMode);
    in.integer(s.middleMode);
    in.integer(s.bothMode);

    in.word();  // drawing section head
    for (int i = 0; i < kWindowCount; ++i) {
        in.word();  // window head
        in.integer(s.showVertices[i]);
        in.integer(s.showCurves[i]);
        in.integer(s.showSurfaces[i]);
        in.integer(s.previewLight[i]);
        in.integer(s.curveSmoothness[i]);
        in.integer(s.surfaceSmoothness[i]);
        in.integer(s.gridCount[i]);
        in.floating(s.gridSpacing[i]);
    }

    in.word();  // other settings head
    in.integer(s.latheSegments);
    in.floating(s.vertexSize);
    in.floating(s.cameraRotationSpeed);
    in.integer(s.vertexSelectOption);

    // Runs over the fields in memory, so a value that the file did not supply is checked too. Its
    // notes follow those the colours left.
    clampRanges(s, in.notes());
    // Faults go before notes, so that they come first among the few that joinNotes shows.
    std::vector<std::string> all = in.faults();
    all.insert(all.end(), in.notes().begin(), in.notes().end());
    message = joinNotes(all);
    // Only faults count here: a grid count of 0 raised to 1 gives true with a message, and the
    // caller has to look at both.
    return in.clean();
}

std::string LoadSettingsFile(const std::string& programFolder, AppSettings& settings)
{
    // The state is dropped, so a caller that wants SaveSettingsFileAtExit later needs the other
    // overload.
    SettingsFileState state;
    return LoadSettingsFile(programFolder, settings, state);
}

std::string LoadSettingsFile(const std::string& programFolder, AppSettings& settings, SettingsFileState& state)
{
    const std::string path = settingsFilePath(programFolder);
    state = SettingsFileState();
    struct stat st {};
    // Only a file that does not exist is created here. Any other failure of stat goes on to the
    // read below, so that an existing file is not overwritten with the values in memory.
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
        state.textAsLoaded = formatSettingsText(settings);
        return SaveSettingsFile(programFolder, settings);
    }

    std::string text, error, message;
    // Stays false through both early returns below; only a read without faults and without notes
    // sets it again.
    state.readCleanly = false;
    const bool read = readTextFile(path, text, error, kMaxSettingsFileBytes);
    // When the read fails, parsing is skipped and `settings` keeps its values.
    const bool clean = read && parseSettingsText(text, settings, message);
    // Taken after values were brought into range. If the file held grid count 0, this text holds
    // 1, so the mending alone does not look like a change by the user at exit.
    state.textAsLoaded = formatSettingsText(settings);
    if (!read)
        return error + ". The settings in force are kept, and the file is left as it is.";
    // A file that needed mending stays as the user wrote it, so that nothing
    // in it is lost to a guess of ours.
    const char* const kept =
        " The file is left as it is unless a setting is changed; the old file is then kept as quon.ini.bak.";
    if (!clean)
        return "The settings file \"" + path + "\" could not be read completely: " + message +
               ". Every other value was taken from it." + kept;
    state.readCleanly = message.empty();
    if (!message.empty())
        return "The settings file \"" + path + "\": " + message + "." + kept;
    return {};
}

std::string SaveSettingsFile(const std::string& programFolder, const AppSettings& settings)
{
    std::string error;
    if (!writeTextFileAtomic(settingsFilePath(programFolder), formatSettingsText(settings), error))
        return "The settings could not be saved. " + error + ".";
    return {};
}

std::string SaveSettingsFileAtExit(const std::string& programFolder, const AppSettings& settings,
                                   const SettingsFileState& state)
{
    // A clean file is rewritten even when no setting changed.
    if (state.readCleanly)
        return SaveSettingsFile(programFolder, settings);
    if (formatSettingsText(settings) == state.textAsLoaded)
        return {};  // nothing changed: the file stays as the user left it
    const std::string path = settingsFilePath(programFolder);
    std::string bytes, error;
    struct stat st {};
    // If the old file has gone meanwhile there is nothing to keep, and the save goes ahead.
    // Otherwise both the read and the backup must succeed before the old file may be replaced.
    if (::stat(path.c_str(), &st) == 0 &&
        !(readFileBytes(path, bytes, error) && writeFileAtomic(path + ".bak", bytes, error)))
        return "The settings could not be saved: the old file could not be kept as quon.ini.bak. " + error + ".";
    return SaveSettingsFile(programFolder, settings);
}
