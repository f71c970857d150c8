// Packed colours: red + 256 * green + 65536 * blue in one 32-bit integer,
// the one colour form of settings, objects, lights and dialogs.
#pragma once

#include <cstdint>

inline int colourRed(uint32_t c)
{
    return int(c & 0xFF);
}
inline int colourGreen(uint32_t c)
{
    return int((c >> 8) & 0xFF);
}
inline int colourBlue(uint32_t c)
{
    return int((c >> 16) & 0xFF);
}
constexpr uint32_t packColour(int r, int g, int b)
{
    return uint32_t(r & 0xFF) | (uint32_t(g & 0xFF) << 8) | (uint32_t(b & 0xFF) << 16);
}
