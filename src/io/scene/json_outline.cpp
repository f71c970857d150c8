/*
 * Walks the text once with a stack of open brackets and turns the first break of the outline into
 * a message. A string is skipped whole, so brackets inside it don't count. Commas, colons and bare
 * values are passed over unjudged, so an empty result does not mean valid JSON.
 */
#include "io/scene/json_outline.h"

#include <vector>

namespace {

const char* bracketName(char open)
{
    return open == '{' ? "an object" : "an array";
}

}  // namespace

std::string jsonOutlineFault(std::string_view text, size_t base)
{
    const auto byte = [base](size_t at) { return "byte " + std::to_string(base + at); };
    struct Open {
        char bracket;
        size_t at;
    };
    std::vector<Open> open;
    bool started = false;  // the first value has begun
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isJsonSpace(c))
            continue;
        // An empty stack after the first value began means that value has ended: in "{} x" the x
        // at byte 3 is reported.
        if (started && open.empty())
            return "The file goes on after the end of the scene (at " + byte(i) + ").";
        if (!started && c != '{' && c != '[' && c != '"')
            return std::string();  // a bare number or word: the parser's to judge
        started = true;
        if (c == '"') {
            const size_t begin = i;
            // A backslash takes the next byte with it, so an escaped quote does not end the
            // string. A backslash as the last byte moves i past the size, hence the >= below.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
            if (i >= text.size())
                return "The file is cut short: it ends at " + byte(text.size()) +
                       ", inside a string that begins at " + byte(begin) + ".";
        } else if (c == '{' || c == '[') {
            open.push_back({c, i});
        } else if (c == '}' || c == ']') {
            const char wanted = c == '}' ? '{' : '[';
            if (open.empty() || open.back().bracket != wanted)
                return "The file is not well-formed JSON: the \"" + std::string(1, c) + "\" at " + byte(i) +
                       (open.empty() ? std::string(" closes nothing")
                                     : " closes " + std::string(bracketName(open.back().bracket)) +
                                           " that begins at " + byte(open.back().at)) +
                       ".";
            open.pop_back();
        }
    }
    if (!open.empty())
        return "The file is cut short: it ends at " + byte(text.size()) + ", inside " +
               bracketName(open.back().bracket) + " that begins at " + byte(open.back().at) + ".";
    return std::string();
}
