// PointHash: a cage's vertex positions filed in cubic cells, to find every
// vertex within a small distance of a position without looking at the rest.
// Cells are hashed into a table of slots, so empty space costs nothing; the
// points of a slot lie side by side, so a query reads little memory.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector3.h"
#include "model/patch_records.h"

class PointHash {
public:
    // Files the positions of `vertices` (by list position) for queries of
    // a radius up to `radius`.
    PointHash(const std::vector<VertexPtr>& vertices, float radius);

    float radius() const { return radius_; }

    // Calls found(i) for each vertex i whose distance from `q` is at most
    // the radius.
    template <class Found>
    void forEachNear(const Vector3& q, Found found) const;

private:
    float radius_ = 0.0f;
    float cell_ = 1.0f;
    Vector3 origin_;
    struct Point {
        float x, y, z;  // plain triples: Vector3 carries a vtable pointer
        int index;      // in the list the hash was made from
    };
    std::vector<Point> points_;     // slot after slot
    std::vector<uint32_t> starts_;  // per slot: its first point; one more at the end
    uint64_t mask_ = 0;

    int64_t cellOf(float v, float o) const;
    size_t slot(int64_t cx, int64_t cy, int64_t cz) const;
};

template <class Found>
void PointHash::forEachNear(const Vector3& q, Found found) const
{
    if (points_.empty())
        return;
    const float r = radius_;
    const int64_t x0 = cellOf(q.x - r, origin_.x), x1 = cellOf(q.x + r, origin_.x);
    const int64_t y0 = cellOf(q.y - r, origin_.y), y1 = cellOf(q.y + r, origin_.y);
    const int64_t z0 = cellOf(q.z - r, origin_.z), z1 = cellOf(q.z + r, origin_.z);
    const float r2 = r * r;
    // The radius is half a cell at most: two cells per axis at most.
    for (int64_t cx = x0; cx <= x1; ++cx)
        for (int64_t cy = y0; cy <= y1; ++cy)
            for (int64_t cz = z0; cz <= z1; ++cz) {
                const size_t s = slot(cx, cy, cz);
                for (uint32_t k = starts_[s]; k < starts_[s + 1]; ++k) {
                    const Point& p = points_[k];
                    const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
                    if (dx * dx + dy * dy + dz * dz <= r2)
                        found(p.index);
                }
            }
}
