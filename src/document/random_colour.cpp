/*
 * Packs three rand() draws into one colour; separate statements fix the draw order.
 */
#include "document/random_colour.h"

#include <cstdlib>

#include "model/base_obj.h"

uint32_t randomColour()
{
    const int red = std::rand() % 255;
    const int green = std::rand() % 255;
    const int blue = std::rand() % 255;
    return packColour(red, green, blue);
}
