// Lightflow: the scene as a Python script that builds it, renders a
// 320 x 240 image through window B's camera and saves it as a TGA file.
// Lightflow is right-handed: every z goes out negated.
#pragma once

#include <string>

class CQuonDoc;
class CSpatchObj;
class SceneLight;
class TextOut;

constexpr int kLightflowImageWidth = 320;
constexpr int kLightflowImageHeight = 240;

// One scene light, followed by an empty line.
void writeLightflowLight(TextOut& out, const SceneLight& light);

// One object as Bezier-basis B-spline patches in a plastic material;
// skipped when its "Export" box is clear.
void writeLightflowObject(TextOut& out, const CSpatchObj& object);

// The script; the image is saved as "<imageTitle>.tga".
void writeLightflowScript(TextOut& out, const CQuonDoc& doc, const std::string& imageTitle);
std::string lightflowScriptText(const CQuonDoc& doc, const std::string& imageTitle);

// The file's name without folder and extension: "/a/scene.py" gives "scene".
// A script written to standard output has no name: its image is "scene".
std::string lightflowImageTitle(const std::string& scriptPath);

// The script for `path`, written there; on failure any existing file is left as it was.
bool exportLightflowFile(const std::string& path, CQuonDoc& doc, std::string& message);
