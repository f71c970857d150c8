// spatch_grid_gen: writes an n x n grid cage, curved like a shallow wave, as
// an sPatch file. Rows and columns are two-knot curves between neighbours,
// or with --long one curve of n knots each.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "io/spatch/spatch_writer.h"

int main(int argc, char** argv)
{
    bool longCurves = false;
    int n = 0;
    const char* out = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--long") == 0)
            longCurves = true;
        else if (n == 0)
            n = std::atoi(argv[i]);
        else
            out = argv[i];
    }
    if (n < 2 || !out) {
        std::fprintf(stderr, "usage: spatch_grid_gen N OUTPUT.spt [--long]\n");
        return 1;
    }

    CSpatchObj grid;
    const float step = 10.0f / float(n - 1);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const float x = float(c) * step - 5.0f, y = float(r) * step - 5.0f;
            grid.addVertex(x, y, 0.7f * std::sin(x * 1.3f) * std::cos(y * 0.9f));
        }
    auto at = [&](int r, int c) { return grid.vertexAt(r * n + c); };
    for (int line = 0; line < 2; ++line)  // rows, then columns
        for (int a = 0; a < n; ++a) {
            auto vertex = [&](int b) { return line == 0 ? at(a, b) : at(b, a); };
            if (longCurves) {
                SplineCurve* curve = grid.addCurve();
                for (int b = 0; b < n; ++b)
                    grid.appendKnotOn(curve, vertex(b));
            } else {
                for (int b = 0; b + 1 < n; ++b) {
                    SplineCurve* curve = grid.addCurve();
                    grid.appendKnotOn(curve, vertex(b));
                    grid.appendKnotOn(curve, vertex(b + 1));
                }
            }
        }

    std::string error;
    if (!writeSpatchFile(out, {&grid}, error)) {
        std::fprintf(stderr, "spatch_grid_gen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
