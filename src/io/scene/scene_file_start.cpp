#include "io/scene/scene_file_start.h"

#include "io/scene/json_outline.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

size_t byteOrderMarkLength(std::string_view text)
{
    return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

bool sceneStartLooksRight(std::string_view start, bool whole, std::string& error)
{
    // What every scene file begins with, white space aside.
    static constexpr std::string_view kParts[] = {"{", "\"format\""};
    size_t at = byteOrderMarkLength(start);
    for (std::string_view part : kParts) {
        while (at < start.size() && isJsonSpace(start[at]))
            ++at;
        const std::string_view here = start.substr(at, part.size());
        const bool fits = here == part.substr(0, here.size());
        if (fits && here.size() < part.size() && whole)
            return true;  // a file this short is the parser's to judge ("empty", "cut short")
        if (!fits || here.size() < part.size()) {
            // A long run of white space is no scene file either.
            error = part == kParts[0]
                        ? "This is not a quonPatch scene file."
                        : "This is not a quonPatch scene file: it does not begin with its format and version.";
            return false;
        }
        at += part.size();
    }
    return true;
}
