// Telling plain ASCII text (written as it is) from text that needs converting.
#include <gtest/gtest.h>

#include <string>

#include "files/shift_jis.h"

namespace {

TEST(PlainAscii, AnyByteFromTheUpperHalfAnywhereMakesTextNonAscii)
{
    // Lengths around the eight- and thirty-two-byte steps of the scan, with
    // the byte at every position: none may slip through a word boundary.
    for (const size_t length :
         {size_t(0), size_t(1), size_t(7), size_t(8), size_t(31), size_t(32), size_t(33), size_t(70)}) {
        const std::string ascii(length, 'a');
        EXPECT_TRUE(isPlainAscii(ascii)) << length;
        for (size_t at = 0; at < length; ++at)
            for (const char high : {'\x80', '\xE7', '\xFF'}) {
                std::string text = ascii;
                text[at] = high;
                EXPECT_FALSE(isPlainAscii(text)) << "length " << length << ", byte at " << at;
            }
    }
    EXPECT_TRUE(isPlainAscii(std::string("tab\tline\n\x7F", 10)));
}

}  // namespace
