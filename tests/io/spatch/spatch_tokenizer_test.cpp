/*
 * Checks how SpatchTokenizer turns tokens into numbers: floats must carry the very bits
 * std::from_chars gives for the same token, and integers must fill the range of int and be refused
 * beyond it. Every float token goes through both parsers and the results are compared as bit
 * patterns. The integer test walks one tokenizer along a single string, so its checks must keep
 * the order of the tokens.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>

#include "io/spatch/spatch_tokenizer.h"

namespace {

// What from_chars makes of the whole token, bit for bit.
bool referenceFloat(const std::string& token, float& value)
{
    const auto r = std::from_chars(token.data(), token.data() + token.size(), value);
    // The end pointer must reach the end of the token, or "2.5x" would pass as 2.5.
    return r.ec == std::errc() && r.ptr == token.data() + token.size();
}

uint32_t bitsOf(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

void expectSameAsFromChars(const std::string& token)
{
    float expected = 0, got = 0;
    ASSERT_TRUE(referenceFloat(token, expected)) << token;
    SpatchTokenizer tok(token);
    ASSERT_TRUE(tok.number(got)) << token;
    // Comparing bits tells -0 from 0, which == on floats would not.
    EXPECT_EQ(bitsOf(got), bitsOf(expected)) << token;
}

TEST(SpatchTokenizer, FloatsAreRoundedExactlyAsFromCharsRoundsThem)
{
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> wide(-1e7, 1e7);
    std::uniform_int_distribution<uint64_t> digits(0, 999999999999999ull);
    std::uniform_int_distribution<int> point(0, 15);
    char buf[64];
    for (int i = 0; i < 200000; ++i) {
        std::snprintf(buf, sizeof buf, "%0.6f", double(float(wide(rng)) / float(1 + i % 1000)));
        expectSameAsFromChars(buf);
        // Up to fifteen random digits with the point anywhere.
        std::string d = std::to_string(digits(rng));
        // The + 1 lets the point stand behind the last digit too: "123" may become ".123" or
        // "123.".
        const size_t at = size_t(point(rng)) % (d.size() + 1);
        d.insert(at, ".");
        expectSameAsFromChars(d);
    }
    // Exactly halfway between two floats, and very close to it.
    for (const char* t :
         {"16777217", "16777219", "1.00000005960464477539", "0.000000000000000000000000000000000000011754942",
          "-0.000000", "0.5", ".5", "5.", "0.1", "3.4028234", "123456789012345", "1e-3"})
        expectSameAsFromChars(t);
}

TEST(SpatchTokenizer, IntegersCoverTheIntRangeAndNoMore)
{
    SpatchTokenizer tok("2147483647 -2147483648 +7 2147483648 -2147483649 99999999999999999999 12x - 007");
    int v = 0;
    ASSERT_TRUE(tok.integer(v));
    EXPECT_EQ(v, 2147483647);
    ASSERT_TRUE(tok.integer(v));
    // Written as a difference because 2147483648 does not fit in an int, so negating it would not
    // give an int constant.
    EXPECT_EQ(v, -2147483647 - 1);
    ASSERT_TRUE(tok.integer(v));
    EXPECT_EQ(v, 7);
    // A refused token is still used up, so three calls meet three different tokens.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(tok.integer(v));
        EXPECT_EQ(tok.status(), SpatchTokenizer::Status::OutOfRange) << i;
    }
    EXPECT_FALSE(tok.integer(v));
    EXPECT_EQ(tok.status(), SpatchTokenizer::Status::NotNumber);
    EXPECT_EQ(tok.lastToken(), "12x");
    EXPECT_FALSE(tok.integer(v));
    EXPECT_EQ(tok.status(), SpatchTokenizer::Status::NotNumber);
    ASSERT_TRUE(tok.integer(v));
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(tok.integer(v));
    EXPECT_EQ(tok.status(), SpatchTokenizer::Status::End);
}

}  // namespace
