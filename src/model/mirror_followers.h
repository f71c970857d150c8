// MirrorFollowers: what a change of a cage's selected vertices does across
// the mirror planes that are on. Made at the start of a step from the
// counterparts of the selection; after each change of the selected
// vertices `applyPositions` holds those on a plane on it and sets every
// counterpart to the reflection of the vertex it follows.
//
// Each selected vertex and its counterparts form a group with one leader:
// the selected member on the positive side of the most planes (then the
// first in the list); every other member, selected or not, follows it. So a
// selection taken from both halves keeps the cage symmetric too.
#pragma once

#include <memory>
#include <vector>

#include "model/mirror_axes.h"
#include "model/spatch_obj.h"

class MirrorSearch;

struct MirrorFollowers {
    struct Follow {
        int leader = 0;  // list positions in the cage
        int follower = 0;
        unsigned flips = 0;
    };
    struct Hold {
        int vertex = 0;
        unsigned axes = 0;  // the planes it lies on: those coordinates stay 0
    };
    std::vector<Follow> follows;
    std::vector<Hold> holds;
    // Selected vertices without a counterpart under some reflection: they
    // change alone.
    int alone = 0;
    // The planes, and the search made at the start of the step, kept when
    // vertices that are not selected may move with the selection too (soft
    // selection's followers) and need their counterparts during the step.
    unsigned mask = 0;
    std::shared_ptr<const MirrorSearch> search;

    bool empty() const { return follows.empty() && holds.empty(); }
    void clear() { *this = MirrorFollowers(); }

    // Puts the holds, then the followers, in place. Positions outside the
    // cage (it changed since) are skipped.
    void applyPositions(CSpatchObj& object) const;
    // A follower added by hand (a new point and its twin).
    void addFollow(int leader, int follower, unsigned flips) { follows.push_back({leader, follower, flips}); }
};

// The followers of `object`'s selection for the planes in `mask`; empty
// when the mask is. With `keepSearch` the search stays in the result.
MirrorFollowers mirrorFollowersOfSelection(const CSpatchObj& object, unsigned mask, bool keepSearch = false);

// A vertex moved during a step besides the selection, from where it stood
// when the step began.
struct MovedVertex {
    PatchVertex* vertex = nullptr;
    Vector3 start;
};

// Gives the counterparts of `moved` (those that are not selected and do
// not move themselves) the reflections of their positions, and holds those
// on a plane on it. Of two moved counterparts the one on the positive side
// of more planes leads. Needs the search kept at the start of the step.
void mirrorMovedVertices(const MirrorFollowers& followers, CSpatchObj& object, const std::vector<MovedVertex>& moved);
