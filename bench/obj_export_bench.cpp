// OBJ export of an n x n grid cage, timed next to a printf baseline that
// produces the same bytes in the same run.
//   obj_export_bench [n] [repeats]     (default n = 1000, 3 repeats)
// Prints the best time of each, their ratio, and whether the bytes agree.
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "document/quon_doc.h"
#include "export/obj_writer.h"
#include "files/text_out.h"

namespace {

using Clock = std::chrono::steady_clock;

// A gently curved grid of n x n vertices; rows and columns are long curves.
CSpatchObj& buildGrid(CQuonDoc& doc, int n)
{
    // The document owns the object through a unique_ptr, so the returned reference stays good even
    // if the objects vector reallocates, as long as the object remains in it.
    doc.objects.push_back(std::make_unique<CSpatchObj>());
    CSpatchObj& o = *doc.objects.back();
    o.name = "grid";
    o.current = 1;
    o.vertices.reserve(size_t(n) * size_t(n));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            o.addVertex(0.1f * float(i), 0.5f * std::sin(0.05f * float(i)) * std::cos(0.05f * float(j)),
                        0.1f * float(j));
    for (int j = 0; j < n; ++j) {
        SplineCurve* row = o.addCurve();
        row->knots.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            o.appendKnotOn(row, o.vertexAt(j * n + i));
    }
    for (int i = 0; i < n; ++i) {
        SplineCurve* column = o.addCurve();
        column->knots.reserve(size_t(n));
        for (int j = 0; j < n; ++j)
            o.appendKnotOn(column, o.vertexAt(j * n + i));
    }
    // Surfaces are not built here; main does that separately so that it can time it.
    o.updateTangents();
    return o;
}

// The same text through snprintf, the way a C writer would produce it.
class PrintfText {
public:
    std::string text;
    // The format attribute counts the implicit this as argument 1, hence 2 for the format and 3
    // for the first value.
    void add(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        char buf[256];
        va_list args;
        va_start(args, format);
        // vsnprintf returns the length the whole line needs, even when it cuts the text short. The
        // append below trusts that length, so each line must come to at most 255 characters.
        const int len = std::vsnprintf(buf, sizeof buf, format, args);
        va_end(args);
        text.append(buf, size_t(len));
    }
};

std::string printfBaseline(CSpatchObj& o)
{
    PrintfText out;
    out.text.reserve(32 * o.vertices.size() + 30 * o.surfaces.size() + 64);  // as the writer does
    out.add("# exported by quonPatch\n\n");
    out.add("o %s\n", o.name.c_str());
    for (const auto& v : o.vertices) {
        // Scales by 10 and turns z around in float, before widening to double, since the rounding
        // decides the printed digits. Vertex i = 3, j = 2 gives x 3.0000 and z -2.0000; row j = 0
        // gives negative zero, printed as -0.0000, which the writer has to match too.
        const float x = 10.0f * v->x, y = 10.0f * v->y, z = -10.0f * v->z;
        out.add("v %0.4f %0.4f %0.4f\n", double(x), double(y), double(z));
    }
    // The face lines read each corner's index, so the numbering has to come before them. OBJ
    // counts vertices from 1, hence the + 1.
    o.numberVertices();
    out.add("g mesh_%s\n", o.name.c_str());
    for (const auto& s : o.surfaces) {
        if (s->sides == 3)
            out.add("f %d %d %d\n", s->corner(0)->index + 1, s->corner(1)->index + 1, s->corner(2)->index + 1);
        else
            out.add("f %d %d %d %d\n", s->corner(0)->index + 1, s->corner(1)->index + 1, s->corner(2)->index + 1,
                    s->corner(3)->index + 1);
    }
    // The text is a member of a local, which a plain return would copy; the move keeps a copy of
    // the whole text out of the timed run.
    return std::move(out.text);
}

std::string writerText(CQuonDoc& doc)
{
    TextOut out;
    std::string message;
    // A failed export ends the program, as neither its time nor its text could be compared.
    if (!objExportText(out, doc, ExportSetOptions{}, message)) {
        std::fprintf(stderr, "export failed: %s\n", message.c_str());
        std::exit(1);
    }
    return std::move(out.text);
}

// Runs the callable repeats times and returns the shortest time, leaving the last run's text in
// result. With no repeats it would return the 1e30 start value, which main rules out beforehand.
template <typename F>
double bestSeconds(int repeats, F&& run, std::string& result)
{
    double best = 1e30;
    for (int r = 0; r < repeats; ++r) {
        const auto t0 = Clock::now();
        std::string text = run();
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        if (s < best)
            best = s;
        // Done after the clock is read, so releasing the previous run's text is not counted.
        result = std::move(text);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
    // atoi gives 0 for text that is not a number, so such arguments end here as well. Two vertices
    // a side is the smallest grid with a cell.
    if (n < 2 || repeats < 1) {
        std::fprintf(stderr, "usage: obj_export_bench [n >= 2] [repeats >= 1]\n");
        return 2;
    }

    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& grid = buildGrid(doc, n);
    const auto t0 = Clock::now();
    // Needed before either text is made: the baseline takes its face lines from the surfaces found
    // here. It runs once and counts towards neither time.
    grid.rebuildSurfaces(doc.quadSearchSwitches);
    const double rebuild = std::chrono::duration<double>(Clock::now() - t0).count();

    std::string ours, baseline;
    const double tOurs = bestSeconds(
        repeats, [&] { return writerText(doc); }, ours);
    const double tBase = bestSeconds(
        repeats, [&] { return printfBaseline(grid); }, baseline);
    const bool same = ours == baseline;
    const double mb = double(ours.size()) / 1e6;

    std::printf("obj export, n = %d: %zu vertices, %zu surfaces, %.1f MB (surfaces found in %.3f s)\n", n,
                grid.vertices.size(), grid.surfaces.size(), mb, rebuild);
    std::printf("  writer  %8.3f s  %7.1f MB/s\n", tOurs, mb / tOurs);
    std::printf("  printf  %8.3f s  %7.1f MB/s\n", tBase, mb / tBase);
    std::printf("  speed-up over printf: %.2fx (target >= 1, aim 2)   bytes %s\n", tBase / tOurs,
                same ? "identical" : "DIFFER");
    // Only differing bytes make the run fail; a missed speed target is just printed.
    return same ? 0 : 1;
}
