// The object-set commands of the "etc." pop-up: flags of every object set
// from the current one, and Blend All Objects.
#pragma once

class CQuonDoc;

enum class ObjectSetCommand {
    ShowOnlySelected,
    ShowAll,
    EditOnlySelected,
    EditAll,
    ExportOnlySelected,
    ExportAll,
};

// Enabled when a current object exists and the scene holds more than one object.
bool objectSetEnabled(const CQuonDoc& doc);

// Applies the command to every object; returns whether the editing windows
// must be redrawn (Show All redraws only when a hidden object with points
// became visible).
bool applyObjectSet(CQuonDoc& doc, ObjectSetCommand command);

// Merges every other object into the current one, in list order, and
// removes them from the scene; motion-blur targets naming a removed object
// are cleared. False when there is no current object.
bool blendAllObjects(CQuonDoc& doc);
