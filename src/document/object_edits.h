// The edits the object panel and its property page make to the scene, one
// function per user action, so that every caller (the panel, the commands,
// a recorded step) goes through the same rule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CBaseObj;
class CQuonDoc;
class CSpatchObj;

// Choosing an object in the tree: it becomes current; every other object
// loses its `current` flag, and one that had it loses its vertex selection
// as well. Null makes no object current.
void makeObjectCurrent(CQuonDoc& doc, CSpatchObj* object);

// Delete: every motion-blur target naming the object is cleared, then the
// object is destroyed. Returns whether it had any vertex (then the editing
// windows need a redraw). False also when the object is not in the scene.
bool deleteObject(CQuonDoc& doc, CSpatchObj* object);

// Clears every object's motion-blur target that names `gone`.
void clearMotionBlurTargets(CQuonDoc& doc, const CBaseObj* gone);

// The Change Name rule: a new name must not be empty nor hold a control
// character (isPlainTextName), and no object, light or material may have it.
bool isNameAcceptable(const CQuonDoc& doc, const std::string& name);
// Renames by that rule; false (and nothing changed) for a refused name.
bool renameObject(CQuonDoc& doc, CSpatchObj& object, const std::string& name);

void setObjectColour(CSpatchObj& object, uint32_t colour);

// The check boxes of the property page; each sets its flag from the box.
enum class ObjectBox { Show, Export, NoShadow, DisableEdit, UseMotionBlur };
void setObjectBox(CSpatchObj& object, ObjectBox box, bool ticked);
// What a box shows for the object.
bool objectBoxTicked(const CSpatchObj& object, ObjectBox box);

// The Select Object dialog's entries: every other object's name with its
// position in the scene's list, sorted by name.
struct ObjectChoice {
    std::string name;
    int position = 0;
};
std::vector<ObjectChoice> motionBlurChoices(const CQuonDoc& doc, const CSpatchObj& object);
// The choice's object becomes the motion-blur target (nothing for a
// position outside the list).
void setMotionBlurTarget(CQuonDoc& doc, CSpatchObj& object, int position);
