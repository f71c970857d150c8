/*
 * Compares the number formatting of TextOut with snprintf, character by character, taking snprintf
 * as the reference. Values go through two small helpers, one for the double overload of fixed()
 * and one for the float overload, and the resulting strings must be equal. Hand-picked values
 * cover ties, signs, carries and range ends; seeded random values cover the ground between them.
 * The float tests widen to double for snprintf, which changes no finite value, so both sides
 * format the same number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "files/text_out.h"

namespace {

std::string viaPrintf(double v, int precision)
{
    // The longest text asked for fits: -1e300 with 12 decimals takes 1 + 301 + 1 + 12 = 315
    // characters.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%0.*f", precision, v);
    return buf;
}

std::string viaTextOut(double v, int precision)
{
    // A new TextOut each time, so text holds this one number and nothing from earlier calls.
    TextOut out;
    out.fixed(v, precision);
    return out.text;
}

TEST(TextOutFixed, TiesSignsAndLimitsMatchPrintf)
{
    // 0.0625 and 0.1875 are exact in binary and lie halfway at three decimals, where the even
    // digit wins: 0.062 and 0.188. At no decimals 2.5 gives 2 and 3.5 gives 4. A negative value
    // that rounds to zero keeps its sign: -0.0004 gives -0.000.
    const double values[] = {
        0.0,
        -0.0,
        0.0625,
        0.1875,
        -0.0625,
        2.5,
        3.5,
        -2.5,
        0.0005,
        -0.0004,
        -0.0005,
        0.9995,
        0.99951,
        1.0 / 3.0,
        51.7741,
        1e-320,
        -1e-320,
        5e-324,
        1e15,
        1.8446744073709552e19,
        1e19,
        9.9e18,
        1e20,
        -1e300,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        double(0.3f),
        double(-0.7f),
        double(1.33333f),
        123456.789,
    };
    for (double v : values)
        for (int precision : {0, 1, 3, 4, 6, 9, 12})
            EXPECT_EQ(viaTextOut(v, precision), viaPrintf(v, precision)) << v << " with " << precision;
}

TEST(TextOutFixed, RandomFloatsMatchPrintf)
{
    std::mt19937 random(12345);
    int checked = 0;
    while (checked < 200000) {
        const uint32_t bits = uint32_t(random());
        float f;
        // Copying the bytes gives the float with exactly this bit pattern; a cast would convert
        // the number instead.
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f) || std::fabs(f) > 1e12f) {
            // Most bit patterns are far outside a scene; keep the in-range ones,
            // and fold some into the range coordinates really take.
            f = float(int32_t(bits)) * 1e-6f;
        }
        const int precision = (checked % 3 == 0) ? 6 : 3;
        // An assertion and not an expectation: the first mismatch ends the test instead of filling
        // the log.
        ASSERT_EQ(viaTextOut(double(f), precision), viaPrintf(double(f), precision)) << f;
        ++checked;
    }
}

std::string floatViaTextOut(float v, int precision)
{
    TextOut out;
    // The float argument selects the float overload; passing a double here would test the other
    // one.
    out.fixed(v, precision);
    return out.text;
}

// The float formatting the writers use, at each of its seams: signs and
// zeros, ties (a sixteenth is exactly 62.5 thousandths), carries into a new
// digit, the smallest and largest floats, and the ends of the 64-bit range
// it works in (2^39 and 2^40, a shift of 54 and 55 bits).
TEST(TextOutFixed, FloatSeamsMatchPrintf)
{
    // 9.9995f is stored slightly above 9.9995, so at three decimals it carries into 10.000, while
    // 9.99949f stays at 9.999. 16777215 is 2^24 - 1, a significand with all 24 bits set, which
    // ldexp moves to the ends of the range.
    const float values[] = {
        0.0f,
        -0.0f,
        0.0625f,
        0.1875f,
        -0.0625f,
        0.5f,
        1.5f,
        2.5f,
        -2.5f,
        0.0005f,
        -0.0004f,
        9.9995f,
        9.99949f,
        99.9995f,
        99.99951f,
        999.9995f,
        0.3f,
        -0.7f,
        1.33333f,
        51.7741f,
        123456.789f,
        16777216.0f,
        16777217.0f,
        549755813888.0f,        // 2^39
        1099511627776.0f,       // 2^40
        9223372036854775808.0f, // 2^63
        std::ldexp(1.0f, 62),
        std::ldexp(16777215.0f, 39),
        std::ldexp(16777215.0f, 40),
        std::ldexp(16777215.0f, -54),
        std::ldexp(16777215.0f, -55),
        std::ldexp(8388609.0f, -23),
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(),
        -std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
        -std::numeric_limits<float>::quiet_NaN(),
    };
    for (const float v : values)
        for (int precision = 0; precision <= 12; ++precision)
            EXPECT_EQ(floatViaTextOut(v, precision), viaPrintf(double(v), precision)) << v << " with " << precision;
}

// Bit patterns of every exponent, and numbers of the size coordinates take,
// at every precision (bench/float_format_check compares all 2^32 patterns).
TEST(TextOutFixed, RandomFloatPatternsMatchPrintf)
{
    std::mt19937 random(2026);
    std::uniform_real_distribution<float> coordinate(-120.0f, 120.0f);
    for (int i = 0; i < 400000; ++i) {
        const uint32_t bits = uint32_t(random());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // Even rounds keep the raw pattern, which may be an infinity or a NaN; odd rounds use a
        // coordinate.
        if (i % 2)
            f = coordinate(random);
        const int precision = i % 10;
        ASSERT_EQ(floatViaTextOut(f, precision), viaPrintf(double(f), precision)) << f << " with " << precision;
        char record[TextOut::kMaxFloatFixedChars];
        if (precision == 3) {
            // putFloatFixed writes into the caller's buffer and returns the position after the
            // last character, so the length is the difference and no terminating zero is needed.
            const std::string direct(record, size_t(TextOut::putFloatFixed<3>(record, f) - record));
            ASSERT_EQ(direct, viaPrintf(double(f), 3)) << f;
        }
    }
}

TEST(TextOutFixed, RandomDoublesMatchPrintf)
{
    std::mt19937_64 random(777);
    std::uniform_real_distribution<double> scale(-12, 12);
    for (int i = 0; i < 100000; ++i) {
        // The exponent is drawn evenly, so each power of ten from 1e-12 to 1e12 gets a similar
        // share; drawing the value itself evenly would leave hardly any small numbers.
        const double v = std::pow(10.0, scale(random)) * ((random() & 1) ? 1 : -1);
        const int precision = int(random() % 10);
        ASSERT_EQ(viaTextOut(v, precision), viaPrintf(v, precision)) << v << " with " << precision;
    }
}

}  // namespace
