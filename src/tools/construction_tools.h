// Puts the construction tools into the editing windows' tool set: Add
// Point (left mode 305), Set Weit (306), Noise (307), and the weld on a
// right press during a translate drag.
#pragma once

#include "tools/left_mode_setter.h"

class PatchToolSet;

void addConstructionTools(PatchToolSet& tools, const LeftModeSetter& setLeftMode);
