/*
 * Finds an unused name by counting upwards, and checks or cleans the text of names character by
 * character.
 */
#include "document/unique_name.h"

#include <algorithm>

std::string uniqueName(const std::string& base, const std::string& countedBase,
                       const std::function<bool(const std::string&)>& isUsed)
{
    if (!isUsed(base))
        return base;
    for (unsigned long counter = 1;; ++counter) {
        const std::string digits = std::to_string(counter);
        // Pads to two digits: with "Box", 1 gives Box01, 10 gives Box10 and 100 gives Box100.
        const std::string candidate = countedBase + (counter < 10 ? "0" : "") + digits;
        if (!isUsed(candidate))
            return candidate;
    }
}

namespace {

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

bool isControl(char c)
{
    // The unsigned cast keeps bytes from 0x80 up, as in UTF-8 text, from counting as control
    // characters where char is signed.
    return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
}

}  // namespace

bool isOneLineName(const std::string& name)
{
    return std::none_of(name.begin(), name.end(), isLineEnd);
}

bool isPlainTextName(const std::string& name)
{
    return std::none_of(name.begin(), name.end(), isControl);
}

std::string plainTextName(std::string text)
{
    std::replace_if(text.begin(), text.end(), isControl, ' ');
    return text;
}
