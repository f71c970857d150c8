// The Model menu's Mirror Editing submenu: the three planes' switches and
// Symmetrize in its six directions, with their enable rules.
#pragma once

#include "model/symmetrize.h"

class CQuonDoc;
class UserMessages;

// The switch of the plane across `axis` (Mirror X is the plane x = 0).
bool mirrorEditingOn(const CQuonDoc& doc, Axis axis);
void toggleMirrorEditing(CQuonDoc& doc, Axis axis);

// Symmetrize is enabled for a current object that is shown, editable and
// has vertices.
bool symmetrizeEnabled(const CQuonDoc& doc);
// Makes the current object symmetric and repaints every editing window.
// Without a current object it says so through `messages`; false when
// nothing changed.
bool runSymmetrize(CQuonDoc& doc, SymmetrizeDirection direction, UserMessages& messages);
