// Imports arbitrary bytes as an sPatch scene and exports it in every
// format of the render and mesh writers, each through its whole export
// step (prepare, check, write) as the converter runs it. An export either
// refuses the scene with a one-line message or writes a file in which every
// number is finite.
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/output_formats.h"
#include "document/quon_doc.h"
#include "export/export_file.h"
#include "io/spatch/spatch_import.h"
#include "io/spatch/spatch_reader.h"
#include "files/file_io.h"
#include "files/shift_jis.h"

namespace {

// Surface search grows fast with the links per vertex, and the writers
// detect surfaces: the cages stay small enough to keep each run quick.
constexpr int kMaxKnots = 400;

const char* const kFormats[] = {"pov", "megapov", "rib", "lightflow", "obj", "mqo", "pyg"};

void require(bool ok)
{
    if (!ok)
        std::abort();
}

// No "inf" or "nan" word anywhere in the written text.
void requireFiniteNumbers(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !std::isalpha(static_cast<unsigned char>(text[i])))
            ++i;
        const size_t start = i;
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
            ++i;
        std::string word(text.substr(start, i - start));
        for (char& c : word)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        require(word != "inf" && word != "nan" && word != "infinity");
    }
}

std::string makeOutputFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quon-writers-fuzz-XXXXXX";
    require(::mkdtemp(pattern.data()) != nullptr);
    return pattern;
}

void removeOutputFolder();

// One folder for the whole run (each input overwrites the files), removed
// with them when the run ends; the removal is registered after the name
// exists, so it runs while the name still does.
const std::string& outputFolder()
{
    static const std::string folder = makeOutputFolder();
    static const bool removedAtExit = std::atexit(removeOutputFolder) == 0;
    (void)removedAtExit;
    return folder;
}

void removeOutputFolder()
{
    for (const char* name : kFormats)
        ::unlink((outputFolder() + "/out." + name).c_str());
    ::rmdir(outputFolder().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SpatchReadResult read;
    std::string error;
    if (!readSpatchFile(std::string_view(reinterpret_cast<const char*>(data), size), 2, read, error))
        return 0;
    int knots = 0;
    for (const auto& layer : read.layers)
        knots += layer->countKnots();
    if (knots > kMaxKnots)
        return 0;

    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    SpatchImportOptions options;
    options.makeFirstCurrent = true;
    options.shiftCenter = (size & 1) != 0;
    for (auto& obj :
         importSpatchLayers(read, "fuzz", options, [&doc](const std::string& n) { return doc.isNameUsed(n); }))
        doc.objects.push_back(std::move(obj));
    if (!canExportScene(doc))
        return 0;

    OutputSettings settings;
    settings.exportSet.allObjects = (size & 2) != 0;
    settings.exportSet.createAllSurfaces = (size & 4) != 0;
    for (const char* name : kFormats) {
        const OutputFormat* format = findOutputFormatByName(name);
        require(format != nullptr);
        const std::string path = outputFolder() + "/out." + name;
        std::string message;
        if (!format->write(path, doc, settings, message)) {
            require(!message.empty() && message.find('\n') == std::string::npos);
            continue;
        }
        std::string bytes;
        require(readFileBytes(path, bytes, message));
        requireFiniteNumbers(shiftJisToUtf8(bytes));
    }
    return 0;
}
