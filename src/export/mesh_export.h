// What the cage writers (OBJ, MQO, Pygmalion) share: the choice of what to
// export, the merged object of "Export All Objects", and the coordinate
// change of the polygon modellers (scaled by 10, z turned around).
#pragma once

#include <memory>
#include <string>

#include "document/user_messages.h"  // kNoObjectSelectedText, the no-current-object message
#include "geometry/vector3.h"

class CQuonDoc;
class CSpatchObj;
class TextOut;

// The choices of the export-set dialog.
struct ExportSetOptions {
    bool allObjects = false;         // "Export All Objects"; default the current object
    bool createAllSurfaces = false;  // "Create all surfaces" (offered by Pygmalion only)
};

// A new object holding copies of every object of the scene, in list order,
// whatever their "Export" box says. It is named "spatch_obj", is exported
// and has its surfaces still to be detected.
std::unique_ptr<CSpatchObj> mergeAllObjects(CQuonDoc& doc);

// One vertex as the polygon modellers get it: "%0.4f %0.4f %0.4f" of
// (10 x, 10 y, -10 z), computed in single precision.
void writeMeshPosition(TextOut& out, const Vector3& p);

// The one object an OBJ or Pygmalion export writes: the current object, or
// with allObjects the merge of every object (then owned here).
struct MeshExportObject {
    CSpatchObj* object = nullptr;
    std::unique_ptr<CSpatchObj> merged;
};
// Chooses that object; the caller prepares it for reading. False (with
// `message`) when there is no current object, which even the merge asks for.
bool chooseMeshExportObject(CQuonDoc& doc, bool allObjects, MeshExportObject& chosen, std::string& message);
