// RenderMan RIB: the scene seen through window B's camera, the lights as
// distant lights over an ambient light, and every exported object as
// bicubic Bezier patches with a plastic surface in its colour.
#pragma once

#include <string>

class CQuonDoc;
class CSpatchObj;
class SceneLight;
class TextOut;

// The image size of File > Export > RenderMan.
constexpr int kRibExportWidth = 320;
constexpr int kRibExportHeight = 240;

// The whole stream for an image of width x height pixels (sizes below one
// pixel count as one). A light's handle is its position in the list.
void writeRibScene(TextOut& out, const CQuonDoc& doc, int width, int height);

// One scene light as a distant light. Only spot and cylinder lights end
// their line; the others run on into whatever follows.
void writeRibLight(TextOut& out, const SceneLight& light, int handle);

// One object's attribute block; skipped when its "Export" box is clear.
void writeRibObject(TextOut& out, const CSpatchObj& object);

std::string ribSceneText(const CQuonDoc& doc, int width = kRibExportWidth, int height = kRibExportHeight);

// The stream written to `path`; on failure any existing file is left as it was.
bool exportRibFile(const std::string& path, CQuonDoc& doc, std::string& message, int width = kRibExportWidth,
                   int height = kRibExportHeight);
