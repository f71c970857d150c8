/*
 * Parses, clamps and formats the number of an edit, and decides when its parent is notified. A
 * value that is set is clamped, stored also as the previous value and formatted into shownText;
 * when the focus leaves, the edit's text is compared with shownText and the parsed number with the
 * previous value. Values from a link set a flag that replaces this comparison and is cleared by
 * loseFocus.
 */
#include "widgets/numeric_edit_model.h"

#include "files/text_out.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

// Length of the prefix "-?digits" (with allowDot: "-?digits?(.digits?)?"),
// or 0 when that prefix holds no digit.
size_t numberPrefix(const std::string& text, bool allowDot)
{
    // For "-12.5x" the result is 5 with allowDot and 3 without it. A lone "-" or "-." has no digit
    // and gives 0, while ".5" counts as a number.
    size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    if (allowDot && i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    return digits ? i : 0;
}

}  // namespace

int parseLeadingInt(const std::string& text)
{
    const size_t n = numberPrefix(text, false);
    if (n == 0)
        return 0;
    long long v = 0;
    const auto r = std::from_chars(text.data(), text.data() + n, v);
    // Past the range of long long, from_chars leaves v at 0, so the sign in the text picks the
    // limit. Smaller overflows, such as "99999999999", parse here and are cut to INT_MAX by the
    // clamp below.
    if (r.ec == std::errc::result_out_of_range)
        return text[0] == '-' ? INT_MIN : INT_MAX;
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

float parseLeadingFloat(const std::string& text)
{
    const size_t n = numberPrefix(text, true);
    if (n == 0)
        return 0;
    float v = 0;
    const auto r = std::from_chars(text.data(), text.data() + n, v);
    if (r.ec == std::errc::result_out_of_range)
        return text[0] == '-' ? -FLT_MAX : FLT_MAX;
    return v;
}

std::string formatFixed(float v, int decimals)
{
    TextOut out;
    out.fixed(double(v), decimals);
    return out.text;
}

float decimalStep(int decimals)
{
    // With 3 decimals the step is 0.001.
    return float(std::pow(10.0, -double(decimals)));
}

int clampDecimals(int n)
{
    // More than 20 decimals says nothing about a float and only widens the text.
    return std::clamp(n, 0, 20);
}

bool NumericEditModel::acceptsChar(char32_t c, bool floatMode)
{
    // The position of "-" is not checked: "1-2" passes the filter and is later read as 1.
    return (c >= '0' && c <= '9') || c == '-' || c == '\b' || (floatMode && c == '.');
}

void NumericEditModel::setFloatMode(bool on)
{
    floatMode = on;
    shownText = formatValue();
}

int NumericEditModel::clampInt(int v) const
{
    // The minimum is applied last, so it wins if the bounds are crossed: with min 10 and max 5, a
    // 7 becomes 5 and then 10.
    if (hasMax && v > intMax)
        v = intMax;
    if (hasMin && v < intMin)
        v = intMin;
    return v;
}

float NumericEditModel::clampFloat(float v) const
{
    if (hasMax && v > floatMax)
        v = floatMax;
    if (hasMin && v < floatMin)
        v = floatMin;
    return v;
}

void NumericEditModel::setIntRange(int min, int max)
{
    // The stored value is not clamped again here; the new range acts from the next set or parse
    // on.
    intMin = min;
    intMax = max;
    hasMin = hasMax = 1;
}

void NumericEditModel::setFloatRange(float min, float max)
{
    floatMin = min;
    floatMax = max;
    hasMin = hasMax = 1;
}

void NumericEditModel::setDigits(int n)
{
    decimals = clampDecimals(n);
    shownText = formatValue();
}

void NumericEditModel::setIntValue(int v)
{
    // Making the previous value equal to the new one keeps a value set by code from counting as a
    // change when the focus leaves.
    intValue = previousInt = clampInt(v);
    shownText = formatValue();
}

void NumericEditModel::setFloatValue(float v)
{
    floatValue = previousFloat = clampFloat(v);
    shownText = formatValue();
}

std::string NumericEditModel::formatValue() const
{
    return floatMode ? formatFixed(floatValue, decimals) : std::to_string(intValue);
}

bool NumericEditModel::loseFocus(const std::string& text)
{
    if (!setByLink) {
        if (text == shownText) {
            // Nothing was typed. Re-reading the rounded text would turn a
            // value with more decimals than shown into a change.
            changed = 0;
        } else if (floatMode) {
            const float v = parseLeadingFloat(text);
            // Compared before setFloatValue, which overwrites previousFloat.
            changed = v != previousFloat;
            setFloatValue(v);
        } else {
            const int v = parseLeadingInt(text);
            changed = v != previousInt;
            setIntValue(v);
        }
    }
    // A linked value notifies whatever changed holds, and the flag has to be read before it is
    // cleared.
    const bool notify = changed || setByLink;
    setByLink = 0;
    return notify;
}

void NumericEditModel::takeTypedText(const std::string& text)
{
    // Neither the previous value nor shownText is touched, so loseFocus can still detect the edit.
    // Text without a digit, such as "" or "-", counts as 0 and is then clamped.
    if (floatMode)
        floatValue = clampFloat(parseLeadingFloat(text));
    else
        intValue = clampInt(parseLeadingInt(text));
}

bool NumericEditModel::linkNeedsNotify(bool continuing)
{
    // Set even when the answer is false: a value held back during a drag is still notified by the
    // final value or by a focus loss.
    setByLink = 1;
    return notifyAlways || !continuing;
}

bool NumericEditModel::takeLinkedInt(int v, bool continuing)
{
    setIntValue(v);
    return linkNeedsNotify(continuing);
}

bool NumericEditModel::takeLinkedFloat(float v, bool continuing)
{
    setFloatValue(v);
    return linkNeedsNotify(continuing);
}
