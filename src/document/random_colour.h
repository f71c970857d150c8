// The random colour given to objects made by the object panel's New and
// Copy: red, green and blue from three successive rand() draws, each
// reduced modulo 255 (so 0-254).
#pragma once

#include <cstdint>

uint32_t randomColour();
