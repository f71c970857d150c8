/*
 * Takes the long number arrays out of a scene's text so that they can be read apart from the rest.
 * SetAside copies each one to a buffer and blanks its inside in place, so a parser sees an empty
 * array at the same offset. original() then exchanges such an array for its copy and marks it
 * taken, allTaken() tells whether any was left unclaimed, and putBack() restores the text.
 * cutArray divides an array's text at commas for reading in parts.
 */
#include "io/scene/scene_long_arrays.h"

#include <algorithm>
#include <cstring>

#include "files/parts_on_threads.h"
#include "io/scene/json_outline.h"
#include "model/large_buffer.h"

namespace {

constexpr const char* kLongArrayKeys[] = {"vertices",   "vertexStates", "curveClosed", "curveKnots", "knotVertex",
                                          "knotPeak",   "knotWeight",   "vertexLinks", "linkKnot"};

// Matches the exact spacing the writer uses. For "vertices" the 12 characters before the bracket
// must be the quoted key, a colon and one space; an array spaced otherwise stays in the text.
bool afterLongArrayKey(const char* text, const char* open)
{
    for (const char* key : kLongArrayKeys) {
        const size_t n = std::strlen(key);
        // "key": [
        const size_t before = n + 4;
        if (size_t(open - text) >= before && open[-1] == ' ' && open[-2] == ':' && open[-3] == '"' &&
            open[-before] == '"' && std::memcmp(open - before + 1, key, n) == 0)
            return true;
    }
    return false;
}

}  // namespace

bool cutArray(std::string_view text, size_t parts, ArrayParts& out)
{
    while (!text.empty() && isJsonSpace(text.back()))
        text.remove_suffix(1);
    if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        return false;
    const std::string_view inner = text.substr(1, text.size() - 2);
    size_t from = 0;
    for (size_t k = 1; k <= parts && from <= inner.size(); ++k) {
        // For "1,22,333" in 2 parts the search starts at 8 * 1 / 2 = 4 and finds the comma there,
        // giving "1,22" and "333". Long elements can leave fewer parts than asked for.
        size_t to = k == parts ? inner.size() : inner.find(',', std::max(from, inner.size() * k / parts));
        if (to == std::string_view::npos)
            to = inner.size();
        out.texts.push_back(inner.substr(from, to - from));
        from = to + 1;
    }
    out.firstElement.assign(out.texts.size() + 1, 0);
    return true;
}

SetAside::SetAside(char* text, size_t size) : text_(text)
{
    const char* end = text + size;
    size_t total = 0;
    for (char* open = text; (open = static_cast<char*>(std::memchr(open, '[', size_t(end - open))));) {
        char* close = static_cast<char*>(std::memchr(open + 1, ']', size_t(end - open - 1)));
        if (!close)
            break;
        if (size_t(close - open) >= kSetAsideBytes && afterLongArrayKey(text, open)) {
            arrays_.push_back({size_t(open - text), size_t(close - open) + 1, 0, false});
            total += arrays_.back().length;
            open = close + 1;
        } else {
            ++open;
        }
    }
    if (arrays_.empty())
        return;
    kept_ = static_cast<char*>(allocateLargeBuffer(total, 1));
    keptBytes_ = total;
    // Places are given out before the threads start, so each copies to a range of its own.
    for (Array& a : arrays_) {
        a.kept = size_t(keptEnd_);
        keptEnd_ += a.length;
    }
    runPartsOnThreads(arrays_.size(), [&](size_t i) {
        const Array& a = arrays_[i];
        std::memcpy(kept_ + a.kept, text_ + a.at, a.length);
        // The brackets stay and the length does not change, so byte offsets still hold.
        std::memset(text_ + a.at + 1, ' ', a.length - 2);
    });
}

SetAside::~SetAside()
{
    releaseLargeBuffer(kept_, keptBytes_);
}

bool SetAside::allTaken() const
{
    return std::all_of(arrays_.begin(), arrays_.end(), [](const Array& a) { return a.taken; });
}

std::string_view SetAside::original(std::string_view raw)
{
    const size_t at = size_t(raw.data() - text_);
    // The arrays were found from front to back, so they are sorted by offset. `raw` must point
    // into the same text, and may run on past the closing bracket.
    const auto it = std::lower_bound(arrays_.begin(), arrays_.end(), at,
                                     [](const Array& a, size_t offset) { return a.at < offset; });
    if (it == arrays_.end() || it->at != at || raw.size() < it->length)
        return raw;
    it->taken = true;
    return std::string_view(kept_ + it->kept, it->length);
}

void SetAside::putBack()
{
    runPartsOnThreads(arrays_.size(), [&](size_t i) {
        const Array& a = arrays_[i];
        std::memcpy(text_ + a.at, kept_ + a.kept, a.length);
    });
}
