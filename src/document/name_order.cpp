/*
 * Compares two names in two passes, first with case folded and then by raw bytes to break ties,
 * giving the panels a strict order for sorting.
 */
#include "document/name_order.h"

#include <algorithm>

namespace {
// Folds ASCII letters alone, independent of locale; other bytes, including those of UTF-8
// sequences, pass unchanged.
unsigned char folded(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}
}  // namespace

bool nameOrderLess(const std::string& a, const std::string& b)
{
    const bool foldedLess = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                         [](char x, char y) { return folded(x) < folded(y); });
    if (foldedLess)
        return true;
    const bool foldedGreater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                            [](char x, char y) { return folded(x) < folded(y); });
    // "Ab" and "ab" tie when folded, so the bytes decide: 'A' (65) precedes 'a' (97).
    return !foldedGreater && a < b;
}
