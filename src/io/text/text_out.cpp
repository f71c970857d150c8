/*
 * Formats numbers into a local buffer and appends the result to `text`, returning the object so
 * that calls chain; fixed falls back on printf for results too long for its buffer.
 */
#include "io/text/text_out.h"

#include <charconv>
#include <cstdio>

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

TextOut& TextOut::fixed(double v, int precision)
{
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
    // The largest doubles have 309 digits before the point, so with sign and point 89 decimals
    // still fit in 400 characters.
    if (r.ec == std::errc()) {
        text.append(buf, size_t(r.ptr - buf));
        return *this;
    }
    return printf("%0.*f", precision, v);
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
    // The first vsnprintf uses up `args`; a result of 512 characters or more needs a second pass
    // from the start. A negative count, a formatting error, appends nothing.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n >= 0 && size_t(n) < sizeof buf) {
        text.append(buf, size_t(n));
    } else if (n >= 0) {
        std::string big(size_t(n) + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, copy);
        big.resize(size_t(n));
        text.append(big);
    }
    va_end(copy);
    return *this;
}
