// Writing a scene's objects as an sPatch (.spt) file, version 2: each of the
// first eight objects becomes one layer.
#pragma once

#include <string>
#include <vector>

#include "files/text_out.h"
#include "model/spatch_obj.h"

class CQuonDoc;

// Appends the whole file text. The objects' vertices, links, curves and
// knots must be numbered (as prepareForReading or appending alone leave them).
void writeSpatchText(TextOut& out, const std::vector<const CSpatchObj*>& objects);

// Writes the file through a temporary file renamed over `path`, so a failure
// leaves any earlier file untouched. False with a one-line `error`.
bool writeSpatchFile(const std::string& path, const std::vector<const CSpatchObj*>& objects, std::string& error);

// File > Export > sPatch: the document's first eight objects, whatever
// their Export, Show and Disable Edit boxes say.
bool exportSpatchFile(const std::string& path, CQuonDoc& doc, std::string& error);
