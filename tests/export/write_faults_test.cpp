// A disk that fails in the middle of a write, at every write call of a small
// export in each format and of a scene save: the old file stays as it was,
// no temporary file is left, and the reason is one line naming the file and
// the system's error. Short writes alone change nothing in the bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <dirent.h>
#include <functional>

#include "document/quon_doc.h"
#include "export/lightflow_writer.h"
#include "export/megapov_writer.h"
#include "export/mqo_writer.h"
#include "export/obj_writer.h"
#include "export/pov_writer.h"
#include "export/pyg_writer.h"
#include "export/rib_writer.h"
#include "export/surface_mesh_export.h"
#include "files/write_faults.h"
#include "io/scene/scene_file.h"
#include "io/spatch/spatch_writer.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"
#include "support/without_write_times.h"

namespace {

using Write = std::function<bool(const std::string& path, CQuonDoc& doc, std::string& message)>;

// Gives the mesh formats the signature of Write. The note is dropped here, so a test sees only the
// result and the message.
bool surfaceMesh(const std::string& path, CQuonDoc& doc, SurfaceMeshFormat format, std::string& message)
{
    std::string note;
    return exportSurfaceMeshFile(path, doc, format, 2, message, note);
}

// The exporters take path and document in different orders, and some want options; the lambdas
// level this out so that the test can loop over them. The extension also completes the file name:
// ".megapov.pov" gives "scene.megapov.pov".
const struct Format {
    const char* extension;
    Write write;
} kFormats[] = {
    {".qps", [](const std::string& p, CQuonDoc& d, std::string& m) { return writeSceneFile(p, d, m); }},
    {".spt", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportSpatchFile(p, d, m); }},
    {".pov", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportPovFile(d, p, m); }},
    {".megapov.pov", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportMegaPovFile(d, p, m); }},
    {".rib", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportRibFile(p, d, m); }},
    {".py", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportLightflowFile(p, d, m); }},
    {".obj", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportObjFile(p, d, {}, m); }},
    {".mqo", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportMqoFile(p, d, m); }},
    {".pyg", [](const std::string& p, CQuonDoc& d, std::string& m) { return exportPygFile(p, d, {}, m); }},
    {".glb", [](const std::string& p, CQuonDoc& d,
                std::string& m) { return surfaceMesh(p, d, SurfaceMeshFormat::Glb, m); }},
    {".stl", [](const std::string& p, CQuonDoc& d,
                std::string& m) { return surfaceMesh(p, d, SurfaceMeshFormat::Stl, m); }},
    {".ply", [](const std::string& p, CQuonDoc& d,
                std::string& m) { return surfaceMesh(p, d, SurfaceMeshFormat::Ply, m); }},
    {".3mf", [](const std::string& p, CQuonDoc& d,
                std::string& m) { return surfaceMesh(p, d, SurfaceMeshFormat::ThreeMf, m); }},
    {".dae", [](const std::string& p, CQuonDoc& d,
                std::string& m) { return surfaceMesh(p, d, SurfaceMeshFormat::Collada, m); }},
};

// The names in a folder, "." and ".." aside.
std::vector<std::string> entries(const std::string& dir)
{
    // A folder that cannot be opened gives an empty list. The names come in readdir's order, which
    // is not sorted, so comparing with a list of more than one name would need a sort first.
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.push_back(e->d_name);
        ::closedir(d);
    }
    return names;
}

// The message box's text may open with one line of its own; the reason
// itself is the last line.
void expectOneLineReason(const std::string& message, const std::string& path, int error)
{
    const size_t lastBreak = message.rfind('\n');
    // First and last line break must be the same one, which allows at most one. "a\nb" finds 1
    // from both ends and passes; "a\nb\nc" finds 3 and 1 and fails.
    EXPECT_TRUE(lastBreak == std::string::npos || message.find('\n') == lastBreak) << message;
    // A message ending in a line break leaves an empty reason here, and both searches below then
    // fail.
    const std::string reason = lastBreak == std::string::npos ? message : message.substr(lastBreak + 1);
    EXPECT_NE(reason.find("\"" + path + "\""), std::string::npos) << message;
    EXPECT_NE(reason.find(std::strerror(error)), std::string::npos) << message;
}

// For each format, one undisturbed export gives the bytes, a second one with short writes gives
// the number of write calls, and then the export is repeated with each of those calls failing in
// turn. With 14 formats, two kinds of temporary file, two errors and at least 20 writes, that
// makes 1120 failing exports or more.
TEST(WriteFaults, EveryFailedWriteOfEveryFormatKeepsTheOldFileAndLeavesNothing)
{
    const std::string old = "the file before the export\n";
    for (const bool named : {false, true})
        for (const Format& format : kFormats) {
            SCOPED_TRACE(std::string(format.extension) + (named ? " through a named temporary file" : ""));
            const fixtures::ScratchFolder dir("write-faults");
            CQuonDoc doc(DocumentMode::Batch, dir.path);
            doc.onNewDocument();
            cage::addSquareObject(doc, "square").current = 1;
            cage::addBoxObject(doc);
            const std::string path = dir.path + "/scene" + format.extension;
            std::string message;

            // Written whole once, for the bytes and their size.
            ASSERT_TRUE(format.write(path, doc, message)) << message;
            const std::string expected = readWholeFile(path);
            ASSERT_FALSE(expected.empty());

            // Some 30 short writes each time: count them.
            WriteFaults faults;
            faults.namedTemporaryFiles = named;
            // Scales the limit to the file, so that small and large formats need a similar number
            // of calls. 3000 bytes give a limit of 101 and so at least 30 writes; the 1 added
            // keeps the limit above zero for a file of fewer than 30 bytes.
            faults.maxBytesPerWrite = expected.size() / 30 + 1;
            {
                const ScopedWriteFaults installed(faults);
                // Puts an old file in place, so that the counted export replaces a target just as
                // the failing ones do.
                writeWholeFile(path, old);
                ASSERT_TRUE(format.write(path, doc, message)) << message;
            }
            // The two exports ran at different moments, so any write times in them are taken out
            // of both before comparing.
            EXPECT_EQ(withoutWriteTimes(readWholeFile(path)), withoutWriteTimes(expected));
            // Kept apart from the counter, which is set back to zero before every failing run
            // below.
            const int writes = faults.writesMade;
            // Guards the loop below: with only a few writes it would pass while hardly testing the
            // middle of a file.
            ASSERT_GE(writes, 20);

            for (const int error : {ENOSPC, EIO})
                for (int k = 1; k <= writes; ++k) {
                    SCOPED_TRACE("write " + std::to_string(k) + " of " + std::to_string(writes) + " fails with " +
                                 std::strerror(error));
                    // Done before the faults are installed, so that restoring the old file is
                    // neither counted nor made to fail.
                    writeWholeFile(path, old);
                    faults.failAtWrite = k;
                    faults.error = error;
                    // The count must start afresh, so that k means the k-th write of this export
                    // and not of all the runs so far. The byte limit stays as it was in the
                    // counting run, which keeps the calls comparable.
                    faults.writesMade = 0;
                    // A reason left over from the run before would otherwise satisfy
                    // expectOneLineReason() even if this export gave none.
                    message.clear();
                    bool written;
                    {
                        // The inner scope ends the faults right after the export, so the checks
                        // that follow work on an undisturbed file system.
                        const ScopedWriteFaults installed(faults);
                        written = format.write(path, doc, message);
                    }
                    ASSERT_FALSE(written);
                    EXPECT_EQ(readWholeFile(path), old);
                    // Comparing the whole list catches both a temporary file left behind and a
                    // target that has vanished.
                    EXPECT_EQ(entries(dir.path),
                              std::vector<std::string>{"scene" + std::string(format.extension)});
                    expectOneLineReason(message, path, error);
                    // EXPECT lets the test go on, also from within expectOneLineReason(). Stopping
                    // at the first bad write keeps one fault from being reported again for each
                    // later write, error and format.
                    if (HasFailure())
                        return;
                }
        }
}

}  // namespace
