// Where the outline of a JSON text breaks: the brackets and strings alone,
// without the values. The parser finds such a fault before it has read a
// field and cannot say where it lies; this walk can, for the message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// JSON's white space.
inline bool isJsonSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A one-sentence message for a text that is cut short, closes a bracket it
// did not open, or goes on after its value ends; empty when the outline
// holds. Byte offsets are counted from `text` plus `base` (the bytes of
// the file before it).
std::string jsonOutlineFault(std::string_view text, size_t base);
