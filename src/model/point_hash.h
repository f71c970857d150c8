// PointHash: a cage's vertex positions filed in cubic cells, to find every
// vertex within a small distance of a position without looking at the rest.
// Cells are hashed into a table of chains, so empty space costs nothing.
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
    Vector3 position(int i) const
    {
        const Point& p = points_[size_t(i)];
        return {p.x, p.y, p.z};
    }

    // Calls found(i) for each vertex i whose distance from `q` is at most
    // the radius.
    template <class Found>
    void forEachNear(const Vector3& q, Found found) const;

private:
    float radius_ = 0.0f;
    float cell_ = 1.0f;
    Vector3 origin_;
    struct Point {
        float x, y, z;
    };
    std::vector<Point> points_;  // plain triples: Vector3 carries a vtable pointer
    std::vector<int> heads_;  // per hashed cell: the first vertex, -1 none
    std::vector<int> next_;   // per vertex: the next one in its chain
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
            for (int64_t cz = z0; cz <= z1; ++cz)
                for (int i = heads_[slot(cx, cy, cz)]; i >= 0; i = next_[size_t(i)]) {
                    const Point& p = points_[size_t(i)];
                    const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
                    if (dx * dx + dy * dy + dz * dz <= r2)
                        found(i);
                }
}
