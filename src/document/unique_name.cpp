#include "document/unique_name.h"

std::string uniqueName(const std::string& base, const std::string& countedBase,
                       const std::function<bool(const std::string&)>& isUsed)
{
    if (!isUsed(base))
        return base;
    for (unsigned long counter = 1;; ++counter) {
        const std::string digits = std::to_string(counter);
        const std::string candidate = countedBase + (counter < 10 ? "0" : "") + digits;
        if (!isUsed(candidate))
            return candidate;
    }
}
