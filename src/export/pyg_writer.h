// Pygmalion PYG: one cage as vertices, curve segments and 3- or 4-sided
// surfaces, with the links between them.
#pragma once

#include <string>

#include "export/mesh_export.h"

class CQuonDoc;
class CSpatchObj;
class TextOut;
struct QuadSearchSwitches;

// Writes one object. Its surfaces are detected afresh (accepting every
// closed loop when `createAllSurfaces`), and left marked stale afterwards
// so that the next user detects them normally again.
void writePygObject(TextOut& out, CSpatchObj& object, bool createAllSurfaces,
                    const QuadSearchSwitches& switches);

// The whole file: the current object, or all objects merged into one.
// False (with `message`) when there is no current object.
bool writePygScene(TextOut& out, CQuonDoc& doc, const ExportSetOptions& options, std::string& message);

// The file written to `path`; on failure any existing file is left as it was.
bool exportPygFile(const std::string& path, CQuonDoc& doc, const ExportSetOptions& options,
                   std::string& message);
