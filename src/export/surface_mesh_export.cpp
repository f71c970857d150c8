#include "export/surface_mesh_export.h"

#include <assimp/scene.h>

#include <cmath>
#include <cstdint>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "export/surface_mesh.h"
#include "export/surface_mesh_scene.h"
#include "files/file_io.h"
#include "settings/setting_ranges.h"

namespace {

bool allFinite(const std::vector<float>& values)
{
    for (const float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

}  // namespace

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

bool exportSurfaceMeshFile(const std::string& path, CQuonDoc& doc, SurfaceMeshFormat format, int steps,
                           std::string& message, std::string& note)
{
    note.clear();
    steps = settingRanges::surfaceSmoothness.clamp(steps);
    std::vector<SurfaceMesh> meshes;
    std::string leftOut;
    prepareSurfaceMeshes(doc);
    for (const CSpatchObj* object : exportedObjects(doc)) {
        // Vertex numbers are 32 bits wide in the mesh and in every format.
        const uint64_t gridPoints = uint64_t(object->surfaces.size()) * uint64_t(steps + 1) * uint64_t(steps + 1);
        if (gridPoints > uint64_t(UINT32_MAX)) {
            message = "The surface of \"" + object->name + "\" has too many patches to be written at " +
                      std::to_string(steps) + " steps per side.";
            return false;
        }
        SurfaceMesh mesh = buildSurfaceMesh(*object, steps);
        if (mesh.indices.empty()) {
            leftOut += (leftOut.empty() ? "\"" : ", \"") + object->name + "\"";
            continue;
        }
        if (!allFinite(mesh.positions)) {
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

    std::unique_ptr<aiScene> scene = makeSurfaceMeshScene(std::move(meshes));
    EncodedSurfaceMesh encoded;
    std::string error;
    const bool made = encoded.encode(*scene, format, error);
    scene.reset();
    if (!made) {
        message = std::string("The ") + surfaceMeshFormatInfo(format).title + " file could not be made.\n" + error;
        return false;
    }
    if (!writeFileAtomic(path, encoded.bytes(), error)) {
        message = "The file could not be written.\n" + error;
        return false;
    }
    return true;
}
