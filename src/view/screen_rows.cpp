#include "view/screen_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float kEverywhere = 1e30f;

// Nearer to the eye's plane than this (in clip w), a point's row is not
// worth computing: the box counts as reaching everywhere.
constexpr double kNearestW = 1e-6;

}  // namespace

Box3 boxOfPoints(const float* xyz, size_t first, size_t end)
{
    Box3 box;
    for (size_t k = first; k < end; ++k)
        box.add(xyz + 3 * k);
    return box;
}

ScreenRows::ScreenRows(const double clipFromDrawing[16], int viewportY, int viewportHeight, float margin)
    : y0_(viewportY), height_(viewportHeight), margin_(margin)
{
    std::copy(clipFromDrawing, clipFromDrawing + 16, m_);
}

RowSpan ScreenRows::rowsOf(const Box3& box) const
{
    if (box.empty())
        return {};
    double lo = 1e300, hi = -1e300;
    for (int corner = 0; corner < 8; ++corner) {
        const double x = (corner & 1) ? box.hi[0] : box.lo[0];
        const double y = (corner & 2) ? box.hi[1] : box.lo[1];
        const double z = (corner & 4) ? box.hi[2] : box.lo[2];
        const double clipY = m_[1] * x + m_[5] * y + m_[9] * z + m_[13];
        const double clipW = m_[3] * x + m_[7] * y + m_[11] * z + m_[15];
        if (!(clipW > kNearestW))
            return {-kEverywhere, kEverywhere};
        const double row = y0_ + (clipY / clipW + 1.0) * 0.5 * height_;
        lo = std::min(lo, row);
        hi = std::max(hi, row);
    }
    if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi))
        return {-kEverywhere, kEverywhere};
    // Far off the frame on either side, the exact row no longer matters.
    const double limit = 1e9;
    return {float(std::max(lo, -limit)) - margin_, float(std::min(hi, limit)) + margin_};
}

std::vector<int> balancedBandEdges(const std::vector<RowSpan>& spans, const std::vector<float>& weights,
                                   int height, int bands)
{
    bands = std::max(1, std::min(bands, height));
    std::vector<int> edges(size_t(bands) + 1, 0);
    if (height <= 0)
        return std::vector<int>{0, 0};
    // Weight per row: each span's weight spread evenly over its rows in
    // the frame, summed through a difference array.
    std::vector<double> change(size_t(height) + 1, 0.0);
    double total = 0.0;
    for (size_t k = 0; k < spans.size() && k < weights.size(); ++k) {
        const RowSpan& s = spans[k];
        if (!(s.hi >= 0.0f) || !(s.lo < float(height)) || !(weights[k] > 0.0f))
            continue;
        const int first = std::max(0, int(std::floor(std::max(s.lo, 0.0f))));
        const int last = std::min(height - 1, int(std::floor(std::min(s.hi, float(height - 1)))));
        if (last < first)
            continue;
        const double perRow = double(weights[k]) / double(last - first + 1);
        change[size_t(first)] += perRow;
        change[size_t(last) + 1] -= perRow;
        total += weights[k];
    }
    edges.back() = height;
    int band = 1;
    double running = 0.0, row = 0.0;
    for (int y = 0; y < height && band < bands; ++y) {
        row += change[size_t(y)];
        running += row;
        // Close bands while the weight so far reaches their share, one row
        // at least each, leaving a row for each band still to come.
        while (band < bands && total > 0.0 && running >= total * double(band) / double(bands) &&
               y + 1 <= height - (bands - band)) {
            edges[size_t(band)] = std::max(y + 1, edges[size_t(band) - 1] + 1);
            ++band;
        }
    }
    // Without weight, or where the weight ran out early: equal rows.
    for (; band < bands; ++band) {
        const int even = int(int64_t(height) * band / bands);
        edges[size_t(band)] = std::max(even, edges[size_t(band) - 1] + 1);
    }
    for (int b = bands - 1; b >= 1; --b)
        edges[size_t(b)] = std::min(edges[size_t(b)], edges[size_t(b) + 1] - 1);
    return edges;
}
