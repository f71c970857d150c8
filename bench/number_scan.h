// The plain C reading baseline shared by the benchmarks: strtof over every
// whitespace-separated token of a loaded buffer, words skipped. Returns the
// sum so that the work cannot be optimised away.
#pragma once

#include <cstddef>
#include <cstdlib>

inline double sumNumbersIn(const char* buf, size_t len)
{
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    double sum = 0;
    const char* p = buf;
    const char* end = buf + len;
    while (p < end) {
        while (p < end && space(*p))
            ++p;
        if (p == end)
            break;
        char* stop = nullptr;
        const float v = std::strtof(p, &stop);
        if (stop == p) {
            while (p < end && !space(*p))
                ++p;
        } else {
            sum += v;
            p = stop;
        }
    }
    return sum;
}
