// What every scene writer shares: which objects go into an export, which
// camera an export file uses, and how a finished text reaches its file.
// The writers only read: they take the document and its objects as const
// and rely on the objects having been prepared (CSpatchObj::prepareNets,
// prepareMesh or prepareForReading) since the last change. The export*File
// functions are the export steps that prepare before they write.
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
inline bool isExported(const CBaseObj& object)
{
    return object.exportEnabled != 0;
}

// Every export command (and the BMRT render) is enabled only while the
// scene holds at least one object, exported or not.
bool canExportScene(const CQuonDoc& doc);

// The document's exported objects, in list order.
std::vector<const CSpatchObj*> exportedObjects(const CQuonDoc& doc);

// The exported objects' nets brought up to date, for the patch writers
// (POV-Ray, MegaPOV, RenderMan, Lightflow).
void prepareExportedNets(CQuonDoc& doc);

// What checkWritableNumbers decides for the patch writers' nets (false with
// its message), without building every net when it need not: a net's
// points are vertices and handles, or one plus another minus a third, so
// while no vertex or handle lies beyond a quarter of the largest float none
// of them can overflow. Only a cage with numbers that far out has its nets
// built and checked one by one.
bool checkPatchNetsWritable(const std::vector<const CSpatchObj*>& objects, std::string& message);

// Writes the UTF-8 text that `produce` writes to `path` as Shift-JIS,
// streamed: it goes on to the file in chunks of whole lines as it grows
// (writers call out.flushLines() between records), so an export never holds
// its whole text. The bytes go to a temporary file beside the target that
// replaces it only when complete: on failure any existing file is left as
// it was. Checks that may refuse the export come before. Returns false with
// a message for the user.
using ExportTextProducer = std::function<void(TextOut& out)>;
bool streamExportFile(const std::string& path, const ExportTextProducer& produce, std::string& message);
