// spatch_bench SMALL.spt LARGE.spt: times reading, rebuildSurfaces and
// writing of two grid cages against plain C baselines measured in the same
// run (fread + strtof over the file; fprintf of the same numbers), reports
// memory per vertex, and how time per vertex grows from SMALL to LARGE.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "heap_in_use.h"
#include "io/spatch/spatch_reader.h"
#include "io/spatch/spatch_writer.h"
#include "files/file_io.h"
#include "number_scan.h"

// The environment that runChildRound copies; POSIX leaves its declaration to the program.
extern char** environ;

namespace {

constexpr int kRuns = 5;  // each time is the best of this many

// Seconds on the steady clock, which does not jump when the system time is set. Only the
// difference of two calls means anything.
double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs `ours` and `baseline` in turn, kRuns times each, so that a busy
// machine slows both alike; returns the best time of each.
std::pair<double, double> bestOfPairs(
    const std::function<void()>& ours, const std::function<void()>& baseline,
    const std::function<void()>& between = [] {})
{
    // Larger than any real run, so the first run of each replaces it.
    double bestOurs = 1e30, bestBase = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        double t0 = now();
        baseline();
        bestBase = std::min(bestBase, now() - t0);
        // Runs after the baseline's time is taken and before the clock restarts, so its cost
        // counts for neither side.
        between();
        t0 = now();
        ours();
        bestOurs = std::min(bestOurs, now() - t0);
    }
    return {bestOurs, bestBase};
}

// std::exit does not unwind the stack: the callers' locals are not destroyed, and files already
// written beside the input stay there.
[[noreturn]] void die(const std::string& what)
{
    std::fprintf(stderr, "spatch_bench: %s\n", what.c_str());
    std::exit(1);
}

// The baseline reader: the whole file with fread, then every token through
// strtof (words are skipped).
double baselineRead(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        die("cannot open " + path);
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    // One byte more than the file, for the terminator that stops strtof at the end of the text.
    char* buf = static_cast<char*>(std::malloc(size_t(size) + 1));
    const size_t got = std::fread(buf, 1, size_t(size), f);
    std::fclose(f);
    // Placed at the count really read, so that a short read leaves no unset bytes in front of the
    // terminator.
    buf[got] = '\0';
    const double sum = sumNumbersIn(buf, got);
    std::free(buf);
    return sum;
}

// The baseline writer: the same text through fprintf, as C code would.
void baselineWrite(const std::string& path, std::vector<std::unique_ptr<CSpatchObj>>& layers)
{
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        die("cannot write " + path);
    // The counts and both loops below use this same limit, so num_points and num_curves match the
    // lists that follow them.
    const size_t written = std::min(layers.size(), size_t(kSpatchLayerCount));
    size_t points = 0, curves = 0;
    for (size_t k = 0; k < written; ++k) {
        points += layers[k]->vertices.size();
        curves += layers[k]->curves.size();
    }
    std::fprintf(f, "sPatches\n");
    std::fprintf(f, "version 2\n");
    std::fprintf(f, "visibility FALSE\n");
    std::fprintf(f, "selection FALSE\n");
    std::fprintf(f, "num_points %d\n", int(points));
    // Curve indices start again at 0 in each object, but the file numbers curves through all
    // layers. If layer 0 has 180 curves, curve 5 of layer 1 is written as 185.
    int curveBase = 0;
    for (size_t k = 0; k < written; ++k) {
        CSpatchObj& o = *layers[k];
        // Brings the index fields up to date before the links below print them.
        o.numberCurves();
        for (const auto& v : o.vertices) {
            // The file holds z with its sign turned.
            std::fprintf(f, "\t%0.6f %0.6f %0.6f\n", double(v->x), double(v->y), double(-v->z));
            std::fprintf(f, "\t\t%d\n", int(k));
            // The flag in the file is the reverse of the field: a visible vertex gets 0, a hidden
            // one 1.
            std::fprintf(f, "\t\t%d\n", v->visible ? 0 : 1);
            std::fprintf(f, "\t\t%d\n", int(v->links.size()));
            for (const auto& l : v->links)
                std::fprintf(f, "\t\t%d %d\n", curveBase + l.curve->index, l.knot->index);
        }
        curveBase += int(o.curves.size());
    }
    std::fprintf(f, "\n");
    std::fprintf(f, "num_curves %d\n", int(curves));
    // The same shift as curveBase, here for the vertex indices that the knots print.
    int pointBase = 0;
    for (size_t k = 0; k < written; ++k) {
        CSpatchObj& o = *layers[k];
        o.numberVertices();
        for (const auto& c : o.curves) {
            std::fprintf(f, "\t%d %d\n", c->knotCount(), c->closed);
            for (const auto& kn : c->knots)
                std::fprintf(f, "\t\t%d %d %0.6f\n", pointBase + kn->vertex->index, kn->peak ? 0 : 1,
                             double(kn->weight));
        }
        pointBase += int(o.vertices.size());
    }
    // No newline follows. Text added here and not in the writer makes the byte comparison in
    // measure fail.
    std::fprintf(f, "end_patches");
    // fclose writes out what is still buffered, so a full disk may show only here.
    if (std::fclose(f) != 0)
        die("cannot write " + path);
}

// The pointers are borrowed: the list is good only while the objects it was made from live.
std::vector<const CSpatchObj*> pointers(const std::vector<std::unique_ptr<CSpatchObj>>& objects)
{
    std::vector<const CSpatchObj*> p;
    for (const auto& o : objects)
        p.push_back(o.get());
    return p;
}

SpatchReadResult readOrDie(const std::string& path)
{
    SpatchReadResult r;
    std::string error;
    if (!readSpatchPath(path, 2, r, error))
        die(path + ": " + error);
    return r;
}

// Both callers run updateTangents on each layer first, and do so outside the rebuild's timing.
void rebuildAll(SpatchReadResult& r)
{
    for (auto& o : r.layers)
        o->rebuildSurfaces();
}

// The process's own peak RSS (VmHWM). The parent cannot take it from
// wait4: posix_spawn starts the child in the parent's memory, and Linux
// carries that peak over into the child's ru_maxrss across exec.
long ownPeakRss()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::atol(line + 6);
    std::fclose(f);
    // The kernel gives the figure in units of 1024 bytes: 2048 becomes 2097152.
    return kb * 1024L;
}

// A fresh process reads the file (timed: nothing of the heap is warm
// yet), rebuilds the surfaces and writes the file out again; its peak RSS
// is the memory the whole round needs.
int childRound(const std::string& path)
{
    const double t0 = now();
    SpatchReadResult r = readOrDie(path);
    const double read = now() - t0;
    for (auto& o : r.layers)
        o->updateTangents();
    rebuildAll(r);
    std::string error;
    if (!writeSpatchFile(path + ".round.spt", pointers(r.layers), error))
        die(error);
    ::unlink((path + ".round.spt").c_str());
    // The parent reads this line back with sscanf, so the two formats must change together. The
    // peak is asked for last, when reading, rebuilding and writing are all behind it. Nothing else
    // may be printed to stdout before it.
    std::printf("%.6f %ld\n", read, ownPeakRss());
    return 0;
}

// The two figures a child prints, in the order it prints them.
struct ChildRound {
    double readSeconds = 0;
    long peakBytes = 0;
};

// `hugePages`: the child's malloc asks for transparent huge pages
// (GLIBC_TUNABLES=glibc.malloc.hugetlb=1), which spares most page faults.
ChildRound runChildRound(const std::string& path, bool hugePages)
{
    // fds[0] is the end to read from, fds[1] the end to write to.
    int fds[2];
    if (::pipe(fds) != 0)
        die("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe, so its plain printf reaches the parent.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Matches the test at the top of main: three arguments with --round in the middle lead to
    // childRound.
    const char* argv[] = {"spatch_bench", "--round", path.c_str(), nullptr};
    pid_t pid = 0;
    std::vector<std::string> env;
    // An inherited setting is dropped, so the plain child runs without one and the other child
    // gets just the one added below. 15 is the length of the name with its equals sign.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "GLIBC_TUNABLES=", 15) != 0)
            env.push_back(*e);
    if (hugePages)
        env.push_back("GLIBC_TUNABLES=glibc.malloc.hugetlb=1");
    std::vector<char*> envp;
    // These point into the strings of env, which must not grow or change from here until the child
    // is started, since moving the strings would leave the pointers dangling.
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // /proc/self/exe names the running program itself, whatever folder or name it was started by.
    if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, const_cast<char**>(argv), envp.data()) != 0)
        die("cannot start the fresh-process run");
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    char buf[64] = {};
    // The parent has closed its own write end, so a child that dies without printing makes this
    // return 0 instead of waiting for ever. The last byte of buf stays zero and ends the string
    // for sscanf.
    const ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
    ::close(fds[0]);
    int status = 0;
    struct rusage usage {};
    // The wait comes before n is looked at, so the child is reaped even when it printed nothing.
    if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || n <= 0)
        die("the fresh-process run failed");
    double seconds = 0;
    long peak = 0;
    if (std::sscanf(buf, "%lf %ld", &seconds, &peak) != 2)
        die("the fresh-process run printed no figures");
    return {seconds, peak};
}

// Times are in seconds and sizes in bytes, both for the whole file; report divides by the
// vertices. The cold reads start at 1e30 because the smallest of several is kept, peakBytes at 0
// because the largest is.
struct Figures {
    size_t vertices = 0, curves = 0, surfaces = 0, fileBytes = 0;
    double read = 0, readBase = 0, coldRead = 1e30, coldReadHuge = 1e30, tangents = 0, rebuild = 0, write = 0,
           writeBase = 0;
    double modelBytes = 0, surfaceBytes = 0, peakBytes = 0;
};

// Works through the stages in the order they depend on each other: read, tangents, surfaces,
// write, then the fresh processes. The cage of the last timed read serves all stages in this
// process.
Figures measure(const std::string& path)
{
    Figures f;
    SpatchReadResult r;
    // The previous read's cage is destroyed between the runs, outside the timing.
    std::tie(f.read, f.readBase) = bestOfPairs(
        [&] {
            // The old cage is already gone here, so the growth of the heap is the new cage alone.
            // Each run overwrites the figure.
            const size_t before = heapInUse();
            r = readOrDie(path);
            f.modelBytes = double(heapInUse() - before);
        },
        [&] {
            // Storing the sum in a volatile keeps the compiler from dropping the parse as unused
            // work.
            volatile double sink = baselineRead(path);
            (void)sink;
        },
        [&] { r = SpatchReadResult(); });
    for (const auto& o : r.layers) {
        f.vertices += o->vertices.size();
        f.curves += o->curves.size();
    }

    double t0 = now();
    for (auto& o : r.layers)
        o->updateTangents();
    f.tangents = now() - t0;
    f.rebuild = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        const size_t before = heapInUse();
        t0 = now();
        rebuildAll(r);
        f.rebuild = std::min(f.rebuild, now() - t0);
        if (i == 0)  // later rebuilds replace surfaces of the same size
            f.surfaceBytes = double(heapInUse()) - double(before);
    }
    for (const auto& o : r.layers)
        f.surfaces += o->surfaces.size();

    const std::string ours = path + ".ours.spt", base = path + ".printf.spt";
    std::tie(f.write, f.writeBase) = bestOfPairs(
        [&] {
            std::string error;
            if (!writeSpatchFile(ours, pointers(r.layers), error))
                die(error);
        },
        [&] { baselineWrite(base, r.layers); });
    // The two files must agree byte for byte; otherwise the write times would compare different
    // work.
    std::string a, b, error;
    if (!readFileBytes(ours, a, error) || !readFileBytes(base, b, error) || a != b)
        die("the writer and the printf baseline disagree on " + path);
    f.fileBytes = a.size();
    ::unlink(ours.c_str());
    ::unlink(base.c_str());

    // The children read the file themselves, so the cage is given back before they start.
    r = SpatchReadResult();
    // Plain and huge-page children take turns, so a slow spell touches both. The peak kept is the
    // largest of the plain ones.
    for (int i = 0; i < 3; ++i) {
        const ChildRound c = runChildRound(path, false);
        f.coldRead = std::min(f.coldRead, c.readSeconds);
        f.peakBytes = std::max(f.peakBytes, double(c.peakBytes));
        f.coldReadHuge = std::min(f.coldReadHuge, runChildRound(path, true).readSeconds);
    }
    return f;
}

const char* verdict(bool ok)
{
    return ok ? "ok" : "MISSED";
}

// Ratios are baseline over ours, so more than 1 means faster than plain C: 3.0 s against 2.0 s
// prints 1.50x and ok. The fresh-process reads are set against the baseline timed in the parent
// and get no verdict.
void report(const std::string& path, const Figures& f)
{
    const double v = double(f.vertices);
    std::printf("%s: %zu vertices, %zu curves, %zu surfaces, %.1f MB\n", path.c_str(), f.vertices, f.curves,
                f.surfaces, double(f.fileBytes) / 1e6);
    std::printf("  %-34s %8s %10s %8s\n", "", "seconds", "baseline", "ratio");
    std::printf("  %-34s %8.3f %10.3f %7.2fx  %s (baseline/ours >= 1)\n", "read", f.read, f.readBase,
                f.readBase / f.read, verdict(f.read <= f.readBase));
    std::printf("  %-34s %8.3f %10s %7.2fx\n", "read in a fresh process", f.coldRead, "", f.readBase / f.coldRead);
    std::printf("  %-34s %8.3f %10s %7.2fx\n", "  the same with huge-page malloc", f.coldReadHuge, "",
                f.readBase / f.coldReadHuge);
    std::printf("  %-34s %8.3f %10.3f %7.2fx  %s (baseline/ours >= 1)\n", "write", f.write, f.writeBase,
                f.writeBase / f.write, verdict(f.write <= f.writeBase));
    std::printf("  %-34s %8.3f %10s %7.2fx  %s (read/rebuild > 1)\n", "rebuildSurfaces", f.rebuild, "",
                f.read / f.rebuild, verdict(f.rebuild < f.read));
    std::printf("  %-34s %8.3f\n", "updateTangents", f.tangents);
    std::printf("  memory per vertex: cage %.0f B, surfaces %.0f B; peak RSS of read + rebuild + write %.0f B\n",
                f.modelBytes / v, f.surfaceBytes / v, f.peakBytes / v);
    // Seconds over vertices times 1e9: 0.5 s for 1,000,000 vertices is 500 ns.
    std::printf("  time per vertex: read %.0f ns, rebuildSurfaces %.0f ns, write %.0f ns\n", f.read / v * 1e9,
                f.rebuild / v * 1e9, f.write / v * 1e9);
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the usage check, because a child also has three arguments and would
    // otherwise take --round for the small file.
    if (argc == 3 && std::strcmp(argv[1], "--round") == 0)
        return childRound(argv[2]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: spatch_bench SMALL.spt LARGE.spt\n");
        return 1;
    }
    const Figures small = measure(argv[1]);
    report(argv[1], small);
    const Figures large = measure(argv[2]);
    report(argv[2], large);

    // The member pointer chooses which time to compare. With 0.1 s for 100,000 vertices and 1.2 s
    // for 1,000,000, the time per vertex goes from 1.0 to 1.2 microseconds: a growth of 1.20x,
    // within the limit.
    auto growth = [&](double Figures::*t) {
        return (large.*t / double(large.vertices)) / (small.*t / double(small.vertices));
    };
    const double gr = growth(&Figures::read), gb = growth(&Figures::rebuild), gw = growth(&Figures::write);
    std::printf(
        "time per vertex, large / small (<= 1.3): read %.2fx %s, rebuildSurfaces %.2fx %s, write %.2fx %s\n", gr,
        verdict(gr <= 1.3), gb, verdict(gb <= 1.3), gw, verdict(gw <= 1.3));
    // A MISSED verdict is only printed and does not change the exit code; die and wrong usage end
    // with 1.
    return 0;
}
