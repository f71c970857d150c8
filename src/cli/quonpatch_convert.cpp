// quonpatch-convert: opens a scene file, or imports an sPatch file the way
// File > Import does with the dialog's defaults, then summarises the scene
// and/or writes it out.
#include <sys/stat.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <new>
#include <string>

#include "cli/convert_options.h"
#include "cli/output_formats.h"
#include "cli/standard_output.h"
#include "document/quon_doc.h"
#include "export/export_file.h"
#include "files/atomic_file_writer.h"
#include "files/temporary_files.h"
#include "io/scene/scene_file.h"
#include "io/spatch/spatch_import.h"

namespace {

// Messages meant for a message box may run over several lines; standard
// error gets them as one.
std::string oneLine(const std::string& message)
{
    std::string line;
    for (const char c : message) {
        if (c == '\n' || c == '\r') {
            if (!line.empty() && line.back() != ' ')
                line += ' ';
        } else {
            line += c;
        }
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

int failure(const std::string& message)
{
    std::fprintf(stderr, "quonpatch-convert: %s\n", oneLine(message).c_str());
    return 1;
}

// The import takes only names whose extension is exactly "spt".
bool hasSpatchExtension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1) &&
           path.compare(dot, std::string::npos, ".spt") == 0;
}

// The version of a file that starts as an sPatch file does ("sPatches",
// then "version N"), whatever its name: the shape library's files have no
// extension. 0 when it does not.
int spatchVersionByStart(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;  // a FIFO would keep us waiting
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return 0;
    char start[128] = {};
    const size_t got = std::fread(start, 1, sizeof start - 1, file);
    std::fclose(file);
    char magic[16] = {}, keyword[16] = {};
    int version = 0;
    if (got == 0 || std::sscanf(start, "%15s %15s %d", magic, keyword, &version) != 3)
        return 0;
    const bool known = std::string(magic) == "sPatches" && std::string(keyword) == "version";
    return known && (version == 1 || version == 2) ? version : 0;
}

// The one line both kinds of input give when the surface search hits its budget.
std::string searchStoppedMessage(const ConvertOptions& options)
{
    return options.input + ": the surface search examined more than " + std::to_string(options.maxSearch) +
           " candidate loops and was stopped (see --max-search); nothing was written";
}

// glibc raises its thresholds for mapping and trimming as big blocks are
// freed (a list outgrowing its room, a parsed run of records); after that,
// on a file of a hundred MB, the reader's threads' arenas kept 7-11 MB of
// free memory each, 20-90 MB in all, beside the cage through the surface
// search, which is the peak. One run of this tool gains nothing from that
// memory being kept warm; a small file reads a few per cent quicker with it,
// and keeps it.
void keepHeapThresholdsFor(const std::string& path)
{
#if defined(__GLIBC__) && defined(M_MMAP_THRESHOLD)
    constexpr off_t kBigInput = off_t(32) << 20;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && st.st_size >= kBigInput)
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // glibc's own starting value, now fixed
#else
    (void)path;
#endif
}

bool importInput(const ConvertOptions& options, CQuonDoc& doc, std::string& message)
{
    // A scene file is the whole scene: its cameras and lights replace the
    // new scene's.
    if (!options.version1 && isSceneFilePath(options.input)) {
        SceneFileContents contents;
        SceneReadOptions readOptions;
        // As for an sPatch file: only a written file shows the tangents.
        readOptions.tangents = !options.output.empty();
        if (!readSceneFilePath(options.input, contents, message, readOptions)) {
            message = options.input + ": " + message;
            return false;
        }
        applySceneFile(doc, contents);
        // A scene file keeps only the cages: the summary and the exports
        // count on the surfaces found as an import finds them.
        SurfaceSearchBudget budget;
        budget.maxCandidates = options.maxSearch;
        for (auto& obj : doc.objects)
            if (obj->surfacesDirty &&
                obj->rebuildSurfaces(doc.quadSearchSwitches, budget) != SurfaceSearchOutcome::Complete) {
                message = searchStoppedMessage(options);
                return false;
            }
        return true;
    }
    int version = options.version1 ? 1 : 2;
    if (!options.version1 && !hasSpatchExtension(options.input)) {
        version = spatchVersionByStart(options.input);
        if (version == 0) {
            message = options.input +
                      ": neither a scene file nor an sPatch file (the name must end in .qps or .spt, or the file "
                      "begin with \"sPatches\")";
            return false;
        }
    }
    keepHeapThresholdsFor(options.input);
    SpatchReadResult read;
    if (!readSpatchPath(options.input, version, read, message)) {
        message = options.input + ": " + message;
        return false;
    }
    SpatchImportOptions importOptions;
    importOptions.shiftCenter = options.shiftCenter;
    importOptions.quadSearchSwitches = doc.quadSearchSwitches;
    // Only a written file shows the tangents; the summary counts records.
    importOptions.tangents = !options.output.empty();
    importOptions.makeFirstCurrent = doc.currentObject() == nullptr;
    importOptions.searchBudget.maxCandidates = options.maxSearch;
    SurfaceSearchOutcome outcome;
    auto imported = importSpatchLayers(
        read, spatchFileTitle(options.input), importOptions,
        [&doc](const std::string& name) { return doc.isNameUsed(name); }, &outcome);
    if (outcome != SurfaceSearchOutcome::Complete) {
        message = searchStoppedMessage(options);
        return false;
    }
    for (auto& obj : imported)
        doc.objects.push_back(std::move(obj));
    return true;
}

void printInfo(const CQuonDoc& doc)
{
    long long vertices = 0, curves = 0, knots = 0, surfaces = 0;
    for (const auto& obj : doc.objects) {
        const long long v = (long long)obj->vertices.size(), c = (long long)obj->curves.size();
        const long long k = obj->countKnots(), s = (long long)obj->surfaces.size();
        std::printf("%s\t%lld\t%lld\t%lld\t%lld\n", obj->name.c_str(), v, c, k, s);
        vertices += v;
        curves += c;
        knots += k;
        surfaces += s;
    }
    std::printf("total\t%lld\t%lld\t%lld\t%lld\n", vertices, curves, knots, surfaces);
}

int convert(int argc, char** argv)
{
    ConvertOptions options;
    std::string message;
    if (!parseConvertOptions(argc, argv, options, message))
        return failure(message);
    if (options.help || options.version || options.listFormats) {
        const std::string text = options.help      ? convertUsage()
                                 : options.version ? convertVersion()
                                                   : convertFormatTable();
        if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
            return failure("cannot print to standard output");
        return 0;
    }

    // The output format is settled before anything is read.
    const OutputFormat* format = nullptr;
    const bool toStandardOutput = !options.output.empty() && namesStandardOutput(options.output);
    if (toStandardOutput) {
        if (options.format.empty())
            return failure("standard output as OUTPUT needs --to FORMAT");
        if (options.info)
            return failure("--info prints to standard output: give OUTPUT as a file name");
        options.output = kStandardOutputName;
    }
    if (!options.output.empty()) {
        format = options.format.empty() ? findOutputFormatForPath(options.output)
                                        : findOutputFormatByName(options.format);
        if (!format)
            return failure((options.format.empty() ? "\"" + options.output + "\": unknown output extension"
                                                   : "unknown output format \"" + options.format + "\"") +
                           " (known: " + outputFormatList() + ")");
        const std::string unused = unusedSettingError(options, *format);
        if (!unused.empty())
            return failure(unused);
        const std::string refused = toStandardOutput ? standardOutputRefusal(*format) : std::string();
        if (!refused.empty())
            return failure(refused);
    }

    // A batch document: default settings, no settings file read or written,
    // and the cameras and lights of a new scene. It is never freed: the
    // process ends right after it is used, and handing back millions of
    // records one by one would take longer than the kernel dropping the
    // pages at exit. (Kept reachable, so leak checkers stay quiet.)
    static CQuonDoc* keptUntilExit = nullptr;
    keptUntilExit = new CQuonDoc(DocumentMode::Batch);
    CQuonDoc& doc = *keptUntilExit;
    doc.onNewDocument();
    if (!importInput(options, doc, message))
        return failure(message);
    if (options.info) {
        printInfo(doc);
        if (std::fflush(stdout) != 0)
            return failure("cannot print the summary");
    }
    if (!format)
        return 0;
    // The export commands are disabled for an empty scene.
    if (!canExportScene(doc))
        return failure(options.input + ": no object to export (every layer is empty)");
    message.clear();
    if (!format->write(options.output, doc, options.settings, message))
        return failure(message);
    if (!message.empty())
        std::fprintf(stderr, "quonpatch-convert: note: %s\n", oneLine(message).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    installTemporaryFileCleanup();
    try {
        return convert(argc, argv);
    } catch (const std::bad_alloc&) {
        return failure("not enough memory");
    }
}
