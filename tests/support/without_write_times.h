// Comparing written files whose bytes hold the moment they were written.
#pragma once

#include <string>

// COLLADA files carry the time they were written in <created> and
// <modified>; two writes a second apart differ only there. Those times are
// left empty, everything else is kept.
inline std::string withoutWriteTimes(std::string bytes)
{
    for (const std::string tag : {"created>", "modified>"}) {
        const std::string open = "<" + tag, close = "</" + tag;
        for (size_t at = bytes.find(open); at != std::string::npos; at = bytes.find(open, at + 1)) {
            const size_t from = at + open.size(), to = bytes.find(close, from);
            if (to != std::string::npos)
                bytes.erase(from, to - from);
        }
    }
    return bytes;
}
