/*
 * Brings a value into its range and records the change as a sentence for the user; a value already
 * in range leaves notes untouched.
 */
#include "settings/setting_clamp.h"

#include <cstdio>

namespace {

std::string number(float v)
{
    char text[32];
    // %g drops trailing zeros, so 1.0 reads "1" and 0.001 stays "0.001".
    std::snprintf(text, sizeof text, "%g", double(v));
    return text;
}

}  // namespace

void clampSetting(int& value, const IntRange& range, const std::string& field, std::vector<std::string>& notes)
{
    if (range.contains(value))
        return;
    const int fixed = range.clamp(value);
    // The note is built before value is overwritten because it quotes the old number: "lathe
    // segments 2 is outside 3-100, 3 is used".
    notes.push_back(field + " " + std::to_string(value) + " is outside " + std::to_string(range.min) + "-" +
                    std::to_string(range.max) + ", " + std::to_string(fixed) + " is used");
    value = fixed;
}

void clampSetting(float& value, const FloatRange& range, const std::string& field, std::vector<std::string>& notes)
{
    if (range.contains(value))
        return;
    // NaN gets here as well, since it fails both comparisons in contains.
    const float fixed = range.clamp(value);
    notes.push_back(field + " " + number(value) + " is outside " + number(range.min) + "-" + number(range.max) +
                    ", " + number(fixed) + " is used");
    value = fixed;
}
