// Finding every mirror counterpart of a cage of a million vertices (a
// 1000 x 1000 grid of long curves, symmetric across x = 0), next to a
// baseline measured in the same run: sorting the vertices' x coordinates.
//
//   mirror_search_bench [side]   (default 1000: side x side vertices)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/mirror_axes.h"
#include "model/mirror_counterparts.h"
#include "model/spatch_obj.h"

namespace {

double secondsSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Vertices are added row by row, so vertex (i, j) sits at index j * side + i. Both curve loops
// below look vertices up by that formula, so the order of the first loops must not change.
void buildGrid(CSpatchObj& o, int side)
{
    // Centres the columns on x = 0: with side = 4, half is 1.5 and x runs -1.5, -0.5, 0.5, 1.5, so
    // each column has its exact negative. An odd side puts one column on the plane itself.
    const float half = float(side - 1) / 2;
    o.vertices.reserve(size_t(side) * size_t(side));
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            const float x = float(i) - half;
            // Height depends on x through a cosine, which is even, so mirrored columns agree in y.
            // z starts at 0 and only grows, so flipping z as well takes every row but the first
            // off the grid.
            o.addVertex(x * 0.01f, 0.3f * std::cos(x * 0.05f) * std::sin(float(j) * 0.04f), float(j) * 0.01f);
        }
    for (int j = 0; j < side; ++j) {
        SplineCurve* row = o.addCurve();
        for (int i = 0; i < side; ++i)
            o.appendKnotOn(row, o.vertexAt(j * side + i));
    }
    for (int i = 0; i < side; ++i) {
        SplineCurve* column = o.addCurve();
        for (int j = 0; j < side; ++j)
            o.appendKnotOn(column, o.vertexAt(j * side + i));
    }
    o.numberCurves();
}

}  // namespace

int main(int argc, char** argv)
{
    const int side = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000;
    CSpatchObj cage;
    buildGrid(cage, side);
    const size_t n = cage.vertices.size();

    // Baseline: one sort of the x coordinates.
    std::vector<float> xs;
    xs.reserve(n);
    // The copying stays outside the clock, so the baseline is the sort alone.
    for (const auto& v : cage.vertices)
        xs.push_back(v->x);
    auto t = std::chrono::steady_clock::now();
    std::sort(xs.begin(), xs.end());
    const double sortSeconds = secondsSince(t);

    std::printf("mirror counterparts of a %d x %d grid (%zu vertices)\n", side, side, n);
    std::printf("  baseline, sorting the x coordinates: %8.3f s\n", sortSeconds);
    for (unsigned flips : {kFlipX, kFlipX | kFlipZ}) {
        t = std::chrono::steady_clock::now();
        const MirrorSearch search(cage);
        // The clock is not restarted after this reading, so the later one covers building the
        // search and the lookup together.
        const double hashSeconds = secondsSince(t);
        const std::vector<int> found = search.counterparts(flips);
        const double seconds = secondsSince(t);
        // A negative entry means that the vertex has no counterpart.
        const size_t matched = size_t(std::count_if(found.begin(), found.end(), [](int c) { return c >= 0; }));
        std::printf("  %-6s hash %.3f s, every counterpart %.3f s = %.2fx the sort; %zu of %zu matched",
                    flips == kFlipX ? "x" : "x + z", hashSeconds, seconds, seconds / sortSeconds, matched, n);
        if (flips == kFlipX)
            std::printf(" (target < 0.5 s: %s)", seconds < 0.5 ? "met" : "NOT met");
        std::printf("\n");
    }
    return 0;
}
