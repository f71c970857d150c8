#include "io/scene/json_escapes.h"

namespace {

// The value of the four hex digits at `at`, or -1.
long hexQuad(std::string_view s, size_t at)
{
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
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] != '\\')
            continue;
        const char kind = quoted[i + 1];
        if (kind != 'u') {
            if (std::string_view("\"\\/bfnrt").find(kind) == std::string_view::npos)
                return "holds the escape \"\\" + std::string(1, kind) + "\", which JSON does not have";
            ++i;
            continue;
        }
        const std::string escape(quoted.substr(i, 6));
        const long u = hexQuad(quoted, i + 2);
        if (u < 0)
            return "holds \"" + escape + "\", a \\u escape without four hex digits";
        if (isLowSurrogate(u))
            return "holds \"" + escape + "\", which is not valid UTF-16 (the second half of a pair alone)";
        if (isHighSurrogate(u)) {
            const bool paired = quoted.substr(i + 6, 2) == "\\u" && isLowSurrogate(hexQuad(quoted, i + 8));
            if (!paired)
                return "holds \"" + escape + "\", which is not valid UTF-16 (the first half of a pair alone)";
            i += 6;
        }
        i += 5;
    }
    return std::string();
}
