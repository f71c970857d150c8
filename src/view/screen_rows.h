// Where drawn things land on the screen, row-wise, and the split of a frame
// into horizontal bands of about equal work. Bands of one frame are drawn
// apart (view/gl/band_workers.h); each draws only what may touch its rows.
//
// Rows are framebuffer rows as OpenGL counts them: 0 at the bottom.
#pragma once

#include <cstddef>
#include <vector>

// An axis-aligned box in drawing coordinates; empty until a point is added.
struct Box3 {
    float lo[3] = {1e30f, 1e30f, 1e30f};
    float hi[3] = {-1e30f, -1e30f, -1e30f};

    void add(const float* p)
    {
        for (int c = 0; c < 3; ++c) {
            lo[c] = p[c] < lo[c] ? p[c] : lo[c];
            hi[c] = p[c] > hi[c] ? p[c] : hi[c];
        }
    }
    bool empty() const { return lo[0] > hi[0]; }
};

// The rows a box may touch, inclusive; lo > hi for none.
struct RowSpan {
    float lo = 0.0f;
    float hi = -1.0f;

    bool touches(int firstRow, int endRow) const { return hi >= float(firstRow) && lo < float(endRow); }
};

// The rows one band of a frame draws: first up to end, not included.
struct RowBand {
    int first = 0;
    int end = 0;
};

// Each run of consecutive chunks whose rows touch the band, in order, as
// run(firstChunk, endChunk).
template <class Run>
void forEachTouchingRun(const std::vector<RowSpan>& chunks, RowBand band, Run&& run)
{
    const size_t count = chunks.size();
    for (size_t first = 0; first < count;) {
        if (!chunks[first].touches(band.first, band.end)) {
            ++first;
            continue;
        }
        size_t end = first + 1;
        while (end < count && chunks[end].touches(band.first, band.end))
            ++end;
        run(first, end);
        first = end;
    }
}

// The box of the points `first` up to `end` (not included) of x y z
// triples.
Box3 boxOfPoints(const float* xyz, size_t first, size_t end);

class ScreenRows {
public:
    // `clipFromDrawing`: projection times model-view, column-major as
    // OpenGL keeps them; `viewportY`, `viewportHeight` as glViewport has
    // them; `margin`: rows added on both sides (for point sizes, line
    // widths and the rounding of what is drawn against its box).
    ScreenRows(const double clipFromDrawing[16], int viewportY, int viewportHeight, float margin);

    // Whatever lies inside the box lands within these rows. A box reaching
    // up to or behind the eye's plane may land anywhere: all rows.
    RowSpan rowsOf(const Box3& box) const;

private:
    double m_[16];
    double y0_, height_;
    float margin_;
};

// Band edges for a frame of `height` rows split into `bands` bands
// (bands + 1 rising values from 0 to height), so that each band holds
// about the same weight: each span spreads its weight evenly over its
// rows (clipped to the frame). Every band is at least one row high;
// fewer bands are made when the frame has fewer rows.
std::vector<int> balancedBandEdges(const std::vector<RowSpan>& spans, const std::vector<float>& weights,
                                   int height, int bands);
