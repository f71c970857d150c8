// How the rest of the program tells the object panel what it changed in
// the scene. Each does nothing when there is no panel (a program without
// its frame).
#pragma once

class CQuonDoc;
class CSpatchObj;

// An object was appended to the scene: its name goes into the tree, and it
// is selected (without redrawing the editing windows) when nothing was.
void panelObjectAdded(CQuonDoc& doc, const CSpatchObj& object);
// The scene's objects were replaced: the tree is made again with the
// current object selected.
void panelObjectsReplaced(CQuonDoc& doc);
// The current object's flags changed: the property page shows them again.
void panelObjectFlagsChanged(CQuonDoc& doc);
