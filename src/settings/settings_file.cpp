#include "settings/settings_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

#include "io/text/file_io.h"
#include "io/text/text_out.h"
#include "settings/setting_ranges.h"

namespace {

const char* const kWindowHeads[kWindowCount] = {"<<ウィンドウA>>", "<<ウィンドウB>>", "<<ウィンドウC>>",
                                                "<<ウィンドウD>>"};

// A path is written on a line of its own; a line end inside it would shift
// every later value, so the path is cut there.
std::string_view singleLine(const std::string& path)
{
    const size_t end = path.find_first_of("\r\n");
    return std::string_view(path).substr(0, end == std::string::npos ? path.size() : end);
}

void colourLine(TextOut& out, const char* label, uint32_t colour)
{
    out.str(label).ch(' ').integer(colourRed(colour)).ch(' ').integer(colourGreen(colour)).ch(' ');
    out.integer(colourBlue(colour)).ch('\n');
}

void intLine(TextOut& out, const char* label, int value)
{
    out.str(label).ch(' ').integer(value).ch('\n');
}

void floatLine(TextOut& out, const char* label, float value)
{
    out.str(label).ch(' ').fixed(value, 3).ch('\n');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads the file the way it was written: words and numbers separated by any
// white space, and path lines bound to the line after the previous read.
class PositionalReader {
public:
    explicit PositionalReader(std::string_view text) : text_(text) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    void word() { token("a label"); }

    void integer(int& value)
    {
        word();
        integerOnly(value);
    }

    void floating(float& value)
    {
        word();
        if (failed())
            return;
        std::string_view t = token("a number");
        if (failed())
            return;
        std::string_view digits = t;
        if (!digits.empty() && digits.front() == '+')
            digits.remove_prefix(1);
        // Only plain decimal numbers: "nan" and "inf" are words here.
        if (digits.empty() || digits.find_first_not_of("+-.0123456789eE") != std::string_view::npos) {
            notANumber(t);
            return;
        }
        float v = 0;
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || !std::isfinite(v)) {
            notANumber(t);
            return;
        }
        value = v;
    }

    void colour(uint32_t& value)
    {
        word();
        int r = 0, g = 0, b = 0;
        integerOnly(r);
        integerOnly(g);
        integerOnly(b);
        if (!failed())
            value = packColour(r, g, b);
    }

    // Drops the rest of the current line with its line end, then takes the
    // next line up to (not including) its line end.
    void pathLine(std::string& value)
    {
        if (failed())
            return;
        const size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) {
            endsEarly("a path");
            return;
        }
        pos_ = end + 1;
        ++line_;
        size_t stop = text_.find('\n', pos_);
        if (stop == std::string_view::npos)
            stop = text_.size();
        value.assign(text_.substr(pos_, stop - pos_));
        pos_ = stop;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    std::string error_;

    std::string_view token(const char* what)
    {
        if (failed())
            return {};
        while (pos_ < text_.size() && isBlank(text_[pos_])) {
            if (text_[pos_] == '\n')
                ++line_;
            ++pos_;
        }
        if (pos_ >= text_.size()) {
            endsEarly(what);
            return {};
        }
        const size_t start = pos_;
        while (pos_ < text_.size() && !isBlank(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    void integerOnly(int& value)
    {
        std::string_view t = token("a number");
        if (failed())
            return;
        std::string_view digits = t;
        if (!digits.empty() && digits.front() == '+')
            digits.remove_prefix(1);
        int v = 0;
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (r.ec == std::errc::result_out_of_range) {
            error_ = "line " + std::to_string(line_) + ": the number \"" + std::string(t) + "\" is too large";
            return;
        }
        if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) {
            notANumber(t);
            return;
        }
        value = v;
    }

    void endsEarly(const char* what)
    {
        error_ = "the file ends early (line " + std::to_string(line_) + ", " + what + " expected)";
    }

    void notANumber(std::string_view t)
    {
        error_ = "line " + std::to_string(line_) + ": \"" + std::string(t) + "\" stands where a number belongs";
    }
};

// The counts below drive drawing and lathe loops; the dialogs keep them in
// these ranges, and a hand-edited file must not make the program hang.
void clampCount(int& value, const IntRange& range, const std::string& field, std::string& notes)
{
    if (range.contains(value))
        return;
    const int fixed = range.clamp(value);
    if (!notes.empty())
        notes += "; ";
    notes += field + " " + std::to_string(value) + " is outside " + std::to_string(range.min) + "-" +
             std::to_string(range.max) + ", " + std::to_string(fixed) + " is used";
    value = fixed;
}

void clampCounts(AppSettings& s, std::string& notes)
{
    for (int i = 0; i < kWindowCount; ++i) {
        const std::string window = std::string(" of window ") + char('A' + i);
        clampCount(s.curveSmoothness[i], settingRanges::curveSmoothness, "curve smoothness" + window, notes);
        clampCount(s.surfaceSmoothness[i], settingRanges::surfaceSmoothness, "surface smoothness" + window, notes);
        clampCount(s.gridCount[i], settingRanges::gridCount, "grid count" + window, notes);
    }
    clampCount(s.latheSegments, settingRanges::latheSegments, "lathe segments", notes);
}

}  // namespace

std::string settingsFilePath(const std::string& programFolder)
{
    return programFolder + "/quon.ini";
}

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
    return std::move(out.text);
}

bool parseSettingsText(std::string_view utf8Text, AppSettings& settings, std::string& message)
{
    AppSettings s = settings;  // fields the file does not carry stay as they are
    PositionalReader in(utf8Text);

    in.word();  // the warning line
    in.word();  // colour section head
    in.colour(s.bg_color);
    in.colour(s.unselect_obj_color);
    in.colour(s.select_obj_color);
    in.colour(s.unselect_vertex_color);
    in.colour(s.select_vertex_color);
    in.colour(s.invisible_color);
    in.colour(s.grid_color);
    in.colour(s.material_axis_color);

    in.word();  // path section head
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

    if (in.failed()) {
        message = in.error();
        return false;
    }
    message.clear();
    clampCounts(s, message);
    settings = s;
    return true;
}

std::string LoadSettingsFile(const std::string& programFolder, AppSettings& settings)
{
    const std::string path = settingsFilePath(programFolder);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT)
        return SaveSettingsFile(programFolder, settings);

    std::string text, error;
    if (!readTextFile(path, text, error))
        return error + ". The settings in force are kept.";
    std::string message;
    if (!parseSettingsText(text, settings, message))
        return "The settings file \"" + path + "\" could not be read: " + message +
               ". The settings in force are kept.";
    if (!message.empty())
        return "The settings file \"" + path + "\": " + message + ".";
    return {};
}

std::string SaveSettingsFile(const std::string& programFolder, const AppSettings& settings)
{
    std::string error;
    if (!writeTextFileAtomic(settingsFilePath(programFolder), formatSettingsText(settings), error))
        return "The settings could not be saved. " + error + ".";
    return {};
}
