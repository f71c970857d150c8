// The Select menu: All, None, Inverse, Invisible, Connected, Hide Selection
// and Show All on the document's current object (Show All on every object),
// each with its enable rule and the redraws of the editing windows after it.
#pragma once

class CQuonDoc;
class UserMessages;

enum class SelectCommand { All, None, Inverse, Invisible, Connected, HideSelection, ShowAll };

// Whether the menu item is enabled for the scene as it is.
bool selectCommandEnabled(const CQuonDoc& doc, SelectCommand command);

// Runs the command and redraws the editing windows it changed. Every
// command but Show All needs a current object: without one it says so
// through `messages` and changes nothing. Returns false when the command
// found nothing to act on (and redrew nothing).
bool runSelectCommand(CQuonDoc& doc, SelectCommand command, UserMessages& messages);
