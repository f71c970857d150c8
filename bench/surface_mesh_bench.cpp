// surface_mesh_bench: exports the n x n grid cage's smooth surface to every
// surface mesh format, in the same process as the POV-Ray export of the
// same cage, and prints each export's time over the POV-Ray export's
// (goal <= 3), with the share of it that building the mesh takes. Whole
// processes, with their peak memory, are measured by process_bench.py.
//
//   surface_mesh_bench [N] [STEPS] [FOLDER]   N 300, STEPS 8, FOLDER $TMPDIR or /tmp
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "document/quon_doc.h"
#include "export/pov_writer.h"
#include "export/surface_mesh.h"
#include "export/surface_mesh_export.h"
#include "wave_grid.h"

namespace {

using Clock = std::chrono::steady_clock;

// Reads the steady clock again, so start must come from the same Clock.
double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Gives -1 when the file cannot be examined, which no real size can be.
long long fileSize(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (long long)st.st_size : -1;
}

constexpr int kRounds = 3;  // best of

}  // namespace

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 300;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 8;
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; otherwise the paths below would begin at the root folder.
    const std::string folder = argc > 3 ? argv[3] : (tmp && *tmp ? tmp : "/tmp");
    // atoi turns text that is no number into 0, so such arguments end here too.
    if (n < 2 || steps < 1 || steps > 20) {
        std::fprintf(stderr, "usage: surface_mesh_bench [N >= 2] [STEPS 1-20] [FOLDER]\n");
        return 1;
    }

    CQuonDoc doc(DocumentMode::Batch);
    CSpatchObj& grid = addWaveGrid(doc, n);
    auto start = Clock::now();
    // Timed by itself and printed in the heading; this time is not added to any ratio. The patch
    // count is taken after it.
    prepareSurfaceMeshes(doc);
    const double prepare = secondsSince(start);
    const size_t patches = grid.surfaces.size();

    std::string message, note;
    const std::string povPath = folder + "/surface_mesh_bench.pov";
    start = Clock::now();
    // The time of this one run divides every format's time below, so it must be known before the
    // loop starts.
    if (!exportPovFile(doc, povPath, message)) {
        std::fprintf(stderr, "pov export failed: %s\n", message.c_str());
        return 1;
    }
    const double pov = secondsSince(start);
    // The size has to be asked for before the file is removed.
    const long long povBytes = fileSize(povPath);
    ::unlink(povPath.c_str());

    std::printf("surface mesh export, n = %d: %zu patches at %d steps (surfaces and numbering %.3f s)\n", n,
                patches, steps, prepare);
    std::printf("  pov export of the cage: %.3f s, %.1f bytes per patch\n", pov,
                double(povBytes) / double(patches));
    std::printf("  %-4s %10s %10s %12s %10s\n", "", "mesh s", "whole s", "bytes/patch", "whole/pov");
    // One missed format is enough to turn this false, yet the loop goes on so that each format
    // gets its row.
    bool allMet = true;
    for (const SurfaceMeshFormatInfo& info : surfaceMeshFormats()) {
        double mesh = 1e30;
        size_t vertices = 0, triangles = 0;
        for (int round = 0; round < kRounds; ++round) {
            SurfaceMeshOptions options;
            options.steps = steps;
            options.creaseAngle = kDefaultCreaseAngle;
            // Normals are built only as the format's entry asks, so the mesh time can differ
            // between formats at the same steps.
            options.normals = info.normals;
            start = Clock::now();
            const SurfaceMesh built = buildSurfaceMesh(grid, options);
            // The clock is read while the mesh still exists; it is destroyed at the end of the
            // round, outside the timing.
            mesh = std::min(mesh, secondsSince(start));
            vertices = built.vertexCount();
            triangles = built.triangleCount();
        }
        const std::string path = folder + "/surface_mesh_bench." + info.extension;
        double whole = 1e30;
        long long bytes = 0;
        for (int round = 0; round < kRounds; ++round) {
            start = Clock::now();
            // Each round writes the file anew, since the one before was removed. A failure stops
            // the whole run, leaving the remaining formats unmeasured.
            if (!exportSurfaceMeshFile(path, doc, info.format, steps, message, note)) {
                std::fprintf(stderr, "%s export failed: %s\n", info.name, message.c_str());
                return 1;
            }
            // Taken before the size is asked for and the file removed, so neither counts as export
            // time.
            whole = std::min(whole, secondsSince(start));
            bytes = fileSize(path);
            ::unlink(path.c_str());
        }
        // With a POV-Ray export of 0.5 s, a best time of 1.2 s gives 2.40x and passes, while 1.6 s
        // gives 3.20x and is missed.
        const double ratio = whole / pov;
        const bool met = ratio <= 3.0;
        allMet = allMet && met;
        std::printf("  %-4s %10.3f %10.3f %12.1f %9.2fx  %s\n", info.name, mesh, whole,
                    double(bytes) / double(patches), ratio, met ? "ok (<= 3)" : "MISSED (> 3)");
        std::printf("       %zu vertices, %zu triangles\n", vertices, triangles);
    }
    // 2 tells a missed goal from the 1 of wrong usage or a failed export.
    return allMet ? 0 : 2;
}
