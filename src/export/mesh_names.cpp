/*
 * Turns any byte string into text that a mesh format can hold. printableName walks the name one
 * UTF-8 sequence at a time and replaces what is unfit; jsonString and xmlText escape its result,
 * so they never meet a broken sequence or a control character.
 */
#include "export/mesh_names.h"

#include <cstdint>

namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is none
// (overlong forms, surrogates and values past U+10FFFF included).
size_t utf8Length(const std::string& s, size_t i)
{
    const auto byte = [&s](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80)
        return 1;
    size_t length = 0;
    uint32_t value = 0;
    // C0 and C1 could only begin overlong forms, and F5 and up only values past U+10FFFF, so these
    // ranges leave them out.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        value = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        value = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        value = c & 0x07u;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u)
            return 0;
        value = (value << 6) | (byte(i + k) & 0x3Fu);
    }
    // Indexed by sequence length. E0 80 80 decodes to 0, below the 0x800 that three bytes must
    // reach, and is refused.
    const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

std::string printableName(const std::string& name)
{
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        const size_t length = utf8Length(name, i);
        if (length == 0) {
            // Only one byte is skipped, so a good character after a broken start survives: C3 41
            // gives U+FFFD and then "A".
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (length == 1 && (c < 0x20 || c == 0x7F))
            out += ' ';
        else
            out.append(name, i, length);
        i += length;
    }
    return out;
}

std::string jsonString(const std::string& text)
{
    const std::string valid = printableName(text);
    std::string out = "\"";
    // Going byte by byte is enough, as every byte of a longer UTF-8 sequence is 0x80 or above and
    // cannot equal a quote or backslash.
    for (const char c : valid) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string xmlText(const std::string& text)
{
    std::string out;
    for (const char c : printableName(text)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}
