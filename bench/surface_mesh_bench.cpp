// surface_mesh_bench: exports the n x n grid cage's smooth surface to glb
// and stl and splits the time into our share (tessellation, welding and the
// assimp scene) and assimp's share (writing that scene to bytes), both
// measured in the same run, next to the POV-Ray export of the same cage.
//
//   surface_mesh_bench [N] [STEPS] [FOLDER]   N 300, STEPS 8, FOLDER $TMPDIR or /tmp
#include <assimp/scene.h>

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
#include "export/surface_mesh_scene.h"
#include "wave_grid.h"

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a run cannot distort or negate an
// interval.
double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Gives -1 when the file cannot be examined, which would show up in the report as a negative
// bytes-per-patch figure.
long long fileSize(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (long long)st.st_size : -1;
}

// The minimum is kept for each stage on its own, so the mesh, scene and assimp times printed in
// one row may come from different rounds.
constexpr int kRounds = 3;  // best of

}  // namespace

int main(int argc, char** argv)
{
    // Text that is not a number becomes 0 through atoi, and the range check below then rejects it
    // with the usage message.
    const int n = argc > 1 ? std::atoi(argv[1]) : 300;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 8;
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; otherwise the output paths would start at the root
    // directory.
    const std::string folder = argc > 3 ? argv[3] : (tmp && *tmp ? tmp : "/tmp");
    if (n < 2 || steps < 1 || steps > 20) {
        std::fprintf(stderr, "usage: surface_mesh_bench [N >= 2] [STEPS 1-20] [FOLDER]\n");
        return 1;
    }

    CQuonDoc doc(DocumentMode::Batch);
    CSpatchObj& grid = addWaveGrid(doc, n);
    // Preparation is timed apart, so its cost is reported once in the heading and stays out of the
    // per-format mesh times.
    auto start = Clock::now();
    prepareSurfaceMeshes(doc);
    const double prepare = secondsSince(start);
    const size_t patches = grid.surfaces.size();

    std::string message, note;
    const std::string povPath = folder + "/surface_mesh_bench.pov";
    // Timed once, file writing included, as the whole export of each format is below, so whole/pov
    // compares single runs of both.
    start = Clock::now();
    if (!exportPovFile(doc, povPath, message)) {
        std::fprintf(stderr, "pov export failed: %s\n", message.c_str());
        return 1;
    }
    const double pov = secondsSince(start);
    const long long povBytes = fileSize(povPath);
    ::unlink(povPath.c_str());

    std::printf("surface mesh export, n = %d: %zu patches at %d steps (surfaces and numbering %.3f s)\n", n,
                patches, steps, prepare);
    std::printf("  pov export of the cage: %.3f s, %.1f bytes per patch\n", pov,
                double(povBytes) / double(patches));
    std::printf("  %-4s %10s %10s %10s %8s %10s %12s %10s\n", "", "mesh", "scene", "assimp", "ours/", "whole",
                "bytes/patch", "whole/pov");
    std::printf("  %-4s %10s %10s %10s %8s %10s %12s %10s\n", "", "s", "s", "s", "assimp", "s", "", "");
    bool allMet = true;
    for (const SurfaceMeshFormat format : {SurfaceMeshFormat::Glb, SurfaceMeshFormat::Stl}) {
        const SurfaceMeshFormatInfo& info = surfaceMeshFormatInfo(format);
        // Starts far above a real duration, so the first round always replaces it.
        double mesh = 1e30, scene = 1e30, assimp = 1e30;
        size_t vertices = 0, triangles = 0;
        for (int round = 0; round < kRounds; ++round) {
            start = Clock::now();
            std::vector<SurfaceMesh> meshes;
            meshes.push_back(buildSurfaceMesh(grid, steps));
            mesh = std::min(mesh, secondsSince(start));
            // The counts must be read here, because the meshes are moved into the scene next; that
            // is also why each round builds them anew.
            vertices = meshes[0].vertexCount();
            triangles = meshes[0].triangleCount();
            start = Clock::now();
            std::unique_ptr<aiScene> built = makeSurfaceMeshScene(std::move(meshes));
            scene = std::min(scene, secondsSince(start));
            // Declared before the clock restarts and destroyed after it is read, so only the
            // encode call counts as assimp's time.
            EncodedSurfaceMesh encoded;
            std::string error;
            start = Clock::now();
            if (!encoded.encode(*built, format, error)) {
                std::fprintf(stderr, "%s: %s\n", info.name, error.c_str());
                return 1;
            }
            assimp = std::min(assimp, secondsSince(start));
        }
        const std::string path = folder + "/surface_mesh_bench." + info.extension;
        start = Clock::now();
        if (!exportSurfaceMeshFile(path, doc, format, steps, message, note)) {
            std::fprintf(stderr, "%s export failed: %s\n", info.name, message.c_str());
            return 1;
        }
        const double whole = secondsSince(start);
        const long long bytes = fileSize(path);
        ::unlink(path.c_str());
        // With mesh 0.30 s, scene 0.10 s and assimp 0.50 s the ratio is 0.40 / 0.50 = 0.80, which
        // meets the limit of 1.
        const double ratio = (mesh + scene) / assimp;
        // One miss sticks, but the loop goes on so that both formats are reported.
        allMet = allMet && ratio <= 1.0;
        std::printf("  %-4s %10.3f %10.3f %10.3f %7.2fx %10.3f %12.1f %9.2fx  %s\n", info.name, mesh, scene,
                    assimp, ratio, whole, double(bytes) / double(patches), whole / pov,
                    ratio <= 1.0 ? "ok (ours <= assimp)" : "MISSED (ours > assimp)");
        std::printf("       %zu vertices, %zu triangles\n", vertices, triangles);
    }
    // 2 means the measurements finished but a format missed the limit; 1 is kept for bad arguments
    // and failed exports.
    return allMet ? 0 : 2;
}
