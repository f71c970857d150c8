// Pygmalion PYG: one cage as vertices, curve segments and 3- or 4-sided
// surfaces, with the links between them.
#pragma once

#include <string>

#include "export/mesh_export.h"

class CQuonDoc;
class CSpatchObj;
class TextOut;

// The whole file of one object prepared for reading.
void writePygObject(TextOut& out, const CSpatchObj& object);

// The export: the current object, or all objects merged into one. Its
// surfaces are detected afresh (accepting every closed loop when
// createAllSurfaces) before it is written, and left marked stale
// afterwards so that the next user detects them normally again. False
// (with `message`) when there is no current object.
bool pygExportText(TextOut& out, CQuonDoc& doc, const ExportSetOptions& options, std::string& message);

// The file written to `path`; on failure any existing file is left as it was.
bool exportPygFile(const std::string& path, CQuonDoc& doc, const ExportSetOptions& options, std::string& message);
