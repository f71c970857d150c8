// The construction commands of the Model menu and the Patch toolbar set on
// the current object: Extrude, Lathe, Clone, Delete Select Vertex, Peak,
// Round, Flip X/Y/Z and Toggle Invisibility, with their enable rule, their
// message without an object and the redraws after them. With mirror
// editing on, Delete Select Vertex, Peak and Round reach the mirror
// counterparts of the selection too.
#pragma once

#include "tools/left_mode_setter.h"

class CQuonDoc;
class UserMessages;

enum class ConstructionCommand {
    Extrude,
    Lathe,
    Clone,
    DeleteSelectVertex,
    Peak,
    Round,
    FlipX,
    FlipY,
    FlipZ,
    ToggleInvisibility,
};

// Enabled when the current object exists, has selected vertices and is
// both editable and shown.
bool constructionCommandEnabled(const CQuonDoc& doc, ConstructionCommand command);

// Runs the command on the current object and redraws what it changed.
// Without a current object every command but Extrude and Lathe says so
// through `messages`; without selected vertices nothing happens. Extrude
// and Clone leave the left button on Translate through `setLeftMode`.
// Returns whether the object changed.
bool runConstructionCommand(CQuonDoc& doc, ConstructionCommand command, UserMessages& messages,
                            const LeftModeSetter& setLeftMode = nullptr);
