/*
 * Turns bad JSON string text into wording for error messages. One function walks the escapes of a
 * quoted string and returns a phrase for the first fault it meets; the other makes arbitrary text
 * fit on one line. Neither keeps state between calls.
 */
#include "io/scene/json_escapes.h"

#include <cctype>
#include <cstdio>

namespace {

// The value of the four hex digits at `at`, or -1.
long hexQuad(std::string_view s, size_t at)
{
    // Also covers an `at` past the end, so callers need no bounds check of their own; -1 lies in
    // neither surrogate range.
    if (at + 4 > s.size())
        return -1;
    long v = 0;
    for (size_t i = at; i < at + 4; ++i) {
        const char c = s[i];
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

bool isHighSurrogate(long u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isLowSurrogate(long u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::string jsonEscapeFault(std::string_view quoted)
{
    // Starts after the opening quote and stops before the last character, so quoted[i + 1] always
    // exists.
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] != '\\')
            continue;
        const char kind = quoted[i + 1];
        if (kind != 'u') {
            if (std::string_view("\"\\/bfnrt").find(kind) != std::string_view::npos) {
                ++i;
                continue;
            }
            // Only printable ASCII is repeated in the message; control bytes and parts of UTF-8
            // characters get the general wording.
            if (kind > ' ' && kind < 0x7F)
                return "holds the escape \"\\" + std::string(1, kind) + "\", which JSON does not have";
            return "holds a backslash before a character that JSON does not escape";
        }
        size_t length = 2;  // the escape as far as its hex digits go
        while (length < 6 && i + length < quoted.size() &&
               std::isxdigit(static_cast<unsigned char>(quoted[i + length])))
            ++length;
        const std::string escape(quoted.substr(i, length));
        const long u = hexQuad(quoted, i + 2);
        if (u < 0)
            return "holds \"" + escape + "\", a \\u escape without four hex digits";
        if (isLowSurrogate(u))
            return "holds \"" + escape + "\", which is not valid UTF-16 (the second half of a pair alone)";
        if (isHighSurrogate(u)) {
            // Four digits were read, so i + 6 is at most the size and substr cannot throw.
            const bool paired = quoted.substr(i + 6, 2) == "\\u" && isLowSurrogate(hexQuad(quoted, i + 8));
            if (!paired)
                return "holds \"" + escape + "\", which is not valid UTF-16 (the first half of a pair alone)";
            // With the 5 below and the loop's own step, a pair advances 12 characters.
            i += 6;
        }
        i += 5;
    }
    return std::string();
}

std::string shownInMessage(std::string_view text)
{
    constexpr size_t kShownBytes = 60;
    std::string shown;
    size_t i = 0;
    for (; i < text.size() && i < kShownBytes; ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as below 0x20.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            shown += escape;
        } else {
            shown += char(c);
        }
    }
    // The limit counts bytes of `text`, so escapes can make the result longer than 60.
    if (i < text.size()) {
        // Back to the start of a UTF-8 character (continuation bytes are 10xxxxxx).
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
            shown.pop_back();
        // The lead byte goes too, as it is invalid without its continuation bytes.
        if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0)
            shown.pop_back();
        shown += "...";
    }
    return shown;
}
