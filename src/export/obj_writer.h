// Wavefront OBJ: one object's control cage as a polygon mesh, one face per
// surface through its corner vertices.
#pragma once

#include <string>

#include "export/mesh_export.h"

class CQuonDoc;
class CSpatchObj;
struct QuadSearchSwitches;
class TextOut;

// The "o", "v", "g" and "f" lines of one object, written whatever its
// "Export" box says. Rebuilds stale surfaces and numbers the vertices.
void writeObjObject(TextOut& out, CSpatchObj& object, const QuadSearchSwitches& switches);

// The whole file: the current object, or all objects merged into one.
// False (with `message`) when the current object is needed and missing.
bool writeObjScene(TextOut& out, CQuonDoc& doc, const ExportSetOptions& options, std::string& message);

// The file written to `path`; on failure any existing file is left as it was.
bool exportObjFile(const std::string& path, CQuonDoc& doc, const ExportSetOptions& options,
                   std::string& message);
