// surface_search_bench: rebuildSurfaces on dense cages (every one of n
// points joined to every other by a two-knot curve: 60 and 120 points, and
// the bipartite cage of two halves, which has no triangles and many quads),
// each next to the rebuild of a grid cage with as many curves, measured in
// the same run. Then the search on several threads against one, on the
// same cages and on grids of a million vertices (long curves and two-knot
// curves); the surfaces are the same whatever the threads.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "model/spatch_obj.h"

namespace {

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double bestOf(int runs, const std::function<void()>& work)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const double t0 = now();
        work();
        best = std::min(best, now() - t0);
    }
    return best;
}

std::unique_ptr<CSpatchObj> denseCage(int n, bool bipartite)
{
    auto cage = std::make_unique<CSpatchObj>();
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * float(i) / float(n);
        cage->addVertex(std::cos(a), std::sin(a), float(i % 7) * 0.1f);
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (!bipartite || (i < n / 2 && j >= n / 2)) {
                SplineCurve* c = cage->addCurve();
                cage->appendKnotOn(c, cage->vertexAt(i));
                cage->appendKnotOn(c, cage->vertexAt(j));
            }
    cage->updateTangents();
    return cage;
}

// A square grid of two-knot curves with at least `curves` curves.
std::unique_ptr<CSpatchObj> gridCage(size_t curves)
{
    const int n = int(std::ceil(std::sqrt(double(curves) / 2))) + 1;
    auto cage = std::make_unique<CSpatchObj>();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            cage->addVertex(float(c), float(r), 0);
    auto join = [&](int a, int b) {
        SplineCurve* curve = cage->addCurve();
        cage->appendKnotOn(curve, cage->vertexAt(a));
        cage->appendKnotOn(curve, cage->vertexAt(b));
    };
    for (int r = 0; r < n; ++r)
        for (int c = 0; c + 1 < n; ++c) {
            join(r * n + c, r * n + c + 1);
            join(c * n + r, (c + 1) * n + r);
        }
    cage->updateTangents();
    return cage;
}

// An n x n grid of long curves: n rows and n columns of n knots each.
std::unique_ptr<CSpatchObj> longCurveGrid(int n)
{
    auto cage = std::make_unique<CSpatchObj>();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            cage->addVertex(float(c), float(r), 0);
    for (int across = 0; across < 2; ++across)
        for (int line = 0; line < n; ++line) {
            SplineCurve* curve = cage->addCurve();
            for (int i = 0; i < n; ++i)
                cage->appendKnotOn(curve, cage->vertexAt(across ? i * n + line : line * n + i));
        }
    cage->updateTangents();
    return cage;
}

double rebuildSeconds(CSpatchObj& cage, unsigned threads, int runs)
{
    SurfaceSearchBudget budget;
    budget.threading.threads = threads;
    return bestOf(runs, [&] { cage.rebuildSurfaces(QuadSearchSwitches(), budget); });
}

void runOnThreads(const char* name, CSpatchObj& cage, int runs)
{
    const double one = rebuildSeconds(cage, 1, runs);
    const double many = rebuildSeconds(cage, 0, runs);
    std::printf("%-22s %8zu surfaces  one thread %8.3f s  threads %8.3f s  %6.2fx\n", name, cage.surfaces.size(),
                one, many, many / one);
}

void run(int n, bool bipartite, double targetSeconds)
{
    auto dense = denseCage(n, bipartite);
    auto grid = gridCage(dense->curves.size());
    const int runs = n > 100 ? 2 : 3;
    const double ours = bestOf(runs, [&] { dense->rebuildSurfaces(); });
    const double base = bestOf(runs, [&] { grid->rebuildSurfaces(); });
    std::printf("%-22s %6zu curves %8zu surfaces  %8.3f s  grid %8.5f s  %8.1fx",
                bipartite ? "bipartite" : "complete", dense->curves.size(), dense->surfaces.size(), ours, base,
                ours / base);
    if (targetSeconds > 0)
        std::printf("  %s (target under %.0f s)", ours < targetSeconds ? "ok" : "SLOW", targetSeconds);
    std::printf("\n");
}

}  // namespace

int main()
{
    std::printf("rebuildSurfaces, best of runs; the grid has as many two-knot curves\n");
    std::printf("60 points:\n");
    run(60, false, 1);
    run(60, true, 0);
    std::printf("120 points:\n");
    run(120, false, 10);
    run(120, true, 0);
    std::printf("rebuildSurfaces on threads (the machine's choice) against one, best of runs:\n");
    runOnThreads("complete, 120 points", *denseCage(120, false), 2);
    runOnThreads("bipartite, 120 points", *denseCage(120, true), 2);
    runOnThreads("long curves, 1000^2", *longCurveGrid(1000), 3);
    runOnThreads("two-knot, 1000^2", *gridCage(2 * 999 * 1000), 3);
    return 0;
}
