// spatch_grid_gen: writes an n x n grid cage, curved like a shallow wave, as
// an sPatch file. Rows and columns are two-knot curves between neighbours,
// or with --long one curve of n knots each.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "io/spatch/spatch_writer.h"
#include "wave_grid.h"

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
    buildWaveGrid(grid, n, longCurves);

    std::string error;
    if (!writeSpatchFile(out, {&grid}, error)) {
        std::fprintf(stderr, "spatch_grid_gen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
