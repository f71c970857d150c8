/*
 * Keeps one table of output formats and answers every question about them from it: lookup by name
 * or path, lists for messages, and the function that writes the file. The entries give exporters
 * with differing parameters one common signature. Lookups return pointers into the table, which
 * lasts as long as the program, so callers must not free them. A new format needs only a new entry
 * to be found and listed here, and table order is the order of the lists.
 */
#include "cli/output_formats.h"

#include <cctype>
#include <vector>

#include "export/lightflow_writer.h"
#include "export/megapov_writer.h"
#include "export/mqo_writer.h"
#include "export/obj_writer.h"
#include "export/pov_writer.h"
#include "export/pyg_writer.h"
#include "export/surface_mesh_export.h"
#include "io/scene/scene_file.h"
#include "io/spatch/spatch_writer.h"

namespace {

using Settings = OutputSettings;

// The table keeps this pointer, so the title must stay alive for the whole run.
const char* surfaceTitle(SurfaceMeshFormat format)
{
    return surfaceMeshFormatInfo(format).title;
}

// The format is a template argument because `write` is a plain function pointer and cannot carry
// it; each instance is a separate function with the common signature.
template <SurfaceMeshFormat Format>
bool writeSurfaceMesh(const std::string& path, CQuonDoc& doc, const Settings& settings, std::string& message)
{
    SurfaceMeshExportOptions options = settings.surfaceMesh;
    // The steps inside `surfaceMesh` are overwritten in this copy. A surfaceSteps of 12 is used as
    // it is, while 0 asks the document for its default.
    options.steps = settings.surfaceSteps > 0 ? settings.surfaceSteps : defaultSurfaceMeshSteps(doc);
    std::string note;
    if (!exportSurfaceMeshFile(path, doc, Format, options, message, note))
        return false;
    // On success the note replaces whatever `message` held, so it ends up empty when there is
    // nothing to tell.
    message = note;
    return true;
}

// The `uses` bits must match what each function really reads, since they decide which options are
// refused. The lambdas capture nothing, which lets them convert to function pointers.
const OutputFormat kFormats[] = {
    {"qps", ".qps", "quonPatch scene file (all of the scene)", 0,
     [](const std::string& path, CQuonDoc& doc, const Settings&, std::string& message) {
         return writeSceneFile(path, doc, message);
     }},
    {"spt", ".spt", "sPatch scene", 0,
     [](const std::string& path, CQuonDoc& doc, const Settings&, std::string& message) {
         return exportSpatchFile(path, doc, message);
     }},
    {"pov", ".pov", "POV-Ray scene", 0,
     [](const std::string& path, CQuonDoc& doc, const Settings&, std::string& message) {
         return exportPovFile(doc, path, message);
     }},
    // MegaPOV reads .pov files too, so it is only ever chosen by name.
    {"megapov", nullptr, "MegaPOV scene", 0,
     [](const std::string& path, CQuonDoc& doc, const Settings&, std::string& message) {
         return exportMegaPovFile(doc, path, message);
     }},
    {"rib", ".rib", "RenderMan RIB", kUsesImageSize,
     [](const std::string& path, CQuonDoc& doc, const Settings& settings, std::string& message) {
         return exportRibFile(path, doc, message, settings.imageWidth, settings.imageHeight);
     }},
    {"lightflow", ".py", "Lightflow script", 0,
     [](const std::string& path, CQuonDoc& doc, const Settings&, std::string& message) {
         return exportLightflowFile(path, doc, message);
     }},
    {"obj", ".obj", "Wavefront OBJ (control cage)", kUsesExportSet,
     [](const std::string& path, CQuonDoc& doc, const Settings& settings, std::string& message) {
         ExportSetOptions options = settings.exportSet;
         options.createAllSurfaces = false;  // the OBJ dialog does not offer the box
         return exportObjFile(path, doc, options, message);
     }},
    {"mqo", ".mqo", "Metasequoia MQO (control cage)", 0,
     [](const std::string& path, CQuonDoc& doc, const Settings&, std::string& message) {
         return exportMqoFile(path, doc, message);
     }},
    {"pyg", ".pyg", "Pygmalion PYG", kUsesExportSet | kUsesCreateAllSurfaces,
     [](const std::string& path, CQuonDoc& doc, const Settings& settings, std::string& message) {
         return exportPygFile(path, doc, settings.exportSet, message);
     }},
    // The smooth surfaces, tessellated.
    {"glb", ".glb", surfaceTitle(SurfaceMeshFormat::Glb), kUsesSmoothness,
     writeSurfaceMesh<SurfaceMeshFormat::Glb>},
    {"stl", ".stl", surfaceTitle(SurfaceMeshFormat::Stl), kUsesSmoothness,
     writeSurfaceMesh<SurfaceMeshFormat::Stl>},
    {"ply", ".ply", surfaceTitle(SurfaceMeshFormat::Ply), kUsesSmoothness,
     writeSurfaceMesh<SurfaceMeshFormat::Ply>},
    {"3mf", ".3mf", surfaceTitle(SurfaceMeshFormat::ThreeMf), kUsesSmoothness,
     writeSurfaceMesh<SurfaceMeshFormat::ThreeMf>},
    {"dae", ".dae", surfaceTitle(SurfaceMeshFormat::Collada), kUsesSmoothness,
     writeSurfaceMesh<SurfaceMeshFormat::Collada>},
};

bool endsWithIgnoringCase(const std::string& s, const std::string& tail)
{
    // Without this test the subtraction below would wrap round for a short path. For "Scene.QPS"
    // and ".qps" the comparison starts at index 5.
    if (s.size() < tail.size())
        return false;
    // The casts matter because tolower is undefined for negative char values, which non-ASCII
    // bytes in a path can be.
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) !=
            std::tolower(static_cast<unsigned char>(tail[i])))
            return false;
    return true;
}

}  // namespace

// The match is exact, so "OBJ" is not found, unlike an extension in capitals.
const OutputFormat* findOutputFormatByName(const std::string& name)
{
    for (const OutputFormat& f : kFormats)
        if (name == f.name)
            return &f;
    return nullptr;
}

const OutputFormat* findOutputFormatForPath(const std::string& path)
{
    // A null extension is skipped before it could be made into a string. No extension here ends
    // with another, so at most one entry matches.
    for (const OutputFormat& f : kFormats)
        if (f.extension && endsWithIgnoringCase(path, f.extension))
            return &f;
    return nullptr;
}

std::string outputFormatList()
{
    std::string list;
    for (const OutputFormat& f : kFormats) {
        if (!list.empty())
            list += ", ";
        list += std::string(f.name) + " (" + (f.extension ? f.extension : "--to only") + ")";
    }
    return list;
}

// The names come in table order; no match gives an empty string.
std::string outputFormatNamesUsing(OutputSettingUse use)
{
    std::vector<const char*> names;
    for (const OutputFormat& f : kFormats)
        if (f.uses & use)
            names.push_back(f.name);
    std::string list;
    // The first name gets no separator and the last gets " and ": two names give "obj and pyg", a
    // single one stands alone.
    for (size_t i = 0; i < names.size(); ++i)
        list += std::string(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return list;
}

std::string outputFormatTable()
{
    std::string table;
    for (const OutputFormat& f : kFormats) {
        std::string line = f.name;
        // Pads the name to 11 columns, and below the line to 19. resize also cuts, so a name needs
        // at most 10 characters to keep a space after it; "lightflow" has 9.
        line.resize(11, ' ');
        line += f.extension ? f.extension : "(--to)";
        line.resize(19, ' ');
        table += line + f.title + "\n";
    }
    return table;
}
