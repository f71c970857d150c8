// How an object's surfaces meet: each surface side numbered by the curve
// piece it runs along, the surfaces grouped into pieces joined side to
// side, and a turn for each surface that makes neighbours agree on which
// way is out (neighbours then run along their common side in opposite
// directions).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CSpatchObj;
struct PatchSurface;

struct SurfaceSide {
    uint32_t piece = 0;   // number of the curve piece, see SurfaceSides::pieceCount
    bool forward = true;  // runs along its curve's knot order
};

struct SurfaceSides {
    // Per surface, in the object's list order.
    std::vector<SurfaceSide> sides;  // 4 per surface (the fourth unused on triangles)
    std::vector<uint8_t> flipped;    // 1: evaluate the other way round
    std::vector<uint32_t> group;     // number of the joined piece the surface belongs to
    // Per joined group: its surfaces in the order they were reached, and
    // whether every side it has is shared with exactly one other surface
    // (a closed shell).
    std::vector<std::vector<uint32_t>> groupSurfaces;
    std::vector<uint8_t> groupClosed;
    uint32_t pieceCount = 0;
    uint32_t piecesUsed = 0;  // pieces that some surface runs along

    const SurfaceSide& side(size_t surface, int i) const { return sides[4 * surface + size_t(i)]; }
};

// Needs the object prepared for reading: surfaces current, vertices and
// curves numbered.
SurfaceSides findSurfaceSides(const CSpatchObj& object);
