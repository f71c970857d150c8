/*
 * Recovers the last token's text and line for error messages from the position saved when it
 * started.
 */
#include "io/spatch/spatch_tokenizer.h"

#include <algorithm>

std::string SpatchTokenizer::lastToken() const
{
    constexpr size_t kShown = 24;
    // Reads move p_ past the token, even failed ones; the saved start is null until the first
    // read.
    const char* from = tokenStart_ ? tokenStart_ : p_;
    const char* to = from;
    while (to < end_ && !isSpace(*to))
        ++to;
    std::string shown;
    for (const char* q = from; q < to && shown.size() < kShown; ++q) {
        const unsigned char c = static_cast<unsigned char>(*q);
        // Keep messages one readable line whatever bytes the file holds.
        shown.push_back(c >= 0x21 && c < 0x7F ? char(c) : '?');
    }
    if (size_t(to - from) > kShown)
        shown += "...";
    return shown;
}

int SpatchTokenizer::lastLine() const
{
    const char* at = tokenStart_ ? tokenStart_ : p_;
    return 1 + int(std::count(begin_, at, '\n'));
}
