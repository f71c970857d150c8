// The scene file (.qps): the whole scene, without loss, as UTF-8 JSON. Every
// object with its properties and cage, every light with all its fields, the
// materials, and the four editing windows' cameras. docs/SCENE_FILE.md
// describes the format.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "document/scene_image.h"
#include "scene/view_camera.h"
#include "settings/app_settings.h"

class CQuonDoc;
struct StagedCages;

inline constexpr const char* kSceneFormatName = "quonPatch scene";
inline constexpr int kSceneFormatVersion = 1;
inline constexpr const char* kSceneExtension = "qps";

// What a scene file holds. In the image an object's id is its position in
// the list plus one (motion-blur targets name objects by it).
struct SceneFileContents {
    SceneImage image;
    ViewCamera cameras[kWindowCount];
    // Cages of big objects built while the file was read; applySceneFile
    // takes them (a second apply builds from the image).
    std::shared_ptr<StagedCages> built;
};

// The document as a file holds it. Numbers the objects' vertices and curves.
SceneFileContents sceneFileContents(CQuonDoc& doc);

// The file text, handed out in pieces of about a megabyte: `sink` takes
// each piece and may empty the string. False with a message when a name is
// not UTF-8 or a number is not finite (JSON has no form for it).
bool writeSceneText(const SceneFileContents& contents, std::string& piece,
                    const std::function<void(std::string& piece)>& sink, std::string& error);
// The whole text at once (tests, the converter's info).
bool sceneFileText(const SceneFileContents& contents, std::string& text, std::string& error);
// Writes the document to `path` through the atomic writer.
bool writeSceneFile(const std::string& path, CQuonDoc& doc, std::string& error);

// What a read of a scene file may leave out.
struct SceneReadOptions {
    // Whether the big cages built while the file is read get their knots'
    // tangents: a caller that only counts records leaves them out.
    bool tangents = true;
};

// Parses and checks a whole file; on any fault `contents` is unspecified and
// `error` names what is wrong (and where).
bool readSceneText(std::string_view text, SceneFileContents& contents, std::string& error,
                   const SceneReadOptions& options = {});
bool readSceneFilePath(const std::string& path, SceneFileContents& contents, std::string& error,
                       const SceneReadOptions& options = {});

// Puts the file's objects, lights, materials and cameras in place of the
// document's (the window sizes of the cameras stay). The caller resets the
// history and refreshes windows and panels.
void applySceneFile(CQuonDoc& doc, const SceneFileContents& contents);

// True for a path whose extension is the scene file's.
bool isSceneFilePath(const std::string& path);
