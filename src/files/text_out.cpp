/*
 * Appends numbers and formatted text to a string. Fixed-point doubles first go through exact
 * integer arithmetic on their bits, and what that cannot hold goes to std::to_chars; floats go to
 * a formatter picked by precision. The appending methods build characters in a local buffer and
 * return the object for chaining, while the put methods write into the caller's buffer and return
 * the new end, without a terminator.
 */
#include "files/text_out.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint64_t kPowersOfTen[] = {1ull,      10ull,      100ull,      1000ull,      10000ull,
                                     100000ull, 1000000ull, 10000000ull, 100000000ull, 1000000000ull};

// "%.<precision>f" by integer arithmetic on the double's binary value
// mantissa * 2^exponent, rounded half to even as printf rounds. Handles
// what fits 64 bits once scaled (every coordinate a writer sees); returns
// null for the rest (huge values, NaN, infinity, more than nine decimals).
// Writes at most 1 + 20 + 1 + 9 chars.
char* putFixedExact(char* out, double v, int precision)
{
    if (precision < 0 || precision > 9)
        return nullptr;
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = int((bits >> 52) & 0x7FF);
    uint64_t mantissa = bits & ((uint64_t(1) << 52) - 1);
    if (biased == 0x7FF)
        return nullptr;
    if (biased != 0)
        mantissa |= uint64_t(1) << 52;
    // 1075 is the exponent bias 1023 plus the 52 fraction bits, which makes the mantissa a whole
    // number: 2.5 is 5 * 2^50 with exponent -51. Subnormals have no implicit bit and share the
    // exponent of biased value 1.
    const int exponent = (biased == 0 ? 1 : biased) - 1075;

    using u128 = unsigned __int128;
    const u128 scaled = u128(mantissa) * kPowersOfTen[precision];  // below 2^83
    u128 q;
    if (exponent >= 0) {
        // Tests for bits that the left shift would push past 64; the exponent is checked first to
        // keep the shift count valid.
        if (exponent >= 64 || (scaled >> (64 - exponent)) != 0)
            return nullptr;
        q = scaled << exponent;
    } else if (-exponent >= 128) {
        // Shifting a 128-bit value by 128 or more would be undefined.
        q = 0;  // far below half a unit of the last decimal
    } else {
        const int shift = -exponent;
        q = scaled >> shift;
        const u128 rest = scaled & ((u128(1) << shift) - 1);
        const u128 half = u128(1) << (shift - 1);
        // With two decimals 0.125 scales to 12.5, a tie on an even 12, and gives 0.12; 0.375
        // scales to 37.5 and goes up to 0.38.
        if (rest > half || (rest == half && (q & 1) != 0))
            ++q;
    }
    // A negative exponent does not ensure a fit: 1e15 with nine decimals scales to 10^24.
    if ((q >> 64) != 0)
        return nullptr;

    const uint64_t whole = uint64_t(q);
    const uint64_t unit = kPowersOfTen[precision];
    char* p = out;
    if (negative)
        *p++ = '-';  // printf keeps the sign of a value that rounds to zero
    p = std::to_chars(p, p + 21, whole / unit).ptr;
    if (precision > 0) {
        *p++ = '.';
        uint64_t fraction = whole % unit;
        // Filled from the right so that leading zeros stay: 1.05 with two decimals is 105, whose
        // fraction 5 becomes "05".
        for (int i = precision - 1; i >= 0; --i) {
            p[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        p += precision;
    }
    return p;
}

}  // namespace

// The pair for n starts at index 2 * n, so 42 is at 84; the last of the 201 chars is the
// terminator.
const char TextOut::kDigitPairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* TextOut::putFloatFixedRare(char* out, float v, int precision)
{
    // putFixed may use up to kMaxFixedChars, so it gets a buffer of that size and `out` need only
    // hold the actual result.
    char buf[kMaxFixedChars];
    const size_t n = size_t(putFixed(buf, double(v), precision) - buf);
    std::memcpy(out, buf, n);
    return out + n;
}

TextOut& TextOut::integer(long long v)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    text.append(buf, size_t(r.ptr - buf));
    return *this;
}

TextOut& TextOut::unsignedInt(unsigned long long v)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    text.append(buf, size_t(r.ptr - buf));
    return *this;
}

char* TextOut::putFixed(char* out, double v, int precision)
{
    // A null return comes before anything is written, so the fallback can start at the same `out`.
    if (char* end = putFixedExact(out, v, precision))
        return end;
    // Huge values, infinities and NaN: at most sign, 309 digits, point and
    // nine decimals.
    return std::to_chars(out, out + kMaxFixedChars, v, std::chars_format::fixed, precision).ptr;
}

TextOut& TextOut::fixed(double v, int precision)
{
    if (precision >= 0 && precision <= kMaxPutPrecision) {
        char buf[kMaxFixedChars];
        text.append(buf, size_t(putFixed(buf, v, precision) - buf));
        return *this;
    }
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
    if (r.ec == std::errc()) {
        text.append(buf, size_t(r.ptr - buf));
        return *this;
    }
    // Reached when 400 chars are too few, as for 1e308 with 100 decimals (410 chars); printf sizes
    // its buffer to the result.
    return printf("%0.*f", precision, v);
}

char* TextOut::putFloatFixed(char* out, float v, int precision)
{
    switch (precision) {
    case 0: return putFloatFixed<0>(out, v);
    case 1: return putFloatFixed<1>(out, v);
    case 2: return putFloatFixed<2>(out, v);
    case 3: return putFloatFixed<3>(out, v);
    case 4: return putFloatFixed<4>(out, v);
    case 5: return putFloatFixed<5>(out, v);
    case 6: return putFloatFixed<6>(out, v);
    case 7: return putFloatFixed<7>(out, v);
    case 8: return putFloatFixed<8>(out, v);
    // Any precision outside 0 to 8 lands here, so callers must check the range first.
    default: return putFloatFixed<9>(out, v);
    }
}

TextOut& TextOut::fixed(float v, int precision)
{
    if (precision < 0 || precision > kMaxPutPrecision)
        return fixed(double(v), precision);
    char buf[kMaxFloatFixedChars];
    text.append(buf, size_t(putFloatFixed(buf, v, precision) - buf));
    return *this;
}

TextOut& TextOut::general(double v)
{
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%g", v);
    text.append(buf, size_t(n));
    return *this;
}

TextOut& TextOut::printf(const char* format, ...)
{
    char buf[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up `args`, so a second pass needs a copy taken beforehand.
    va_copy(copy, args);
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n >= 0 && size_t(n) < sizeof buf) {
        text.append(buf, size_t(n));
    } else if (n >= 0) {
        // `n` leaves out the terminator: 512 chars already miss `buf`, and the extra byte is
        // dropped again after formatting.
        std::string big(size_t(n) + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, copy);
        big.resize(size_t(n));
        text.append(big);
    }
    va_end(copy);
    return *this;
}
