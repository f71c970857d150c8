// What the cage writers (OBJ, MQO, Pygmalion) share: the choice of what to
// export, the merged object of "Export All Objects", and the coordinate
// change of the polygon modellers (scaled by 10, z turned around).
#pragma once

#include <memory>
#include <string>

#include "document/user_messages.h"  // kNoObjectSelectedText, the no-current-object message
#include "geometry/vector3.h"
#include "files/text_out.h"
#include "model/writable_numbers.h"

class CQuonDoc;
class CSpatchObj;

// The choices of the export-set dialog.
struct ExportSetOptions {
    bool allObjects = false;         // "Export All Objects"; default the current object
    bool createAllSurfaces = false;  // "Create all surfaces" (offered by Pygmalion only)
};

// A new object holding copies of every object of the scene, in list order,
// whatever their "Export" box says. It is named "spatch_obj", is exported
// and has its surfaces still to be detected.
std::unique_ptr<CSpatchObj> mergeAllObjects(CQuonDoc& doc);

// The object an OBJ or Pygmalion export writes: with "Export All Objects"
// every object merged into `merged`, otherwise the current one, whatever its
// "Export" box says. Null (with the message) when no object is current,
// which the all-objects choice also wants; or when the object's numbers
// cannot be written at `geometry`'s scale (a vertex check, so no surfaces
// are needed yet). The caller prepares the object for reading.
CSpatchObj* meshExportObject(CQuonDoc& doc, const ExportSetOptions& options, WrittenGeometry geometry,
                             std::unique_ptr<CSpatchObj>& merged, std::string& message);

// A face loop over a big cage waits on memory at every corner: surface,
// knot and vertex records lie wherever they were allocated. Called with
// each surface's position before it is written, this asks for the records
// of the surfaces a few places ahead, a step of the chain at a time, so
// that the misses overlap.
void prefetchFaceCorners(const CSpatchObj& object, size_t surface);

// One vertex as the polygon modellers get it: "%0.4f %0.4f %0.4f" of
// (10 x, 10 y, -10 z), computed in single precision, assembled at `out`
// (room for kMaxMeshPositionChars); returns its end.
constexpr size_t kMaxMeshPositionChars = 3 * TextOut::kMaxFloatFixedChars + 2;
char* putMeshPosition(char* out, const Vector3& p);
