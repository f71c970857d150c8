// The POV-Ray scene writer: camera, light sources and every exported object
// as a union of bicubic patches coloured by the object's colour. The text
// blocks are shared with the MegaPOV writer and the render launch.
#pragma once

#include <string>

#include "files/text_out.h"
#include "model/spatch_obj.h"

class CQuonDoc;
class SceneLight;
class ViewCamera;

// The export form has no image geometry; the render form carries the client
// size in pixels of the window the render was asked in (a size below one
// pixel counts as one, so nothing divides by zero).
struct PovCameraForm {
    bool render = false;
    int width = 0;
    int height = 0;

    static PovCameraForm exportForm() { return {}; }
    static PovCameraForm renderForm(int width, int height)
    {
        return {true, width < 1 ? 1 : width, height < 1 ? 1 : height};
    }
};

void writePovCamera(TextOut& out, const ViewCamera& camera, const PovCameraForm& form);
// The horizontal opening angle the render form writes for a W x H window.
float povRenderAngle(const ViewCamera& camera, int width, int height);

// The exported lights (or the two default lights when the scene has none),
// then an empty line.
void writePovLights(TextOut& out, const CQuonDoc& doc);
void writePovLight(TextOut& out, const SceneLight& light);

// Writes nothing for a non-exported object.
void writePovObject(TextOut& out, const CSpatchObj& object);
// Pigment and finish lines of an object, then an empty line.
void writeColourTexture(TextOut& out, const CBaseObj& object);
// The four row lines of a patch, each "\t\t" and four "<x, y, z> ",
// assembled at `out` (room for kMaxPatchRowsChars); returns their end.
constexpr size_t kMaxPatchRowsChars = 4 * (2 + 4 * (1 + 3 * TextOut::kMaxFloatFixedChars + 2 * 2 + 2) + 1);
char* putPatchRows(char* out, const BezierNet& net);

// The whole scene: camera, lights, objects.
void writePovScene(TextOut& out, const CQuonDoc& doc, const ViewCamera& camera, const PovCameraForm& form);
TextOut povSceneText(const CQuonDoc& doc, const ViewCamera& camera, const PovCameraForm& form);
// File > Export > POV-Ray: window B's camera in export form.
bool exportPovFile(CQuonDoc& doc, const std::string& path, std::string& message);
