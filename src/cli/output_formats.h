// The files quonpatch-convert can write, by name and extension.
#pragma once

#include <string>

class CQuonDoc;

struct OutputFormat {
    const char* name;       // for --to
    const char* extension;  // with the dot, matched without regard to case
    // Writes the whole scene; false with a one-line message. A failed write
    // leaves no file and any earlier one untouched.
    bool (*write)(const std::string& path, CQuonDoc& doc, std::string& message);
};

const OutputFormat* findOutputFormatByName(const std::string& name);
const OutputFormat* findOutputFormatForPath(const std::string& path);
// "spt (.spt), ..." for messages and the usage text.
std::string outputFormatList();
