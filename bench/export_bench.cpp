// export_bench: exports the n x n grid cage (the wave of spatch_grid_gen,
// rows and columns as two-knot curves) to POV-Ray, next to a printf
// baseline that produces the same bytes in the same run.
//
//   export_bench [N] [FOLDER]     N defaults to 1000, FOLDER to $TMPDIR or /tmp
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "export/pov_writer.h"
#include "io/text/text_out.h"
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

}  // namespace

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = argc > 2 ? argv[2] : (tmp && *tmp ? tmp : "/tmp");
    if (n < 2) {
        std::fprintf(stderr, "usage: export_bench [N >= 2] [FOLDER]\n");
        return 1;
    }

    CQuonDoc doc(DocumentMode::Batch);
    CSpatchObj& grid = addWaveGrid(doc, n);
    Clock::time_point t = Clock::now();
    grid.rebuildSurfaces(doc.quadSearchSwitches);
    const double rebuild = secondsSince(t);
    prepareExportedNets(doc);  // what the export step does first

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
    return sameText && sameFile ? 0 : 1;
}
