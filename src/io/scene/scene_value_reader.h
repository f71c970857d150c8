// Reading the scene file's values with simdjson's on-demand parser, each
// checked as it is read: numbers as JSON writes them, whole numbers in
// their range, names, and the long arrays of numbers, read from their text
// (in parts on several threads for a big one). The first fault ends the
// read with a message that names the field.
#pragma once

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/parts_on_threads.h"
#include "geometry/vector3.h"
#include "io/scene/json_escapes.h"
#include "io/scene/json_numbers.h"
#include "io/scene/json_outline.h"
#include "io/scene/scene_file_keys.h"
#include "io/scene/scene_long_arrays.h"
#include "model/cage_image.h"

namespace scene_reading {

namespace sj = simdjson::ondemand;

struct Refusal {
    std::string message;
};

[[noreturn]] inline void refuse(const std::string& message)
{
    throw Refusal{message};
}

// The field being read, for messages: "objects[2].knotVertex[7]". A part
// is a key, or a position in an array (counted in place while an array is
// walked, so that a long array costs no text per element).
struct Path {
    struct Part {
        std::string key;
        size_t index = 0;
    };
    std::vector<Part> parts;
    std::string text() const
    {
        std::string s;
        for (const Part& p : parts) {
            if (p.key.empty())
                s += "[" + std::to_string(p.index) + "]";
            else
                s += (s.empty() ? "" : ".") + shownInMessage(p.key);
        }
        return s.empty() ? "the file" : s;
    }
};

// A step into the path; a fault in flight keeps it, for the message.
class Scope {
public:
    Scope(Path& path, std::string key) : path_(path), faults_(std::uncaught_exceptions())
    {
        path_.parts.push_back({std::move(key), 0});
    }
    // A position in an array, moved on with next().
    explicit Scope(Path& path) : path_(path), faults_(std::uncaught_exceptions()) { path_.parts.push_back({}); }
    void next() { ++path_.parts.back().index; }
    ~Scope()
    {
        if (std::uncaught_exceptions() == faults_)
            path_.parts.pop_back();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Path& path_;
    int faults_;
};

struct ValueReader {
    Path path;
    SetAside* aside = nullptr;  // the long arrays' texts, when set aside
    // Where the parsed text begins, and the file's bytes before it (a
    // byte-order mark): for the byte offsets in messages.
    const char* begin = nullptr;
    size_t base = 0;

    std::string byteAt(const char* at) const { return "byte " + std::to_string(base + size_t(at - begin)); }

    [[noreturn]] void fault(const std::string& what) { refuse(path.text() + " " + what); }

    std::string_view arrayText(sj::array& list);

    static std::string_view token(sj::value v);

    long long integer(sj::value v, long long min, long long max);
    float number(sj::value v);

    [[noreturn]] void leadingZero();

    // A number must be written as JSON writes one: "007" or "1." is not,
    // though from_chars would read it.
    float number(std::string_view raw);

    // A number too small for a float is the float it rounds to: a
    // subnormal, or zero with its sign. False for one too large.
    static bool underflowed(std::string_view raw, float& f);

    // Digits with an optional minus, checked as they are added up (the long
    // arrays are mostly of these).
    long long integer(std::string_view raw, long long min, long long max);

    // The elements of an array of numbers, read from its text in one pass
    // (far cheaper than a parser step per element): `each` gets each
    // element's text, with the path standing on its position.
    template <class Each>
    void scanText(std::string_view text, Each&& each)
    {
        Scope at(path);
        const char* p = text.data() + 1;  // after '['
        const char* end = text.data() + text.size();
        while (p < end && isJsonSpace(*p))
            ++p;
        if (p < end && *p == ']')
            return;
        while (p < end) {
            const char* start = p;
            while (p < end && *p != ',' && *p != ']' && !isJsonSpace(*p))
                ++p;
            each(std::string_view(start, size_t(p - start)));
            while (p < end && isJsonSpace(*p))
                ++p;
            if (p < end && *p == ']')
                return;
            if (p >= end || *p != ',')
                fault("must hold numbers separated by commas");
            ++p;
            while (p < end && isJsonSpace(*p))
                ++p;
            at.next();
        }
        fault("must hold numbers separated by commas");
    }

    // The elements of a big array of numbers read on several threads,
    // each element by read(text, element), into `count` places that
    // place(k) gives (k counting from the array's first element); false,
    // with nothing read, where the one-thread scan is to read the array
    // (a small one) or say what is wrong with it (any fault in a part:
    // the one-thread scan finds the same first fault and names its place).
    template <class Read, class Size, class Place>
    bool scanInParts(std::string_view text, Read&& read, Size&& size, Place&& place)
    {
        if (text.size() < 2 * kPartedArrayBytes)
            return false;
        const size_t parts = std::min(threadsForParts(kMostArrayParts), text.size() / kPartedArrayBytes);
        ArrayParts cut;
        if (parts < 2 || !cutArray(text, parts, cut))
            return false;
        const size_t n = cut.texts.size();
        runPartsOnThreads(n, [&](size_t k) {
            cut.firstElement[k + 1] = size_t(std::count(cut.texts[k].begin(), cut.texts[k].end(), ',')) + 1;
        });
        for (size_t k = 0; k < n; ++k)
            cut.firstElement[k + 1] += cut.firstElement[k];
        size(cut.firstElement[n]);
        std::vector<char> clean(n, 0);
        runPartsOnThreads(n, [&](size_t k) {
            try {
                const std::string_view t = cut.texts[k];
                const char* p = t.data();
                const char* end = t.data() + t.size();
                size_t at = cut.firstElement[k];
                for (;;) {
                    while (p < end && isJsonSpace(*p))
                        ++p;
                    const char* start = p;
                    while (p < end && *p != ',' && !isJsonSpace(*p))
                        ++p;
                    if (at == cut.firstElement[k + 1])
                        return;
                    read(std::string_view(start, size_t(p - start)), place(at++));
                    while (p < end && isJsonSpace(*p))
                        ++p;
                    if (p == end)
                        break;
                    if (*p != ',')
                        return;
                    ++p;
                }
                clean[k] = at == cut.firstElement[k + 1];
            } catch (...) {
                // Left unclean: the one-thread scan gives the message.
            }
        });
        if (std::all_of(clean.begin(), clean.end(), [](char c) { return c != 0; }))
            return true;
        size(0);
        return false;
    }

    std::string text(sj::value v);

    // A name of an object, a light or a material.
    std::string name(sj::value v);

    Vector3 vector(sj::value v);

    // The array's text is scanned once for its length first, so that the
    // vector grows once.
    template <class T>
    void integers(sj::value v, std::vector<T>& out, long long min, long long max)
    {
        sj::array list = v.get_array();
        const std::string_view text = arrayText(list);
        const size_t before = out.size();
        if (scanInParts(
                text, [&](std::string_view raw, T& to) { to = T(integer(raw, min, max)); },
                [&](size_t count) { out.resize(before + count); }, [&](size_t k) -> T& { return out[before + k]; }))
            return;
        out.reserve(out.size() + size_t(std::count(text.begin(), text.end(), ',')) + 1);
        scanText(text, [&](std::string_view raw) { out.push_back(T(integer(raw, min, max))); });
    }

    void numbers(sj::value v, std::vector<float>& out);

    // Vertex positions straight into chunks of kVerticesPerChunk vertices.
    void positions(sj::value v, std::vector<std::shared_ptr<VertexChunk>>& chunks);

    // First positions from run lengths, with the total.
    std::vector<int32_t> firsts(const std::vector<int32_t>& counts);

    template <class Record, size_t NI>
    bool intField(Record& r, std::string_view key, sj::value v, const IntKey<Record> (&ints)[NI])
    {
        for (const auto& k : ints)
            if (key == k.key) {
                r.*k.field = int(integer(v, k.min, k.max));
                return true;
            }
        return false;
    }

    template <class Record, size_t NI, size_t NF, size_t NV>
    bool field(Record& r, std::string_view key, sj::value v, const IntKey<Record> (&ints)[NI],
               const FloatKey<Record> (&floats)[NF], const VectorKey<Record> (&vectors)[NV])
    {
        if (intField(r, key, v, ints))
            return true;
        for (const auto& k : floats)
            if (key == k.key) {
                r.*k.field = number(v);
                return true;
            }
        for (const auto& k : vectors)
            if (key == k.key) {
                r.*k.field = vector(v);
                return true;
            }
        return false;
    }

    // Every key of `expected` must have been seen.
    void requireAll(const std::vector<std::string>& seen, const std::vector<const char*>& expected);

    // Notes a key of the record the path stands on. Each field is read
    // into its place once: a key given twice (however it is escaped) would
    // be read twice, so it is refused before its value is looked at.
    void firstTime(std::vector<std::string>& seen, const std::string& key);

    // Walks a record's fields with the path standing on each key, then
    // checks that every key of `required` was there.
    template <class Each>
    void fields(sj::value value, const std::vector<const char*>& required, Each&& each)
    {
        std::vector<std::string> seen;
        for (auto f : value.get_object()) {
            const std::string key(f.unescaped_key().value());
            firstTime(seen, key);
            Scope s(path, key);
            each(key, f.value());
        }
        requireAll(seen, required);
    }

    template <class Key, size_t N>
    static void addKeys(std::vector<const char*>& out, const Key (&keys)[N])
    {
        for (const Key& k : keys)
            out.push_back(k.key);
    }

    float inRange(sj::value v, float min, float max);

    static std::string formatNumber(float f);
};

// Read for every element of the long arrays: here, so that the scans
// inline them.
inline float ValueReader::number(std::string_view raw)
{
    const JsonNumberForm form = jsonNumberForm(raw);
    if (form == JsonNumberForm::LeadingZero)
        leadingZero();
    if (form == JsonNumberForm::None)
        fault("must be a finite number");
    float f = 0;
    const char* end = raw.data() + raw.size();
    const auto r = std::from_chars(raw.data(), end, f);
    if (r.ec == std::errc::result_out_of_range && !underflowed(raw, f))
        fault("holds a number that is out of range");
    if (r.ptr != end)
        fault("must be a finite number");
    return f;
}

inline long long ValueReader::integer(std::string_view raw, long long min, long long max)
{
    constexpr size_t kMaxDigits = 18;  // far inside a long long
    const size_t i = !raw.empty() && raw[0] == '-' ? 1 : 0;
    if (i == raw.size())
        fault("must be a whole number");
    long long n = 0;
    for (size_t k = i; k < raw.size(); ++k) {
        const unsigned digit = static_cast<unsigned char>(raw[k] - '0');
        if (digit > 9)
            fault("must be a whole number");
        if (k - i < kMaxDigits)
            n = n * 10 + digit;
    }
    if (raw[i] == '0' && raw.size() - i > 1)
        leadingZero();
    if (raw.size() - i > kMaxDigits)
        fault("holds a number that is out of range");
    if (i)
        n = -n;
    if (n < min || n > max)
        fault("must lie between " + std::to_string(min) + " and " + std::to_string(max));
    return n;
}

}  // namespace scene_reading
