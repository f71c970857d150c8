// Wavefront OBJ: one object's control cage as a polygon mesh, one face per
// surface through its corner vertices.
#pragma once

#include <string>

#include "export/mesh_export.h"

class CQuonDoc;
class CSpatchObj;
class TextOut;

// The "o", "v", "g" and "f" lines of one object prepared for reading,
// written whatever its "Export" box says.
void writeObjObject(TextOut& out, const CSpatchObj& object);
// The whole file of one object.
void writeObjScene(TextOut& out, const CSpatchObj& object);

// The export: the current object, or all objects merged into one, chosen
// and prepared, then written. False (with `message`) when the current
// object is needed and missing.
bool objExportText(TextOut& out, CQuonDoc& doc, const ExportSetOptions& options, std::string& message);

// The file written to `path`; on failure any existing file is left as it was.
bool exportObjFile(const std::string& path, CQuonDoc& doc, const ExportSetOptions& options, std::string& message);
