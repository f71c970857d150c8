// What every scene writer shares: which objects go into an export, which
// camera an export file uses, and how a finished text reaches its file.
// The writers only read: they take the document and its objects as const
// and rely on CQuonDoc::prepareObjectsForReading (or the object's
// prepareForReading) having run since the last change. The export*File
// functions are the export steps that do so before they write.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/spatch_obj.h"

class CQuonDoc;
class TextOut;

// Export files are seen through the camera of editing window B.
constexpr int kExportCameraWindow = 1;

// The writers skip objects whose "Export" box is clear.
inline bool isExported(const CBaseObj& object) { return object.exportEnabled != 0; }

// Every export command (and the BMRT render) is enabled only while the
// scene holds at least one object, exported or not.
bool canExportScene(const CQuonDoc& doc);

// The document's exported objects, in list order.
std::vector<const CSpatchObj*> exportedObjects(const CQuonDoc& doc);

// Writes the finished UTF-8 text to `path` as Shift-JIS, through a temporary
// file beside it that replaces the target only when complete: on failure any
// existing file is left as it was. Returns false with a message for the user.
bool writeExportFile(const std::string& path, const TextOut& out, std::string& message);

// The same, the text streamed: what `produce` writes goes on to the file in
// chunks of whole lines as it grows (writers call out.flushLines() between
// records), so an export never holds its whole text. Checks that may refuse
// the export come before; on a failed write the target is left as it was.
using ExportTextProducer = std::function<void(TextOut& out)>;
bool streamExportFile(const std::string& path, const ExportTextProducer& produce, std::string& message);
