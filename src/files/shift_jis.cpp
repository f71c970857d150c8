#include "files/shift_jis.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace {

// Runs iconv over the whole input, replacing what cannot be converted.
// `skipBad` says how many input bytes one bad sequence spans.
template <typename SkipBad>
std::string convert(const char* to, const char* from, std::string_view in, SkipBad skipBad)
{
    if (isPlainAscii(in))
        return std::string(in);
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(in);
    std::string out;
    out.resize(in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
            break;
        if (errno == E2BIG) {
            const size_t used = size_t(dst - out.data());
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
            continue;
        }
        // EILSEQ or EINVAL: replace one character and go on.
        if (dstLeft == 0) {
            const size_t used = size_t(dst - out.data());
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
        }
        *dst++ = '?';
        --dstLeft;
        size_t skip = skipBad(reinterpret_cast<const unsigned char*>(src), srcLeft);
        src += skip;
        srcLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(size_t(dst - out.data()));
    iconv_close(cd);
    return out;
}

size_t utf8SequenceLength(const unsigned char* s, size_t left)
{
    size_t n = 1;
    while (n < left && n < 4 && (s[n] & 0xC0) == 0x80)
        ++n;
    return n;
}

// A lead byte with a trail byte after it is one character (one the table
// lacks); any other bad byte stands alone, so that a line end after a stray
// lead byte is kept.
size_t sjisSequenceLength(const unsigned char* s, size_t left)
{
    const unsigned char c = s[0];
    const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    if (!lead || left < 2)
        return 1;
    const unsigned char t = s[1];
    const bool trail = (t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC);
    return trail ? 2 : 1;
}

}  // namespace

// Eight bytes at a time: every chunk of every export passes through here.
bool isPlainAscii(std::string_view bytes)
{
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    uint64_t seen = 0;
    for (; end - p >= 32; p += 32) {
        uint64_t w[4];
        std::memcpy(w, p, sizeof w);
        seen |= w[0] | w[1] | w[2] | w[3];
        if (seen & kHighBits)
            return false;
    }
    for (; p < end; ++p)
        seen |= static_cast<unsigned char>(*p);
    return (seen & kHighBits) == 0;
}

std::string utf8ToShiftJis(std::string_view utf8)
{
    return convert("CP932", "UTF-8", utf8, utf8SequenceLength);
}

std::string shiftJisToUtf8(std::string_view sjis)
{
    return convert("UTF-8", "CP932", sjis, sjisSequenceLength);
}
