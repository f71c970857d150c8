// The scene reader's handling of the object records' long arrays of
// numbers: cutting one into parts that threads read (ArrayParts), and
// keeping their texts aside while simdjson walks the rest (SetAside).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Arrays of numbers of this many bytes and more are read in parts on
// several threads; a part is at least this big.
constexpr size_t kPartedArrayBytes = size_t(256) << 10;
constexpr size_t kMostArrayParts = 8;

// The text between an array's brackets cut into parts at commas, each
// part's elements counted: where part k begins and ends (its last
// element's end, before the comma), and the elements before it.
struct ArrayParts {
    std::vector<std::string_view> texts;
    std::vector<size_t> firstElement;  // one more than texts: the total last
};

// False for text that is not "[" elements "]" (then the one-thread scan
// says what is wrong with it).
bool cutArray(std::string_view text, size_t parts, ArrayParts& out);

// The long arrays of numbers of the object records, set aside before the
// JSON walk: the parser would find and step over every number and comma
// of them only to hand their text on. Each array of kSetAsideBytes or more
// under one of the object records' array keys has its text kept here and
// its inside filled with spaces; the reader takes the kept text when it
// meets the array. The walk counts only when it succeeds and takes every
// array set aside (then the arrays were where the keys say and held
// numbers alone, which the reader's scan checks); otherwise the bytes are
// put back and the walk is made again over them, for the same result and
// message as ever.
constexpr size_t kSetAsideBytes = size_t(64) << 10;

class SetAside {
public:
    SetAside(char* text, size_t size);
    ~SetAside();
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

    bool empty() const { return arrays_.empty(); }
    bool allTaken() const;
    // The kept text of the array whose text the walk hands over as `raw`,
    // or `raw` itself.
    std::string_view original(std::string_view raw);
    void putBack();

private:
    struct Array {
        size_t at, length;  // of its text from '[' to ']'
        size_t kept;        // where its text is kept
        bool taken;
    };
    char* text_;
    std::vector<Array> arrays_;
    char* kept_ = nullptr;
    size_t keptBytes_ = 0;
    size_t keptEnd_ = 0;
};
