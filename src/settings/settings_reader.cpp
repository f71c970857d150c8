/*
 * Walks once through the settings text, handing out blank-separated words, numbers and whole path
 * lines. token and pathLine move the shared position and line count; the number readers build on
 * token. A bad value adds a fault and leaves the caller's field alone, but its word is still
 * consumed, so later values keep their places. Once the text runs out, ended_ stays set and
 * further reads do nothing.
 */
#include "settings/settings_reader.h"

#include <charconv>
#include <cmath>

#include "geometry/packed_colour.h"
#include "settings/setting_clamp.h"

namespace {

bool isBlank(char c)
{
    // These are all ASCII, so no byte of a multi-byte UTF-8 character matches and the Japanese
    // labels stay whole.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

void SettingsReader::fault(const std::string& what)
{
    faults_.push_back(what);
}

void SettingsReader::notANumber(std::string_view t)
{
    // token leaves the line end after a word unread, so line_ is still the line the word stands
    // on.
    fault("line " + std::to_string(line_) + ": \"" + std::string(t) + "\" stands where a number belongs");
}

std::string_view SettingsReader::token(const char* what)
{
    if (ended_)
        return {};
    while (pos_ < text_.size() && isBlank(text_[pos_])) {
        if (text_[pos_] == '\n')
            ++line_;
        ++pos_;
    }
    if (pos_ >= text_.size()) {
        // Setting the flag here limits an early end to one fault, however many values are still to
        // come.
        ended_ = true;
        fault("the file ends early (line " + std::to_string(line_) + ", " + what + " expected)");
        return {};
    }
    const size_t start = pos_;
    while (pos_ < text_.size() && !isBlank(text_[pos_]))
        ++pos_;
    return text_.substr(start, pos_ - start);
}

bool SettingsReader::integerOnly(int& value)
{
    const std::string_view t = token("a number");
    if (ended_)
        return false;
    // from_chars accepts a minus sign but no plus, so "+5" has to lose its sign first.
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int v = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // An overflowing number must also reach the end of the word: "99999999999" is too large, while
    // "99999999999x" is not a number.
    if (r.ec == std::errc::result_out_of_range && r.ptr == digits.data() + digits.size()) {
        fault("line " + std::to_string(line_) + ": the number \"" + std::string(t) + "\" is too large");
        return false;
    }
    // The end check rejects words that merely begin with digits, such as "12abc" or "3.5".
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) {
        notANumber(t);
        return false;
    }
    value = v;
    return true;
}

void SettingsReader::integer(int& value)
{
    word();
    integerOnly(value);
}

void SettingsReader::floating(float& value)
{
    word();
    const std::string_view t = token("a number");
    if (ended_)
        return;
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    // Only plain decimal numbers: "nan" and "inf" are words here.
    float v = 0;
    // from_chars would take "nan" and "inf", so the allowed characters are tested separately.
    const bool plain = !digits.empty() && digits.find_first_not_of("+-.0123456789eE") == std::string_view::npos;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (!plain || r.ec != std::errc() || r.ptr != digits.data() + digits.size() || !std::isfinite(v)) {
        notANumber(t);
        return;
    }
    value = v;
}

void SettingsReader::colour(uint32_t& value, const char* field)
{
    word();
    static const char* const kComponents[] = {"red", "green", "blue"};
    int rgb[3] = {0, 0, 0};
    bool read = true;
    for (int i = 0; i < 3; ++i) {
        // integerOnly stands before && so that it runs even after a failure. In "227 x 203" the
        // 203 is still consumed, and the old colour stays whole.
        read = integerOnly(rgb[i]) && read;
        const std::string name = std::string(field) + " " + kComponents[i];
        if (read)
            clampSetting(rgb[i], settingRanges::colourComponent, name, notes_);
    }
    if (read)
        value = packColour(rgb[0], rgb[1], rgb[2]);
}

void SettingsReader::pathLine(std::string& value)
{
    if (ended_)
        return;
    // Whatever is left of the current line is skipped, up to its line end.
    const size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) {
        ended_ = true;
        fault("the file ends early (line " + std::to_string(line_) + ", a path expected)");
        return;
    }
    pos_ = end + 1;
    ++line_;
    size_t stop = text_.find('\n', pos_);
    if (stop == std::string_view::npos)
        stop = text_.size();
    value.assign(text_.substr(pos_, stop - pos_));
    // Stopping on the line end, not after it, lets a second pathLine directly after this one find
    // its own line.
    pos_ = stop;
}
