/*
 * Masks control bytes in a name, keeping its length.
 */
#include "export/written_names.h"

std::string lineSafeName(std::string_view name)
{
    std::string safe(name);
    // The cast spares bytes above 0x7F where char is signed.
    for (char& c : safe)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '_';
    return safe;
}
