#include "model/point_hash.h"

#include <algorithm>
#include <cmath>

PointHash::PointHash(const std::vector<VertexPtr>& vertices, float radius) : radius_(std::max(radius, 0.0f))
{
    points_.reserve(vertices.size());
    Vector3 lo, hi;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& p = *vertices[i];
        points_.push_back({p.x, p.y, p.z});
        if (i == 0) {
            lo.assign(p);
            hi.assign(p);
        }
        lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    origin_ = lo;
    // Cells twice the radius wide; a zero radius (all points in one place)
    // still needs cells of some size.
    cell_ = radius_ > 0.0f ? 2.0f * radius_ : 1.0f;
    // Cells so small that their numbers would not fit are made bigger: the
    // chains grow, the answers stay the same.
    const float span = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
    if (span / cell_ > 1e9f)
        cell_ = span / 1e9f;

    size_t slots = 1;
    while (slots < 2 * points_.size())
        slots <<= 1;
    mask_ = slots - 1;
    heads_.assign(slots, -1);
    next_.assign(points_.size(), -1);
    for (size_t i = points_.size(); i-- > 0;) {
        const Point& p = points_[i];
        const size_t s = slot(cellOf(p.x, origin_.x), cellOf(p.y, origin_.y), cellOf(p.z, origin_.z));
        next_[i] = heads_[s];
        heads_[s] = int(i);
    }
}

int64_t PointHash::cellOf(float v, float o) const
{
    const float c = std::floor((v - o) / cell_);
    // A query far outside the points lands in a cell no point is in.
    return int64_t(std::clamp(c, -4e9f, 4e9f));
}

size_t PointHash::slot(int64_t cx, int64_t cy, int64_t cz) const
{
    uint64_t h = uint64_t(cx) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(cy) * 0xC2B2AE3D27D4EB4Full + (h >> 29);
    h ^= uint64_t(cz) * 0x165667B19E3779F9ull + (h >> 32);
    h ^= h >> 31;
    return size_t(h & mask_);
}
