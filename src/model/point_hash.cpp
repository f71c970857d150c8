#include "model/point_hash.h"

#include <algorithm>
#include <cmath>

PointHash::PointHash(const std::vector<VertexPtr>& vertices, float radius) : radius_(std::max(radius, 0.0f))
{
    const size_t n = vertices.size();
    Vector3 lo, hi;
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = *vertices[i];
        if (i == 0) {
            lo.assign(p);
            hi.assign(p);
        }
        lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    origin_ = lo;
    // Cells sixteen times the radius wide: a query mostly falls in one, and
    // the points of a cage lie far further apart than the radius (a
    // hundred thousandth of its size). A zero radius (all points in one
    // place) still needs cells of some size.
    cell_ = radius_ > 0.0f ? 16.0f * radius_ : 1.0f;
    // Cells so small that their numbers would not fit are made bigger: the
    // slots fill up, the answers stay the same.
    const float span = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
    if (span / cell_ > 1e9f)
        cell_ = span / 1e9f;

    size_t slots = 1;
    while (slots < 2 * n)
        slots <<= 1;
    mask_ = slots - 1;
    // Counted, then placed: each slot's points side by side, in list order.
    std::vector<uint32_t> slotOf(n);
    starts_.assign(slots + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = *vertices[i];
        slotOf[i] = uint32_t(slot(cellOf(p.x, origin_.x), cellOf(p.y, origin_.y), cellOf(p.z, origin_.z)));
        ++starts_[slotOf[i] + 1];
    }
    for (size_t s = 0; s < slots; ++s)
        starts_[s + 1] += starts_[s];
    std::vector<uint32_t> fill(starts_.begin(), starts_.end() - 1);
    points_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = *vertices[i];
        points_[fill[slotOf[i]]++] = {p.x, p.y, p.z, int(i)};
    }
}

int64_t PointHash::cellOf(float v, float o) const
{
    const float c = std::floor((v - o) / cell_);
    if (std::isnan(c))
        return 0;  // a coordinate that is not a number: any cell answers the same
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
