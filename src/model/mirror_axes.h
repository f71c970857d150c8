// The planes of mirror editing: which of x = 0, y = 0, z = 0 (in an
// object's own coordinates) are on, and the reflections they make. A set of
// reflected axes is a bit mask: 1 x, 2 y, 4 z; with several planes on, every
// non-empty combination of them is a reflection of its own (x and z on give
// x, z and the turn about y that reflects both).
#pragma once

#include <vector>

#include "geometry/vector3.h"

inline constexpr unsigned kFlipX = 1, kFlipY = 2, kFlipZ = 4;

struct MirrorAxes {
    int x = 0;
    int y = 0;
    int z = 0;

    unsigned mask() const { return (x ? kFlipX : 0u) | (y ? kFlipY : 0u) | (z ? kFlipZ : 0u); }
    bool any() const { return mask() != 0; }
    bool operator==(const MirrorAxes& o) const { return x == o.x && y == o.y && z == o.z; }
};

// `p` with the coordinates of the axes in `flips` negated.
inline Vector3 reflected(const Vector3& p, unsigned flips)
{
    return {flips & kFlipX ? -p.x : p.x, flips & kFlipY ? -p.y : p.y, flips & kFlipZ ? -p.z : p.z};
}

// Every non-empty combination of the axes in `mask`, smallest first.
inline std::vector<unsigned> reflectionsOf(unsigned mask)
{
    std::vector<unsigned> out;
    for (unsigned s = 1; s < 8; ++s)
        if ((s & mask) == s)
            out.push_back(s);
    return out;
}

// The coordinate of `p` along axis bit `flip` (one of kFlipX, kFlipY, kFlipZ).
inline float coordinateAlong(const Vector3& p, unsigned flip)
{
    return flip == kFlipX ? p.x : flip == kFlipY ? p.y : p.z;
}
