/*
 * Writes the surfaces of a document's exported objects to a mesh file, refusing early what can't
 * fit. An export first prepares nets and vertex numbers, because the size bounds read them, then
 * checks the 32-bit vertex limit and the memory estimate. Only then does it open the output, build
 * one mesh per object and stream the meshes through the writer of the chosen format. The file is
 * committed last, so a failure at any earlier step returns false with the commit never reached.
 */
#include "export/surface_mesh_export.h"

#include <cmath>
#include <cstdint>
#include <new>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "export/memory_budget.h"
#include "export/surface_mesh.h"
#include "export/surface_mesh_workers.h"
#include "export/surface_mesh_writers.h"
#include "files/atomic_file_writer.h"
#include "settings/setting_ranges.h"

namespace {

// The workers test half-open ranges [from, to) of the array, and one infinity or NaN in any range
// makes the whole result false. An empty array has nothing to fail on.
bool allFinite(const MeshArray<float>& values, SurfaceMeshWorkers& workers)
{
    const float* v = values.data();
    return holdsForAll(workers, values.size(), [v](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k)
            if (!std::isfinite(v[k]))
                return false;
        return true;
    });
}

// The switch has no default label, so a compiler that checks enum switches can point out a format
// added without a writer. A value outside the enum gets the GLB writer.
SurfaceMeshWriter writerFor(SurfaceMeshFormat format)
{
    switch (format) {
    case SurfaceMeshFormat::Glb: return writeGlb;
    case SurfaceMeshFormat::Stl: return writeStl;
    case SurfaceMeshFormat::Ply: return writePly;
    case SurfaceMeshFormat::ThreeMf: return write3mf;
    case SurfaceMeshFormat::Collada: return writeDae;
    }
    return writeGlb;
}

// The meshes of the exported objects; false with a message, or with none
// when no object has a surface.
bool buildMeshes(CQuonDoc& doc, const SurfaceMeshOptions& options, std::vector<SurfaceMesh>& meshes,
                 std::string& message, std::string& note)
{
    std::string leftOut;
    SurfaceMeshWorkers workers(machineWorkerThreads());
    for (const CSpatchObj* object : exportedObjects(doc)) {
        SurfaceMesh mesh = buildSurfaceMesh(*object, options);
        if (mesh.indices.empty()) {
            // Builds a quoted list: with A and B left out, it reads "A", "B". An object without
            // triangles doesn't stop the export as long as another one has some.
            leftOut += (leftOut.empty() ? "\"" : ", \"") + object->name + "\"";
            continue;
        }
        if (!allFinite(mesh.positions, workers)) {
            message = "The surface of \"" + object->name + "\" reaches too far out to be written.";
            return false;
        }
        meshes.push_back(std::move(mesh));
    }
    if (meshes.empty()) {
        message = "There is no surface to export: no exported object has a closed loop of three or four curves.";
        return false;
    }
    if (!leftOut.empty())
        note = "Left out, having no surfaces: " + leftOut + ".";
    return true;
}

}  // namespace

// The smoothness is kept per window; an active window index outside 0 to kWindowCount - 1 reads
// the setting of window 0.
int defaultSurfaceMeshSteps(const CQuonDoc& doc)
{
    const int window = doc.activeWindow >= 0 && doc.activeWindow < kWindowCount ? doc.activeWindow : 0;
    return doc.settings.surfaceSmoothness[window];
}

void prepareSurfaceMeshes(CQuonDoc& doc)
{
    prepareExportedNets(doc);
    for (const auto& object : doc.objects)
        if (isExported(*object))
            object->prepareMesh(doc.quadSearchSwitches);  // the welding looks corners up by number
}

// Needs prepareSurfaceMeshes to have run. The sum is built on upper bounds: 1000 vertices and 1800
// triangles with normals count 24000 + 21600 = 45600 bytes, without normals 12000 + 21600 = 33600.
// The steps are used as given, so a caller has to clamp them first to match an export.
uint64_t surfaceMeshMemoryEstimate(const CQuonDoc& doc, SurfaceMeshFormat format, int steps)
{
    const SurfaceMeshFormatInfo& info = surfaceMeshFormatInfo(format);
    uint64_t bytes = 0;
    for (const CSpatchObj* object : exportedObjects(doc)) {
        const SurfaceMeshSize size = surfaceMeshSizeBound(*object, steps);
        // Positions, normals where kept, three indices per triangle; the
        // writers stream from these with buffers of a few MiB.
        bytes += size.vertices * (info.normals ? 24 : 12) + size.triangles * 12;
    }
    return bytes;
}

bool exportSurfaceMeshFile(const std::string& path, CQuonDoc& doc, SurfaceMeshFormat format, int steps,
                           std::string& message, std::string& note)
{
    SurfaceMeshExportOptions options;
    options.steps = steps;
    return exportSurfaceMeshFile(path, doc, format, options, message, note);
}

bool exportSurfaceMeshFile(const std::string& path, CQuonDoc& doc, SurfaceMeshFormat format,
                           const SurfaceMeshExportOptions& given, std::string& message, std::string& note)
{
    // A note from an earlier export must not outlive it, since one is set only when objects are
    // left out.
    note.clear();
    const SurfaceMeshFormatInfo& info = surfaceMeshFormatInfo(format);
    SurfaceMeshOptions options;
    options.steps = settingRanges::surfaceSmoothness.clamp(given.steps);
    options.creaseAngle = given.creaseAngle;
    options.normals = info.normals;
    const MeshUp up = given.upGiven ? given.up : info.up;
    // Taken after the clamp, so that the bounds, the estimate and the messages speak of the steps
    // really built.
    const int steps = options.steps;

    try {
        // The surfaces first: the estimate counts them.
        prepareSurfaceMeshes(doc);
        // The limit holds for each object by itself, as each mesh numbers its own vertices.
        for (const CSpatchObj* object : exportedObjects(doc)) {
            // Vertex numbers are 32 bits wide in the mesh and in every format.
            if (surfaceMeshSizeBound(*object, steps).vertices > uint64_t(UINT32_MAX)) {
                message = "The surface of \"" + object->name + "\" has too many patches to be written at " +
                          std::to_string(steps) + " steps per side.";
                return false;
            }
        }
        const uint64_t needed = surfaceMeshMemoryEstimate(doc, format, steps);
        // Zero means no figure was given, and the system is asked instead.
        const uint64_t available = given.memoryAvailable ? given.memoryAvailable : availableMemoryBytes();
        if (needed > available) {
            message = "The surface mesh at " + std::to_string(steps) + " steps per side needs about " +
                      memorySizeText(needed) + " of memory, but only " + memorySizeText(available) +
                      " is available: lower the smoothness or export fewer objects.";
            return false;
        }
        // Opened before the meshes are built, so a path that can't be written fails before the
        // long work. The file and the error text are declared ahead of the output, whose callback
        // holds references to both.
        AtomicFileWriter file;
        std::string error;
        if (!file.open(path, error)) {
            message = "The file could not be written.\n" + error;
            return false;
        }
        std::vector<SurfaceMesh> meshes;
        if (!buildMeshes(doc, options, meshes, message, note))
            return false;
        MeshByteOut out([&file, &error](std::string_view bytes) { return file.write(bytes, error); });
        out.dropSpentArrays();  // the meshes go once written
        std::string formatError;
        if (!writerFor(format)(out, meshes, up, formatError)) {
            message = std::string("The ") + info.title + " file could not be made: " + formatError + ".";
            return false;
        }
        meshes = {};
        // The flush has to come first, to hand over bytes still buffered; if it fails, the commit
        // is skipped.
        if (!out.flush() || !file.commit(error)) {
            message = "The file could not be written.\n" + error;
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        // Memory can run out after buildMeshes has set the note, which would then describe a file
        // that doesn't exist.
        note.clear();
        message = std::string("There was not enough memory to make the ") + info.title +
                  " file: lower the smoothness or export fewer objects. Nothing was written.";
        return false;
    }
}
