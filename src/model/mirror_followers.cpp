/*
 * Carries edits of selected or softly moved cage vertices across the active mirror planes.
 * mirrorFollowersOfSelection runs before the vertices move, since it pairs them by position, and
 * records list positions rather than pointers. applyPositions can then be replayed after each
 * change of the selection. mirrorMovedVertices does the same for vertices outside the selection,
 * working from their start positions and the search kept in the MirrorFollowers. Both ways choose
 * a leader by counting positive sides.
 */
#include "model/mirror_followers.h"

#include <unordered_map>

#include "model/mirror_counterparts.h"

namespace {

// The number of planes of `mask` on whose positive side `p` lies.
int positiveSides(const Vector3& p, unsigned mask, float tolerance)
{
    int n = 0;
    // A vertex within tolerance of a plane counts as not positive. With the X and Y planes on, (2,
    // -3, 5) scores 1: y is negative and z is not in the mask.
    for (unsigned axis : {kFlipX, kFlipY, kFlipZ})
        if ((mask & axis) && coordinateAlong(p, axis) > tolerance)
            ++n;
    return n;
}

bool inCage(const CSpatchObj& object, int i)
{
    return i >= 0 && size_t(i) < object.vertices.size();
}

void zeroAxes(Vector3& p, unsigned axes)
{
    p.set(axes & kFlipX ? 0.0f : p.x, axes & kFlipY ? 0.0f : p.y, axes & kFlipZ ? 0.0f : p.z);
}

}  // namespace

void MirrorFollowers::applyPositions(CSpatchObj& object) const
{
    // Holds come first because the reflections below copy the leader's coordinates: a leader
    // drifted to x = 0.001 is put back to 0 before its follower is set.
    for (const Hold& h : holds)
        if (inCage(object, h.vertex))
            zeroAxes(*object.vertexAt(h.vertex), h.axes);
    for (const Follow& f : follows)
        if (inCage(object, f.leader) && inCage(object, f.follower))
            *object.vertexAt(f.follower) = reflected(*object.vertexAt(f.leader), f.flips);
}

MirrorFollowers mirrorFollowersOfSelection(const CSpatchObj& object, unsigned mask, bool keepSearch)
{
    MirrorFollowers out;
    if (!mask || object.vertices.empty())
        return out;
    auto kept = std::make_shared<const MirrorSearch>(object);
    const MirrorSearch& search = *kept;
    const float tolerance = search.tolerance();
    out.mask = mask;
    if (keepSearch)
        out.search = kept;
    const std::vector<unsigned> reflections = reflectionsOf(mask);
    // Equal counts fall back to list order, so exactly one of two vertices outranks the other.
    // Under X and Y, (1, -1) and (-1, 1) both score 1 and the earlier one leads.
    const auto outranks = [&](int a, int b) {
        const int pa = positiveSides(*object.vertexAt(a), mask, tolerance);
        const int pb = positiveSides(*object.vertexAt(b), mask, tolerance);
        return pa > pb || (pa == pb && a < b);
    };

    std::vector<int> partner(reflections.size());
    for (size_t i = 0; i < object.vertices.size(); ++i) {
        const PatchVertex& v = *object.vertices[i];
        if (!v.selected)
            continue;
        const int self = int(i);
        bool leads = true, lonely = false;
        // Partners are stored first, since a later reflection can still show that this vertex does
        // not lead.
        for (size_t r = 0; r < reflections.size(); ++r) {
            partner[r] = search.counterpartOf(self, reflections[r]);
            const int p = partner[r];
            lonely = lonely || p < 0;
            if (p >= 0 && p != self && object.vertexAt(p)->selected && outranks(p, self))
                leads = false;
        }
        // Counted once however many reflections lack a partner, and also for a vertex that does
        // not lead.
        out.alone += lonely ? 1 : 0;
        if (!leads)
            continue;
        unsigned onPlanes = 0;
        for (unsigned axis : {kFlipX, kFlipY, kFlipZ})
            if ((mask & axis) && onMirrorPlanes(v, axis, tolerance))
                onPlanes |= axis;
        if (onPlanes)
            out.holds.push_back({self, onPlanes});
        for (size_t r = 0; r < reflections.size(); ++r)
            if (partner[r] >= 0 && partner[r] != self)
                out.follows.push_back({self, partner[r], reflections[r]});
    }
    return out;
}

void mirrorMovedVertices(const MirrorFollowers& followers, CSpatchObj& object, const std::vector<MovedVertex>& moved)
{
    if (!followers.search || moved.empty())
        return;
    const MirrorSearch& search = *followers.search;
    const float tolerance = search.tolerance();
    std::unordered_map<const PatchVertex*, Vector3> startOf;
    for (const MovedVertex& m : moved)
        startOf.emplace(m.vertex, m.start);
    const std::vector<unsigned> reflections = reflectionsOf(followers.mask);
    for (const MovedVertex& m : moved) {
        PatchVertex& v = *m.vertex;
        // Ranked by the start position, so the leader stays the same when a vertex crosses a plane
        // during the step.
        const int rank = positiveSides(m.start, followers.mask, tolerance);
        for (unsigned flips : reflections) {
            // The search is asked about the start, because the vertex has already left the place
            // where its counterpart mirrors it.
            const int c = search.counterpartAt(v, m.start, flips);
            if (c < 0 || size_t(c) >= object.vertices.size())
                continue;
            PatchVertex* other = object.vertexAt(c);
            if (other == &v) {
                if (flips == kFlipX || flips == kFlipY || flips == kFlipZ)
                    zeroAxes(v, flips);  // on the plane: stays there
                continue;
            }
            if (other->selected)
                continue;  // it moves with the selection, and this one follows it
            auto moving = startOf.find(other);
            if (moving != startOf.end()) {
                const int otherRank = positiveSides(moving->second, followers.mask, tolerance);
                if (otherRank > rank || (otherRank == rank && other < &v))
                    continue;  // the other one leads
            }
            *other = reflected(v, flips);
        }
    }
}
