/*
 * Holds TextOut::fixed to the exact characters printf produces for the same value and precision.
 * One test takes hand-picked edge cases, the other two large pseudo-random samples. Their seeds
 * are constants, so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "io/text/text_out.h"

namespace {

std::string viaPrintf(double v, int precision)
{
    // The longest case, -1e300 with 12 decimals, needs a sign, 301 digits, a point and 12
    // decimals: 315 characters.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%0.*f", precision, v);
    return buf;
}

std::string viaTextOut(double v, int precision)
{
    TextOut out;
    out.fixed(v, precision);
    return out.text;
}

TEST(TextOutFixed, TiesSignsAndLimitsMatchPrintf)
{
    // 0.0625 and 0.1875 are exact in binary, so three decimals make true ties, which round to
    // even: 0.062 and 0.188. 0.0005 is not exact, so its stored value decides. -0.0004 must keep
    // its sign as -0.000.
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
        std::memcpy(&f, &bits, sizeof f);
        // Rejected patterns are reused as signed integers times 1e-6, which lands within about
        // ±2147.5.
        if (!std::isfinite(f) || std::fabs(f) > 1e12f) {
            // Most bit patterns are far outside a scene; keep the in-range ones,
            // and fold some into the range coordinates really take.
            f = float(int32_t(bits)) * 1e-6f;
        }
        const int precision = (checked % 3 == 0) ? 6 : 3;
        // ASSERT stops at the first mismatch instead of reporting up to 200000.
        ASSERT_EQ(viaTextOut(double(f), precision), viaPrintf(double(f), precision)) << f;
        ++checked;
    }
}

TEST(TextOutFixed, RandomDoublesMatchPrintf)
{
    std::mt19937_64 random(777);
    // This draws the exponent, so every decade between 1e-12 and 1e12 is equally likely; drawing
    // the value directly would hardly ever give small numbers.
    std::uniform_real_distribution<double> scale(-12, 12);
    for (int i = 0; i < 100000; ++i) {
        const double v = std::pow(10.0, scale(random)) * ((random() & 1) ? 1 : -1);
        const int precision = int(random() % 10);
        ASSERT_EQ(viaTextOut(v, precision), viaPrintf(v, precision)) << v << " with " << precision;
    }
}

}  // namespace
