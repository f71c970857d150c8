// Redrawing the editing windows after a display colour changed: only what
// is drawn in that colour.
#pragma once

#include "settings/settings_pages.h"

class CQuonDoc;

void redrawColourUse(CQuonDoc& doc, ColourUse use);
