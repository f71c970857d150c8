/*
 * Turns on-demand JSON values into checked C++ ones; a check that fails throws a Refusal. Single
 * numbers go through token() to the readers that work on text. Long arrays get their text from
 * arrayText(), try scanInParts(), and fall back to scanText() over the same text. Messages take
 * the field's name from `path`, so it must already stand on the value being read.
 */
#include "io/scene/scene_value_reader.h"

#include <cmath>
#include <cstdio>

#include "document/unique_name.h"
#include "io/scene/scene_cage_staging.h"

namespace scene_reading {

std::string_view ValueReader::arrayText(sj::array& list)
{
    // For an array that was set aside this text holds only spaces between its brackets, so the
    // array readers must go through here to see the numbers.
    const std::string_view raw = list.raw_json();
    return aside ? aside->original(raw) : raw;
}

std::string_view ValueReader::token(sj::value v)
{
    std::string_view raw = v.raw_json_token();
    // simdjson's raw token runs on to the next token, and the number checks would refuse the white
    // space in between.
    while (!raw.empty() && isJsonSpace(raw.back()))
        raw.remove_suffix(1);
    return raw;
}

long long ValueReader::integer(sj::value v, long long min, long long max)
{
    return integer(token(v), min, max);
}

float ValueReader::number(sj::value v)
{
    return number(token(v));
}

void ValueReader::leadingZero()
{
    fault("holds a number with a leading zero, which JSON does not allow");
}

bool ValueReader::underflowed(std::string_view raw, float& f)
{
    double d = 0;
    // from_chars reports too large and too small alike, so the number is read again as a double:
    // 1e-40 becomes a subnormal float, 1e39 is not below one and gives false.
    const auto r = std::from_chars(raw.data(), raw.data() + raw.size(), d);
    if (r.ec == std::errc() && std::fabs(d) < 1.0)
        f = float(d);
    else if (r.ec == std::errc::result_out_of_range && jsonNumberBelowOne(raw))
        f = raw[0] == '-' ? -0.0f : 0.0f;  // too small even for a double
    else
        return false;
    return true;
}

std::string ValueReader::text(sj::value v)
{
    // Taken before get_string() uses up the value, so that a bad escape can still be described
    // from the raw text.
    const std::string_view raw = token(v);
    std::string_view s;
    if (v.get_string().get(s)) {
        const std::string escape = raw.empty() || raw[0] != '"' ? std::string() : jsonEscapeFault(raw);
        fault(escape.empty() ? "must be a string" : escape);
    }
    return std::string(s);
}

std::string ValueReader::name(sj::value v)
{
    std::string s = text(v);
    if (!isOneLineName(s))
        fault("must be one line of text (it holds a line end)");
    if (!isPlainTextName(s))
        fault("must not hold control characters");
    return s;
}

Vector3 ValueReader::vector(sj::value v)
{
    float xyz[3];
    size_t n = 0;
    for (auto element : v.get_array()) {
        // Tested before the store, so a fourth element never writes past xyz.
        if (n == 3)
            fault("must hold three numbers");
        xyz[n++] = number(element.value());
    }
    if (n != 3)
        fault("must hold three numbers");
    return {xyz[0], xyz[1], xyz[2]};
}

void ValueReader::numbers(sj::value v, std::vector<float>& out)
{
    sj::array list = v.get_array();
    const std::string_view text = arrayText(list);
    const size_t before = out.size();
    // A failed attempt ends with size(0), which cuts `out` back to `before`, so the scan below
    // appends from the right place.
    if (scanInParts(
            text, [&](std::string_view raw, float& to) { to = number(raw); },
            [&](size_t count) { out.resize(before + count); },
            [&](size_t k) -> float& { return out[before + k]; }))
        return;
    out.reserve(out.size() + size_t(std::count(text.begin(), text.end(), ',')) + 1);
    scanText(text, [&](std::string_view raw) { out.push_back(number(raw)); });
}

void ValueReader::positions(sj::value v, std::vector<std::shared_ptr<VertexChunk>>& chunks)
{
    constexpr size_t perChunk = 3 * kVerticesPerChunk;
    sj::array list = v.get_array();
    const std::string_view text = arrayText(list);
    const size_t before = chunks.size();
    // Builds all chunks before the threads write, so the places they get stay put. For 2 *
    // perChunk + 6 numbers it makes three chunks, the last of 6; for a count of 0 it drops what a
    // failed attempt added.
    const auto size = [&](size_t count) {
        chunks.resize(before);
        for (size_t first = 0; first < count; first += perChunk) {
            chunks.push_back(std::make_shared<VertexChunk>());
            chunks.back()->xyz.resize(std::min(perChunk, count - first));
        }
    };
    if (scanInParts(
            text, [&](std::string_view raw, float& to) { to = number(raw); }, size,
            [&](size_t k) -> float& { return chunks[before + k / perChunk]->xyz[k % perChunk]; }))
        return;
    VertexChunk* chunk = nullptr;
    scanText(text, [&](std::string_view raw) {
        // A chunk is started only when a number arrives for it, so an empty array adds none.
        // `chunk` starts null, so chunks already in the list are not topped up.
        if (!chunk || chunk->xyz.size() == perChunk) {
            chunks.push_back(std::make_shared<VertexChunk>());
            chunk = chunks.back().get();
            chunk->xyz.reserve(perChunk);
        }
        chunk->xyz.push_back(number(raw));
    });
}

std::vector<int32_t> ValueReader::firsts(const std::vector<int32_t>& counts)
{
    std::vector<int32_t> first;
    if (!runStarts(counts, first))
        fault("counts more than a file can hold");
    return first;
}

void ValueReader::requireAll(const std::vector<std::string>& seen, const std::vector<const char*>& expected)
{
    for (const char* key : expected)
        if (std::find(seen.begin(), seen.end(), key) == seen.end())
            fault(std::string("lacks its \"") + key + "\"");
}

void ValueReader::firstTime(std::vector<std::string>& seen, const std::string& key)
{
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
        const std::string shown = shownInMessage(key);
        // At the top level there is no field to name, so the message speaks of the file itself.
        if (path.parts.empty())
            refuse("The key \"" + shown + "\" appears twice in the file.");
        refuse(path.text() + ": the key \"" + shown + "\" appears twice");
    }
    seen.push_back(key);
}

float ValueReader::inRange(sj::value v, float min, float max)
{
    const float f = number(v);
    // Both bounds are allowed; the negated form would refuse a NaN too.
    if (!(f >= min && f <= max))
        fault("must lie between " + formatNumber(min) + " and " + formatNumber(max));
    return f;
}

std::string ValueReader::formatNumber(float f)
{
    char text[32];
    // Six significant digits hide the widening to double: 0.1f shows as 0.1.
    std::snprintf(text, sizeof text, "%g", double(f));
    return text;
}

}  // namespace scene_reading
