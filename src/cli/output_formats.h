// The files quonpatch-convert can write, by name and extension.
#pragma once

#include <string>

#include "export/mesh_export.h"
#include "export/rib_writer.h"
#include "export/surface_mesh_export.h"

class CQuonDoc;

// What the export dialogs would otherwise ask.
struct OutputSettings {
    ExportSetOptions exportSet;        // OBJ and Pygmalion
    int imageWidth = kRibExportWidth;  // RIB
    int imageHeight = kRibExportHeight;
    int surfaceSteps = 0;  // mesh formats: grid steps per surface side; 0: the scene's own
    SurfaceMeshExportOptions surfaceMesh;  // crease angle and up axis (its steps are surfaceSteps)
};

// The settings a format reads; any other given on the command line is refused.
enum OutputSettingUse : unsigned {
    kUsesExportSet = 1u,          // --all-objects
    kUsesCreateAllSurfaces = 2u,  // --create-all-surfaces
    kUsesImageSize = 4u,          // --size
    kUsesSmoothness = 8u,         // --smoothness
};

struct OutputFormat {
    const char* name;       // for --to
    const char* extension;  // with the dot, matched without regard to case; null: --to only
    const char* title;      // what the file is, for --list-formats
    unsigned uses;          // OutputSettingUse bits
    // Writes the whole scene; false with a message. A failed write leaves no
    // file and any earlier one untouched. A write that succeeds may leave a
    // note for the user in the message.
    bool (*write)(const std::string& path, CQuonDoc& doc, const OutputSettings& settings, std::string& message);
};

const OutputFormat* findOutputFormatByName(const std::string& name);
const OutputFormat* findOutputFormatForPath(const std::string& path);
// "spt (.spt), ..., megapov (--to only), ..." for messages and the usage text.
std::string outputFormatList();
// "glb, stl, ply, 3mf and dae": the names of the formats that read `use`.
std::string outputFormatNamesUsing(OutputSettingUse use);
// Every format: its name, extension and title, one per line, in columns.
std::string outputFormatTable();
