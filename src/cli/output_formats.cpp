#include "cli/output_formats.h"

#include <cctype>

#include "export/lightflow_writer.h"
#include "export/megapov_writer.h"
#include "export/mqo_writer.h"
#include "export/obj_writer.h"
#include "export/pov_writer.h"
#include "export/pyg_writer.h"
#include "io/spatch/spatch_writer.h"

namespace {

using Settings = OutputSettings;

const OutputFormat kFormats[] = {
    {"spt", ".spt", 0,
     [](const std::string& path, CQuonDoc& doc, const Settings&, std::string& message) {
         return exportSpatchFile(path, doc, message);
     }},
    {"pov", ".pov", 0,
     [](const std::string& path, CQuonDoc& doc, const Settings&, std::string& message) {
         return exportPovFile(doc, path, message);
     }},
    // MegaPOV reads .pov files too, so it is only ever chosen by name.
    {"megapov", nullptr, 0,
     [](const std::string& path, CQuonDoc& doc, const Settings&, std::string& message) {
         return exportMegaPovFile(doc, path, message);
     }},
    {"rib", ".rib", kUsesImageSize,
     [](const std::string& path, CQuonDoc& doc, const Settings& settings, std::string& message) {
         return exportRibFile(path, doc, message, settings.imageWidth, settings.imageHeight);
     }},
    {"lightflow", ".py", 0,
     [](const std::string& path, CQuonDoc& doc, const Settings&, std::string& message) {
         return exportLightflowFile(path, doc, message);
     }},
    {"obj", ".obj", kUsesExportSet,
     [](const std::string& path, CQuonDoc& doc, const Settings& settings, std::string& message) {
         ExportSetOptions options = settings.exportSet;
         options.createAllSurfaces = false;  // the OBJ dialog does not offer the box
         return exportObjFile(path, doc, options, message);
     }},
    {"mqo", ".mqo", 0,
     [](const std::string& path, CQuonDoc& doc, const Settings&, std::string& message) {
         return exportMqoFile(path, doc, message);
     }},
    {"pyg", ".pyg", kUsesExportSet | kUsesCreateAllSurfaces,
     [](const std::string& path, CQuonDoc& doc, const Settings& settings, std::string& message) {
         return exportPygFile(path, doc, settings.exportSet, message);
     }},
};

bool endsWithIgnoringCase(const std::string& s, const std::string& tail)
{
    if (s.size() < tail.size())
        return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) !=
            std::tolower(static_cast<unsigned char>(tail[i])))
            return false;
    return true;
}

}  // namespace

const OutputFormat* findOutputFormatByName(const std::string& name)
{
    for (const OutputFormat& f : kFormats)
        if (name == f.name)
            return &f;
    return nullptr;
}

const OutputFormat* findOutputFormatForPath(const std::string& path)
{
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
