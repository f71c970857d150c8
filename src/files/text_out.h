// TextOut: a growing text buffer with the number formats the file writers
// use. Numbers come out exactly as C's printf would print them ("%0.3f",
// "%d", "%g"), including "-0.000" for negative zero, but without parsing a
// format string for every number.
#pragma once

#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

// Where a TextOut hands on its complete lines while the text is still being
// produced (a file written as it grows, atomic_file_writer.h).
class TextSink {
public:
    // Takes the complete lines at the front of `text` and removes them.
    virtual void takeCompleteLines(std::string& text) = 0;

protected:
    ~TextSink() = default;
};

class TextOut {
public:
    std::string text;

    // A copy is plain text: a sink stays with the TextOut it was attached to.
    TextOut() = default;
    TextOut(const TextOut& other) : text(other.text) {}
    TextOut(TextOut&& other) noexcept : text(std::move(other.text)) {}
    TextOut& operator=(const TextOut& other)
    {
        text = other.text;
        return *this;
    }
    TextOut& operator=(TextOut&& other) noexcept
    {
        text = std::move(other.text);
        return *this;
    }

    // Writers call this between records. With a sink attached, once a chunk
    // has gathered, its complete lines move on to the sink; without one the
    // text simply keeps growing (a text built in memory).
    void flushLines()
    {
        if (sink_ && text.size() >= sinkChunk_)
            sink_->takeCompleteLines(text);
    }
    void attachSink(TextSink* sink, size_t chunkBytes)
    {
        sink_ = sink;
        sinkChunk_ = chunkBytes;
    }

    TextOut& str(std::string_view s)
    {
        text.append(s);
        return *this;
    }
    TextOut& ch(char c)
    {
        text.push_back(c);
        return *this;
    }
    TextOut& integer(long long v);
    TextOut& unsignedInt(unsigned long long v);
    // As "%0.<precision>f" of the value widened to double.
    TextOut& fixed(double v, int precision);
    // The same for a float, without the general double path.
    TextOut& fixed(float v, int precision);
    // As "%g" (six significant digits).
    TextOut& general(double v);
    // As "%f": six decimals.
    TextOut& fixed6(double v) { return fixed(v, 6); }
    // Escape hatch for rare lines: full printf formatting.
    TextOut& printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The same formats written straight into a caller's buffer, for writers
    // that assemble whole records before one append: each writes at `out`
    // and returns the end of what it wrote.
    static constexpr size_t kMaxIntegerChars = 20;
    // Inline: the cage writers' lines are mostly numbers of records.
    static char* putInteger(char* out, long long v) { return std::to_chars(out, out + kMaxIntegerChars, v).ptr; }
    // Precision 0..kMaxPutPrecision; needs room for kMaxFixedChars.
    static constexpr int kMaxPutPrecision = 9;
    static constexpr size_t kMaxFixedChars = 330;
    static char* putFixed(char* out, double v, int precision);

    // "%0.<Precision>f" of a float widened to double: the same bytes as
    // putFixed(out, double(v), Precision), by 64-bit integer arithmetic (a
    // float's 24-bit mantissa times 10^9 fits). The patch and mesh writers
    // print nothing but floats, so this is their inner loop.
    // Needs room for kMaxFloatFixedChars: sign, the 39 digits of the largest
    // float, point and nine decimals.
    static constexpr size_t kMaxFloatFixedChars = 50;
    template <int Precision>
    static inline __attribute__((always_inline)) char* putFloatFixed(char* out, float v);
    // The same with the precision (0..kMaxPutPrecision) known at run time.
    static char* putFloatFixed(char* out, float v, int precision);
    // Literal text into a record being assembled.
    template <size_t N>
    static char* putLiteral(char* out, const char (&s)[N])
    {
        std::memcpy(out, s, N - 1);
        return out + N - 1;
    }

private:
    // Huge values, infinities and NaN, as putFixed prints them.
    static char* putFloatFixedRare(char* out, float v, int precision);
    static const char kDigitPairs[201];

    TextSink* sink_ = nullptr;
    size_t sinkChunk_ = 0;
};

template <int Precision>
inline char* TextOut::putFloatFixed(char* out, float v)
{
    static_assert(Precision >= 0 && Precision <= kMaxPutPrecision, "nine decimals at most");
    constexpr uint64_t unit = [] {
        uint64_t u = 1;
        for (int i = 0; i < Precision; ++i)
            u *= 10;
        return u;
    }();
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = int((bits >> 23) & 0xFF);
    uint64_t mantissa = bits & 0x7FFFFFu;
    if (biased != 0)
        mantissa |= 0x800000u;
    const int exponent = (biased == 0 ? 1 : biased) - 150;  // |v| = mantissa * 2^exponent
    // From 2^63 on (and infinities, NaN) the general path: outside any scene.
    if (exponent > 39)
        return putFloatFixedRare(out, v, Precision);

    uint64_t whole, fraction;
    if (exponent >= 0) {
        whole = mantissa << exponent;  // a whole number: the decimals are zeros
        fraction = 0;
    } else {
        // |v| * 10^Precision rounded half to even, as printf rounds.
        const uint64_t scaled = mantissa * unit;  // below 2^54
        const int shift = -exponent;
        uint64_t q = 0;  // from a shift of 55 on, below half a unit of the last decimal
        if (shift <= 54) {
            q = scaled >> shift;
            const uint64_t rest = scaled & ((uint64_t(1) << shift) - 1);
            const uint64_t half = uint64_t(1) << (shift - 1);
            if (rest > half || (rest == half && (q & 1) != 0))
                ++q;
        }
        whole = q / unit;
        fraction = q % unit;
    }

    char* p = out;
    if (bits >> 31)
        *p++ = '-';  // printf keeps the sign of a value that rounds to zero
    if (whole < 10) {
        *p++ = char('0' + whole);
    } else if (whole < 100) {
        std::memcpy(p, kDigitPairs + 2 * whole, 2);
        p += 2;
    } else {
        p = putInteger(p, (long long)whole);
    }
    if constexpr (Precision > 0) {
        *p++ = '.';
        char* d = p + Precision;
        for (int i = 0; i < Precision / 2; ++i) {
            d -= 2;
            std::memcpy(d, kDigitPairs + 2 * (fraction % 100), 2);
            fraction /= 100;
        }
        if (Precision % 2)
            *--d = char('0' + fraction);
        p += Precision;
    }
    return p;
}
