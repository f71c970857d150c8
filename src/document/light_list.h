// The light panel's operations on the document's lights: New, Copy, Delete,
// choosing the current light and renaming, with their names and messages,
// and the redraw of the windows that show lights. Each user action is one
// function here, so that it can be recorded as one step.
#pragma once

#include <string>

class CQuonDoc;
class SceneLight;

inline constexpr const char* kNoCurrentLightForCopyText = "unselect Light";
inline constexpr const char* kNoCurrentLightForDeleteText = "unselect light";
inline constexpr const char* kLightErrorCaption = "error";
inline constexpr const char* kDeleteCheckCaption = "check";

// "delete " + name + "?", the question before a light is deleted.
std::string deleteQuestion(const std::string& name);

// light_00, light_01, ... light_09, light_10, ...: the first name that no
// object, light or material has.
std::string firstFreeLightName(const CQuonDoc& doc);
// N(copy), N(copy)01, ... in the same name space.
std::string firstFreeCopyName(const CQuonDoc& doc, const std::string& name);

// New: a light with the defaults, white, under the first free light name,
// appended to the list (not yet current).
SceneLight& addNewLight(CQuonDoc& doc);
// Copy: every field of source but the name (the first free copy name) and
// `current` (0), appended to the list.
SceneLight& addLightCopy(CQuonDoc& doc, const SceneLight& source);
// Delete: removes and destroys the light; false when it is not in the list.
bool deleteLight(CQuonDoc& doc, const SceneLight& light);

// The tree's selection: `current` on exactly the lights named `name` (none
// for an empty name). Returns the current light, or null.
SceneLight* selectLightsNamed(CQuonDoc& doc, const std::string& name);

// Renames the light by the Change Name rule (isNameAcceptable); false, and
// nothing changed, for a refused name.
bool renameLight(CQuonDoc& doc, SceneLight& light, const std::string& name);

// Redraws every editing window whose "show lights" switch is on, when the
// light's glyph is shown at all.
void redrawLightWindows(CQuonDoc& doc, const SceneLight& light);
