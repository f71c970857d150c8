// Whether a scene's numbers can be written: a vertex far enough out (or
// out of float range once a mesh writer scales it by 10) would be printed
// as "inf", which no program reads back. Writers check before they write.
#pragma once

#include <string>
#include <vector>

#include "model/spatch_obj.h"

enum class WrittenGeometry {
    Vertices,         // sPatch, Pygmalion: positions as they are
    TenfoldVertices,  // OBJ, MQO: positions times 10
    PatchNets,        // POV-Ray, MegaPOV, RenderMan, Lightflow: the Bezier nets of the surfaces
};

// False with a message naming the first object and vertex whose written
// numbers would not be finite. Patch nets are built as the writers build
// them, so for them the objects must be prepared for reading.
bool checkWritableNumbers(const std::vector<const CSpatchObj*>& objects, WrittenGeometry what,
                          std::string& message);
