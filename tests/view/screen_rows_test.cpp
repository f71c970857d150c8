// Where boxes land on the screen, row-wise, and frames split into bands of
// equal work.
#include <gtest/gtest.h>

#include <numeric>

#include "view/screen_rows.h"

namespace {

// glOrtho(-1, 1, -1, 1, -1, 1) with the identity model-view: clip y is
// drawing y, w is 1.
const double kOrtho[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};

// gluPerspective(90, 1, 1, 100) with the identity model-view: w = -z.
const double kPerspective[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -101.0 / 99, -1, 0, 0, -200.0 / 99, 0};

Box3 boxOf(std::initializer_list<float> lo, std::initializer_list<float> hi)
{
    Box3 box;
    box.add(lo.begin());
    box.add(hi.begin());
    return box;
}

TEST(ScreenRows, BoxesLandOnTheRowsOfTheirCornersWithTheMargin)
{
    const ScreenRows ortho(kOrtho, 0, 100, 2.0f);
    const RowSpan middle = ortho.rowsOf(boxOf({-0.5f, -0.5f, 0}, {0.5f, 0.0f, 0.2f}));
    EXPECT_FLOAT_EQ(middle.lo, 25.0f - 2.0f);
    EXPECT_FLOAT_EQ(middle.hi, 50.0f + 2.0f);
    EXPECT_TRUE(middle.touches(50, 60));
    EXPECT_TRUE(middle.touches(0, 24));
    EXPECT_FALSE(middle.touches(53, 100));
    EXPECT_FALSE(middle.touches(0, 23));
    EXPECT_FALSE(ortho.rowsOf(Box3{}).touches(0, 100));  // nothing in it

    // In perspective the far end of a box shrinks towards the middle row.
    const ScreenRows persp(kPerspective, 10, 100, 0.0f);
    const RowSpan slanted = persp.rowsOf(boxOf({0, 1, -2}, {0, 2, -4}));
    EXPECT_FLOAT_EQ(slanted.lo, 10.0f + 50.0f * (1.0f + 1.0f / 4.0f));
    EXPECT_FLOAT_EQ(slanted.hi, 10.0f + 50.0f * (1.0f + 2.0f / 2.0f));

    // Reaching the eye's plane or behind it: anywhere.
    for (const Box3& box : {boxOf({0, 0, -1}, {1, 1, 0}), boxOf({0, 0, 1}, {1, 1, 2})}) {
        const RowSpan all = persp.rowsOf(box);
        EXPECT_TRUE(all.touches(-100000, -99999));
        EXPECT_TRUE(all.touches(99999, 100000));
    }
}

TEST(ScreenRows, BoxesCoverTheirRunOfPoints)
{
    const float xyz[] = {0, 0, 0, 1, 2, 3, -1, 5, 0, 4, 4, 4, 7, -7, 0};
    const Box3 boxes[] = {boxOfPoints(xyz, 0, 2), boxOfPoints(xyz, 2, 4), boxOfPoints(xyz, 4, 5)};
    EXPECT_EQ(boxes[0].hi[2], 3.0f);
    EXPECT_EQ(boxes[1].lo[0], -1.0f);
    EXPECT_EQ(boxes[1].hi[1], 5.0f);
    EXPECT_EQ(boxes[2].lo[1], -7.0f);  // a run of one point
    EXPECT_EQ(boxes[2].hi[1], -7.0f);
    EXPECT_TRUE(boxOfPoints(xyz, 3, 3).empty());
}

// The work in each band of the split, as the spans spread it.
std::vector<double> workPerBand(const std::vector<RowSpan>& spans, const std::vector<float>& weights,
                                const std::vector<int>& edges)
{
    std::vector<double> work(edges.size() - 1, 0.0);
    for (size_t k = 0; k < spans.size(); ++k)
        for (int row = int(spans[k].lo); row <= int(spans[k].hi); ++row)
            for (size_t b = 0; b + 1 < edges.size(); ++b)
                if (row >= edges[b] && row < edges[b + 1])
                    work[b] += weights[k] / (spans[k].hi - spans[k].lo + 1);
    return work;
}

TEST(BandEdges, BandsHoldEqualWork)
{
    // Most of the work in the top fifth of the frame.
    std::vector<RowSpan> spans;
    std::vector<float> weights;
    for (int row = 0; row < 500; row += 10) {
        spans.push_back({float(row), float(row + 9)});
        weights.push_back(row >= 400 ? 40.0f : 1.0f);
    }
    const std::vector<int> edges = balancedBandEdges(spans, weights, 500, 4);
    ASSERT_EQ(edges.size(), 5u);
    EXPECT_EQ(edges.front(), 0);
    EXPECT_EQ(edges.back(), 500);
    EXPECT_GE(edges[1], 400);  // the first band takes all the light rows
    const std::vector<double> work = workPerBand(spans, weights, edges);
    const double total = std::accumulate(work.begin(), work.end(), 0.0);
    for (double w : work)
        EXPECT_NEAR(w, total / 4, total * 0.05);
}

TEST(BandEdges, EveryBandKeepsARowAndTheFrameIsCovered)
{
    struct Case {
        std::vector<RowSpan> spans;
        std::vector<float> weights;
        int height, bands;
        size_t edges;
    };
    const Case cases[] = {
        {{}, {}, 100, 4, 5},                           // nothing drawn: equal bands
        {{{50, 50}}, {1000}, 100, 4, 5},               // all of the work on one row
        {{{-1e30f, 1e30f}}, {1}, 7, 3, 4},             // a span over everything
        {{{0, 9}}, {1}, 3, 8, 4},                      // more bands than rows
        {{{-20, -10}, {200, 300}}, {5, 5}, 60, 3, 4},  // spans off the frame
    };
    for (const Case& c : cases) {
        const std::vector<int> edges = balancedBandEdges(c.spans, c.weights, c.height, c.bands);
        ASSERT_EQ(edges.size(), c.edges);
        EXPECT_EQ(edges.front(), 0);
        EXPECT_EQ(edges.back(), c.height);
        for (size_t b = 1; b < edges.size(); ++b)
            EXPECT_LT(edges[b - 1], edges[b]);
    }
}

TEST(BandEdges, RunsOfChunksTouchingABand)
{
    const std::vector<RowSpan> chunks = {{0, 5}, {4, 9}, {20, 30}, {8, 12}, {9, 9}, {40, 50}};
    std::vector<std::pair<size_t, size_t>> runs;
    forEachTouchingRun(chunks, RowBand{8, 21}, [&](size_t first, size_t end) { runs.emplace_back(first, end); });
    const std::vector<std::pair<size_t, size_t>> expected = {{1, 5}};
    EXPECT_EQ(runs, expected);
    runs.clear();
    forEachTouchingRun(chunks, RowBand{0, 8}, [&](size_t first, size_t end) { runs.emplace_back(first, end); });
    const std::vector<std::pair<size_t, size_t>> expected2 = {{0, 2}};
    EXPECT_EQ(runs, expected2);
}

}  // namespace
