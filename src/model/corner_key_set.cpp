// Open addressing with linear probing; the table doubles at half full.
#include "model/corner_key_set.h"

#include <algorithm>
#include <utility>

// Three compare-and-swap steps sort the corners: (7, 2, 5) becomes (2, 7, 5), then (2, 5, 7).
CornerKeySet::Key CornerKeySet::triangleKey(int a, int b, int c)
{
    if (a > b)
        std::swap(a, b);
    if (b > c)
        std::swap(b, c);
    if (a > b)
        std::swap(a, b);
    return {a, b, c, -1};
}

// Starts at the smallest corner and runs towards its smaller neighbour: {5, 2, 9, 4} gives {2, 5,
// 4, 9}.
CornerKeySet::Key CornerKeySet::quadKey(const Key& cycle)
{
    const size_t first = size_t(std::min_element(cycle.begin(), cycle.end()) - cycle.begin());
    const int next = cycle[(first + 1) % 4];
    const int previous = cycle[(first + 3) % 4];
    if (next < previous)
        return {cycle[first], next, cycle[(first + 2) % 4], previous};
    return {cycle[first], previous, cycle[(first + 2) % 4], next};
}

// Returns the slot holding the key or the empty slot where it belongs. The table must not be
// empty, its size must be a power of two for the mask, and a free slot must exist or the probe
// would not end.
size_t CornerKeySet::slotOf(const Key& key) const
{
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int v : key)
        h = (h ^ uint32_t(v)) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
    const size_t mask = slots_.size() - 1;
    size_t slot = size_t(h) & mask;
    while (slots_[slot][0] != kEmpty && slots_[slot] != key)
        slot = (slot + 1) & mask;
    return slot;
}

bool CornerKeySet::contains(const Key& key) const
{
    return !slots_.empty() && slots_[slotOf(key)][0] != kEmpty;
}

void CornerKeySet::insert(const Key& key)
{
    // Growing first also creates the table on the first insert. With 64 slots, the 33rd key
    // triggers it.
    if (2 * (count_ + 1) > slots_.size())
        grow();
    const size_t slot = slotOf(key);
    if (slots_[slot][0] == kEmpty) {
        slots_[slot] = key;
        ++count_;
    }
}

void CornerKeySet::grow()
{
    LargeVector<Key> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, old.size() * 2), Key{kEmpty, kEmpty, kEmpty, kEmpty});
    // Keys are placed anew because the mask has changed; count_ stays the same.
    for (const Key& key : old)
        if (key[0] != kEmpty)
            slots_[slotOf(key)] = key;
}
