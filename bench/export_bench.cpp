// export_bench: exports the n x n grid cage (the wave of spatch_grid_gen,
// rows and columns as two-knot curves) to POV-Ray, next to a printf
// baseline that produces the same bytes in the same run; then the writer
// rates: every text writer's whole export step to a file, in turns, against
// the sPatch writer's on the same cage.
//
//   export_bench [N] [FOLDER] [--long] [--rates-only] [--rounds R] [--formats F ...]
//     N defaults to 1000, FOLDER to $TMPDIR or /tmp; --long builds the grid
//     of long curves (one curve per row and column) for both parts.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "export/lightflow_writer.h"
#include "export/megapov_writer.h"
#include "export/mqo_writer.h"
#include "export/obj_writer.h"
#include "export/pov_writer.h"
#include "export/pyg_writer.h"
#include "export/rib_writer.h"
#include "io/spatch/spatch_writer.h"
#include "files/text_out.h"
#include "wave_grid.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The scene as the C formatted output of the original formats, written
// through `emit` (a FILE or a string). Only what this scene holds: the
// export camera, the default lights and exported objects.
template <typename Emit>
void printfScene(CQuonDoc& doc, Emit emit)
{
    const ViewCamera& c = doc.viewCameras[kExportCameraWindow];
    emit("camera{\n");
    emit("\tlocation < %0.3f, %0.3f, %0.3f >\n", double(c.location.x), double(c.location.y), double(c.location.z));
    emit("\tlook_at < %0.3f, %0.3f, %0.3f >\n", double(c.look_at.x), double(c.look_at.y), double(c.look_at.z));
    emit("\tangle %0.3f\n", double(c.angle));
    if (c.projection == 1)
        emit("\torthographic\n");
    emit("\t}\n\n");
    emit("light_source{<100,100,-100> rgb 1}\n");
    emit("light_source{<0,10,-1000> rgb 1}\n");
    emit("\n");
    for (const auto& object : doc.objects) {
        if (!object->exportEnabled)
            continue;
        object->ensureSurfaces(doc.quadSearchSwitches);
        emit("union{\n");
        for (const auto& surface : object->surfaces) {
            const BezierNet net = object->buildBezierNet(*surface);
            emit("\tbicubic_patch {\n");
            emit("\t\ttype 1\n");
            emit("\t\tflatness 0\n");
            emit("\t\tu_steps 3\n");
            emit("\t\tv_steps 3\n");
            const float* p = net.p;
            for (int row = 0; row < 4; ++row) {
                emit("\t\t");
                for (int column = 0; column < 4; ++column, p += 3)
                    emit("<%0.3f, %0.3f, %0.3f> ", double(p[0]), double(p[1]), double(p[2]));
                emit("\n");
            }
            emit("\t}\n");
        }
        emit("\tpigment{rgb <%d/255, %d/255, %d/255>}\n", colourRed(object->colour), colourGreen(object->colour),
             colourBlue(object->colour));
        emit("\tfinish{phong 1}\n");
        emit("\n");
        if (object->noShadow)
            emit("no_shadow\n");
        emit("}\n\n");
    }
}

std::string printfToString(CQuonDoc& doc)
{
    std::string text;
    printfScene(doc, [&](const char* format, auto... args) {
        char buf[256];
        const int n = std::snprintf(buf, sizeof buf, format, args...);
        text.append(buf, size_t(n));
    });
    return text;
}

bool printfToFile(CQuonDoc& doc, const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        return false;
    printfScene(doc, [&](const char* format, auto... args) { std::fprintf(f, format, args...); });
    return std::fclose(f) == 0;
}

bool sameFileContents(const std::string& a, const std::string& b)
{
    FILE* fa = std::fopen(a.c_str(), "rb");
    FILE* fb = std::fopen(b.c_str(), "rb");
    bool same = fa && fb;
    static char ba[1 << 16], bb[1 << 16];
    while (same) {
        const size_t na = std::fread(ba, 1, sizeof ba, fa);
        const size_t nb = std::fread(bb, 1, sizeof bb, fb);
        same = na == nb && std::memcmp(ba, bb, na) == 0;
        if (na == 0)
            break;
    }
    if (fa)
        std::fclose(fa);
    if (fb)
        std::fclose(fb);
    return same;
}

// Every text writer's export step as File > Export (and the converter) runs
// it, by the name the converter knows it by.
struct WriterStep {
    const char* name;
    const char* extension;
    std::function<bool(CQuonDoc&, const std::string&, std::string&)> write;
};

std::vector<WriterStep> writerSteps()
{
    return {
        {"spt", "spt",
         [](CQuonDoc& d, const std::string& p, std::string& m) { return exportSpatchFile(p, d, m); }},
        {"pov", "pov", [](CQuonDoc& d, const std::string& p, std::string& m) { return exportPovFile(d, p, m); }},
        {"megapov", "pov",
         [](CQuonDoc& d, const std::string& p, std::string& m) { return exportMegaPovFile(d, p, m); }},
        {"rib", "rib", [](CQuonDoc& d, const std::string& p, std::string& m) { return exportRibFile(p, d, m); }},
        {"lightflow", "py",
         [](CQuonDoc& d, const std::string& p, std::string& m) { return exportLightflowFile(p, d, m); }},
        {"obj", "obj",
         [](CQuonDoc& d, const std::string& p, std::string& m) {
             return exportObjFile(p, d, ExportSetOptions{}, m);
         }},
        {"mqo", "mqo", [](CQuonDoc& d, const std::string& p, std::string& m) { return exportMqoFile(p, d, m); }},
        {"pyg", "pyg",
         [](CQuonDoc& d, const std::string& p, std::string& m) {
             return exportPygFile(p, d, ExportSetOptions{}, m);
         }},
    };
}

double seconds(const timespec& t)
{
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return seconds(t);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

// The writers in turn, `rounds` times, each starting from the state an
// import leaves (surfaces current and numbered, as the converter has them):
// minimum and median wall time, the rate of the minimum, and that rate over
// the sPatch writer's of the same run.
bool printWriterRates(CQuonDoc& doc, const std::string& folder, int rounds, const std::vector<std::string>& only)
{
    std::vector<WriterStep> steps;
    for (WriterStep& step : writerSteps())
        if (only.empty() || step.name == std::string("spt") ||
            std::find(only.begin(), only.end(), step.name) != only.end())
            steps.push_back(std::move(step));
    std::vector<std::vector<double>> wall(steps.size()), cpu(steps.size());
    std::vector<double> bytes(steps.size(), 0.0);
    bool ok = true;
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < steps.size(); ++i) {
            for (const auto& object : doc.objects)
                object->prepareForReading(doc.quadSearchSwitches);
            const std::string path = folder + "/export_bench_rate." + steps[i].extension;
            std::string message;
            const double cpu0 = processCpuSeconds();
            const Clock::time_point t = Clock::now();
            const bool written = steps[i].write(doc, path, message);
            wall[i].push_back(secondsSince(t));
            cpu[i].push_back(processCpuSeconds() - cpu0);
            struct stat st {};
            if (!written || ::stat(path.c_str(), &st) != 0) {
                std::fprintf(stderr, "export_bench: %s: %s\n", steps[i].name, message.c_str());
                ok = false;
            }
            bytes[i] = double(st.st_size);
            std::remove(path.c_str());
        }
    }
    const auto rate = [&](size_t i) { return bytes[i] / 1e6 / *std::min_element(wall[i].begin(), wall[i].end()); };
    const auto cpuRate = [&](size_t i) {
        return bytes[i] / 1e6 / *std::min_element(cpu[i].begin(), cpu[i].end());
    };
    std::printf("  writer rates, best of %d in turns (wall time; the last column from CPU time)\n", rounds);
    std::printf("  %-10s%9s%9s%10s%9s%9s%13s\n", "writer", "MB", "min s", "median s", "MB/s", "vs spt",
                "cpu vs spt");
    for (size_t i = 0; i < steps.size(); ++i) {
        const double vs = rate(i) / rate(0), cpuVs = cpuRate(i) / cpuRate(0);
        std::printf("  %-10s%9.1f%9.3f%10.3f%9.0f%8.2fx%12.2fx  %s\n", steps[i].name, bytes[i] / 1e6,
                    *std::min_element(wall[i].begin(), wall[i].end()), median(wall[i]), rate(i), vs, cpuVs,
                    i == 0 ? "" : (vs >= 0.999 ? "ok (>= 1)" : "MISSED (>= 1)"));
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> positional, formats;
    bool longCurves = false, ratesOnly = false, inFormats = false;
    int rounds = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--long") {
            longCurves = true;
        } else if (arg == "--rates-only") {
            ratesOnly = true;
        } else if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--formats") {
            inFormats = true;
            continue;
        } else if (inFormats && arg.rfind("--", 0) != 0) {
            formats.push_back(arg);
            continue;
        } else {
            positional.push_back(arg);
        }
        inFormats = false;
    }
    const int n = !positional.empty() ? std::atoi(positional[0].c_str()) : 1000;
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = positional.size() > 1 ? positional[1] : (tmp && *tmp ? tmp : "/tmp");
    if (n < 2) {
        std::fprintf(
            stderr,
            "usage: export_bench [N >= 2] [FOLDER] [--long] [--rates-only] [--rounds R] [--formats F ...]\n");
        return 1;
    }

    CQuonDoc doc(DocumentMode::Batch);
    CSpatchObj& grid = addWaveGrid(doc, n, longCurves);
    grid.current = 1;  // the cage writers write the current object
    Clock::time_point t = Clock::now();
    grid.rebuildSurfaces(doc.quadSearchSwitches);
    const double rebuild = secondsSince(t);
    prepareExportedNets(doc);  // what the export step does first
    if (ratesOnly) {
        std::printf("%s grid, n = %d: %zu patches (rebuildSurfaces %.3f s)\n",
                    longCurves ? "long-curve" : "two-knot", n, grid.surfaces.size(), rebuild);
        return printWriterRates(doc, folder, rounds, formats) ? 0 : 1;
    }

    // In memory: the writer's text against snprintf of the same lines.
    t = Clock::now();
    const TextOut ours = povSceneText(doc, doc.viewCameras[kExportCameraWindow], PovCameraForm::exportForm());
    const double oursText = secondsSince(t);
    t = Clock::now();
    const std::string baseline = printfToString(doc);
    const double printfText = secondsSince(t);
    const bool sameText = ours.text == baseline;
    const double megabytes = double(ours.text.size()) / 1e6;

    // To a file: the export command's whole path against fprintf to a FILE.
    const std::string oursPath = folder + "/export_bench_ours.pov";
    const std::string printfPath = folder + "/export_bench_printf.pov";
    std::string message;
    t = Clock::now();
    const bool oursWritten = exportPovFile(doc, oursPath, message);
    const double oursFile = secondsSince(t);
    t = Clock::now();
    const bool printfWritten = printfToFile(doc, printfPath);
    const double printfFile = secondsSince(t);
    const bool sameFile = oursWritten && printfWritten && sameFileContents(oursPath, printfPath);
    std::remove(oursPath.c_str());
    std::remove(printfPath.c_str());

    std::printf("pov export, n = %d: %zu patches, %.1f MB (rebuildSurfaces %.3f s)\n", n, grid.surfaces.size(),
                megabytes, rebuild);
    std::printf(
        "  text in memory : ours %.3f s (%.0f MB/s)  printf %.3f s (%.0f MB/s)  ratio %.2fx  same bytes: %s\n",
        oursText, megabytes / oursText, printfText, megabytes / printfText, printfText / oursText,
        sameText ? "yes" : "NO");
    std::printf("  to file        : ours %.3f s  fprintf %.3f s  ratio %.2fx  same bytes: %s\n", oursFile,
                printfFile, printfFile / oursFile, sameFile ? "yes" : "NO");
    if (!oursWritten)
        std::fprintf(stderr, "export_bench: %s\n", message.c_str());
    const bool ratesOk = printWriterRates(doc, folder, rounds, formats);
    return sameText && sameFile && ratesOk ? 0 : 1;
}
