// CornerKeySet: the corners of the surfaces a search has accepted, as a hash
// set, so that the duplicate rule costs the same whether a vertex corners
// four surfaces or four thousand (as in a cage where every point is joined
// to every other).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/large_buffer.h"

class CornerKeySet {
public:
    // Vertex numbers; a triangle's fourth entry is -1.
    using Key = std::array<int, 4>;

    // The same key for the same three corners in any order.
    static Key triangleKey(int a, int b, int c);
    // The same key for four distinct corners in the same cycle, whichever
    // corner it starts on and whichever way it runs.
    static Key quadKey(const Key& cycle);

    bool contains(const Key& key) const;
    void insert(const Key& key);
    size_t size() const { return count_; }

private:
    static constexpr int kEmpty = -2;  // no vertex number is below -1
    size_t slotOf(const Key& key) const;
    void grow();

    LargeVector<Key> slots_;
    size_t count_ = 0;
};
