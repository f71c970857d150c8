// The files quonpatch-convert can write, by name and extension.
#pragma once

#include <string>

#include "export/mesh_export.h"
#include "export/rib_writer.h"

class CQuonDoc;

// What the export dialogs would otherwise ask.
struct OutputSettings {
    ExportSetOptions exportSet;  // OBJ and Pygmalion
    int imageWidth = kRibExportWidth;  // RIB
    int imageHeight = kRibExportHeight;
};

// The settings a format reads; any other given on the command line is refused.
enum OutputSettingUse : unsigned {
    kUsesExportSet = 1u,          // --all-objects
    kUsesCreateAllSurfaces = 2u,  // --create-all-surfaces
    kUsesImageSize = 4u,          // --size
};

struct OutputFormat {
    const char* name;       // for --to
    const char* extension;  // with the dot, matched without regard to case; null: --to only
    unsigned uses;          // OutputSettingUse bits
    // Writes the whole scene; false with a message. A failed write leaves no
    // file and any earlier one untouched.
    bool (*write)(const std::string& path, CQuonDoc& doc, const OutputSettings& settings, std::string& message);
};

const OutputFormat* findOutputFormatByName(const std::string& name);
const OutputFormat* findOutputFormatForPath(const std::string& path);
// "spt (.spt), ..., megapov (--to only), ..." for messages and the usage text.
std::string outputFormatList();
