// Feeds arbitrary bytes to the sPatch reader as version 2 and version 1.
// A refused file must come with a one-line message and nothing built; an
// accepted one must hold sound links, import without trouble, and write out
// as text that reads back to the same text. The reading in runs on several
// threads must give the same answer: the same message, or the same cage.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "io/spatch/spatch_import.h"
#include "io/spatch/spatch_reader.h"
#include "io/spatch/spatch_writer.h"

namespace {

// Surface search grows with the fourth power of links per vertex; keep the
// cages the fuzzer builds small enough to stay quick.
constexpr int kMaxKnotsForSurfaces = 400;

void require(bool ok)
{
    if (!ok)
        std::abort();
}

void checkLinks(const CSpatchObj& obj)
{
    for (const auto& v : obj.vertices)
        for (const auto& link : v->links)
            require(link.knot && link.curve && link.knot->vertex == v.get());
    size_t links = 0, knots = 0;
    for (const auto& v : obj.vertices)
        links += v->links.size();
    for (const auto& c : obj.curves)
        knots += c->knots.size();
    require(links == knots);
}

std::string textOf(const std::vector<std::unique_ptr<CSpatchObj>>& objects)
{
    std::vector<const CSpatchObj*> plain;
    for (const auto& o : objects)
        plain.push_back(o.get());
    TextOut out;
    writeSpatchText(out, plain);
    return out.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SpatchReadTuning runs;
    runs.parallelFrom = 0;
    runs.chunkBytes = 1 + size % 61;
    runs.threads = 2;
    for (int version : {2, 1}) {
        SpatchReadResult read, inRuns;
        std::string error, runsError;
        const bool ok = readSpatchFile(bytes, version, read, error);
        require(readSpatchFile(bytes, version, inRuns, runsError, {}, runs) == ok);

        // The runs again, overwriting the text they hand back at once and
        // giving it whole again when the reading starts over.
        std::string text(bytes);
        SpatchReadTuning handing = runs;
        handing.textDone = [&text](size_t offset) { std::fill_n(text.begin(), offset, '#'); };
        handing.textAgain = [&text, bytes](std::string_view& again, std::string&) {
            text.assign(bytes);
            again = text;
            return true;
        };
        SpatchReadResult handedBack;
        std::string handedError;
        require(readSpatchFile(text, version, handedBack, handedError, {}, handing) == ok);
        if (!ok) {
            require(!error.empty() && error.find('\n') == std::string::npos);
            require(read.layers.empty() && inRuns.layers.empty() && handedBack.layers.empty());
            require(runsError == error && handedError == error);
            continue;
        }
        require(textOf(inRuns.layers) == textOf(read.layers));
        require(textOf(handedBack.layers) == textOf(read.layers));
        int knots = 0;
        for (const auto& o : read.layers) {
            checkLinks(*o);
            knots += o->countKnots();
        }

        // What the writer makes of it reads back and writes again the same.
        const std::string written = textOf(read.layers);
        SpatchReadResult again;
        require(readSpatchFile(written, 2, again, error));
        require(textOf(again.layers) == written);

        if (knots <= kMaxKnotsForSurfaces) {
            SpatchImportOptions options;
            options.shiftCenter = (size & 1) != 0;
            const auto objects =
                importSpatchLayers(read, "fuzz", options, [](const std::string&) { return false; });
            for (const auto& o : objects)
                require(o->surfacesDirty == 0);
        }
    }
    return 0;
}
