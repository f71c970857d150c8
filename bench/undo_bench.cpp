// undo_bench: the undo history and the scene file on a large grid cage,
// each figure next to what the same run measures for rebuildSurfaces and
// the sPatch reader and writer on the same cage.
//
//   undo_bench GRID.spt WORK_DIR
//
// - record: the end of a step that moved 100 vertices (a 10 x 10 block),
//   against rebuildSurfaces (target <= 0.1x);
// - undo of that step, against rebuildSurfaces (target <= 1x);
// - memory: the history's images after 100 such steps, against the heap the
//   cage itself takes (target < 2x);
// - open: reading and checking a scene file and building the scene from it,
//   against readSpatchPath and the tangents, which both need (target <= 1x);
// - save: writeSceneFile, against writeSpatchFile (target <= 1.5x).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "document/quon_doc.h"
#include "heap_in_use.h"
#include "io/scene/scene_file.h"
#include "io/spatch/spatch_reader.h"
#include "io/spatch/spatch_writer.h"

namespace {

constexpr int kRuns = 5;

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double best(
    const std::function<void()>& run, const std::function<void()>& before = [] {}, int runs = kRuns)
{
    double b = 1e30;
    for (int i = 0; i < runs; ++i) {
        before();
        const double t0 = now();
        run();
        b = std::min(b, now() - t0);
    }
    return b;
}

[[noreturn]] void die(const std::string& what)
{
    std::fprintf(stderr, "undo_bench: %s\n", what.c_str());
    std::exit(1);
}

void line(const char* what, double ours, double base, double target, const char* baseName)
{
    const double ratio = ours / base;
    std::printf("  %-34s %9.4f s  %-16s %9.4f s  %6.3fx  %s (target <= %.2gx)\n", what, ours, baseName, base,
                ratio, ratio <= target ? "ok" : "MISSED", target);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        die("usage: undo_bench GRID.spt WORK_DIR");
    const std::string input = argv[1], work = argv[2];
    std::string error;

    // The sPatch reader and writer on the cage, and the cage's own memory.
    SpatchReadResult read;
    const size_t heapBefore = heapInUse();
    if (!readSpatchPath(input, 2, read, error))
        die(error);
    const size_t cageBytes = heapInUse() - heapBefore;

    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    for (auto& layer : read.layers)
        if (!layer->vertices.empty())
            doc.objects.push_back(std::move(layer));
    if (doc.objects.empty())
        die("the file holds no vertices");
    CSpatchObj& grid = *doc.objects.front();
    grid.current = 1;
    grid.updateTangents();
    const std::string sptOut = work + "/undo_bench.spt";
    const double spatchWrite = best(
        [&] {
            if (!writeSpatchFile(sptOut, {&grid}, error))
                die(error);
        },
        [] {}, 3);
    const double rebuild = best([&] { grid.rebuildSurfaces(doc.quadSearchSwitches); }, [] {}, 3);

    // One step: a 10 x 10 block of vertices moved, as a translate drag does.
    const int n = int(std::lround(std::sqrt(double(grid.vertices.size()))));
    doc.history.reset(doc);
    int stepNumber = 0;
    auto moveBlock = [&](int step) {
        const int row0 = (step * 37) % (n - 10), col0 = (step * 53) % (n - 10);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                grid.vertexAt((row0 + r) * n + col0 + c)->y += 0.01f;
        grid.updateTangents();
    };
    const double record = best([&] { doc.history.endStep(doc); },
                               [&] {
                                   doc.history.beginStep("Translate", StepReach::VerticesOnly);
                                   moveBlock(stepNumber++);
                               });
    const double undo = best([&] { doc.history.undo(doc); },
                             [&] {
                                 doc.history.beginStep("Translate", StepReach::VerticesOnly);
                                 moveBlock(stepNumber++);
                                 doc.history.endStep(doc);
                             });

    doc.history.reset(doc);
    const size_t historyStart = doc.history.memoryBytes();
    for (int i = 0; i < 100; ++i) {
        doc.history.beginStep("Translate", StepReach::VerticesOnly);
        moveBlock(i);
        doc.history.endStep(doc);
    }
    const size_t historyBytes = doc.history.memoryBytes();

    // The scene file of the same cage.
    const std::string qps = work + "/undo_bench.qps";
    const double save = best(
        [&] {
            if (!writeSceneFile(qps, doc, error))
                die(error);
        },
        [] {}, 3);
    // The sPatch reader and the scene file's open in turn, so that a busy
    // machine slows both alike; what a run built is destroyed outside the
    // timing, before the next run.
    std::unique_ptr<SpatchReadResult> again;
    std::unique_ptr<CQuonDoc> other;
    double spatchRead = 1e30, spatchReadAlone = 1e30, open = 1e30, openRead = 0;
    for (int i = 0; i < 5; ++i) {
        again = std::make_unique<SpatchReadResult>();
        // Both end with a cage that can be drawn and edited: the scene
        // file's open sets the tangents, so the sPatch side sets them too,
        // as an import does. The read alone is shown beside it.
        const double s0 = now();
        if (!readSpatchPath(input, 2, *again, error))
            die(error);
        const double s1 = now();
        for (auto& layer : again->layers)
            layer->updateTangents();
        spatchRead = std::min(spatchRead, now() - s0);
        spatchReadAlone = std::min(spatchReadAlone, s1 - s0);
        again.reset();
        other = std::make_unique<CQuonDoc>(DocumentMode::Batch);
        double readEnd = 0;
        const double t0 = now();
        {
            SceneFileContents contents;
            if (!readSceneFilePath(qps, contents, error))
                die(error);
            readEnd = now();
            applySceneFile(*other, contents);
        }
        const double t1 = now();
        if (t1 - t0 < open) {
            open = t1 - t0;
            openRead = readEnd - t0;
        }
        other.reset();
    }

    std::printf("%s: %zu vertices, %d knots\n", input.c_str(), grid.vertices.size(), grid.countKnots());
    line("record a step of 100 vertices", record, rebuild, 0.1, "rebuildSurfaces");
    line("undo it", undo, rebuild, 1.0, "rebuildSurfaces");
    line("open the scene file", open, spatchRead, 1.0, "sPatch read+tan");
    std::printf("    (reading and checking the file, big cages built meanwhile, %.4f s; applying it %.4f s;\n"
                "    the sPatch read without the tangents %.4f s: %.3fx)\n",
                openRead, open - openRead, spatchReadAlone, open / spatchReadAlone);
    line("save the scene file", save, spatchWrite, 1.5, "sPatch write");
    const double memoryRatio = double(historyBytes) / double(cageBytes);
    std::printf("  %-34s %9.1f MB  %-16s %9.1f MB  %6.3fx  %s (target < 2x)\n", "history after 100 such steps",
                double(historyBytes) / 1e6, "the cage", double(cageBytes) / 1e6, memoryRatio,
                memoryRatio < 2 ? "ok" : "MISSED");
    std::printf("  (of which the scene's own image %.1f MB, the steps %.1f MB)\n", double(historyStart) / 1e6,
                double(historyBytes - historyStart) / 1e6);
    std::remove(sptOut.c_str());
    std::remove(qps.c_str());
    return 0;
}
