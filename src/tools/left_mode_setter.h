// How the editing tools switch the left mouse button: Add Point, Clone and
// Extrude leave it on Translate. The desktop program hands in its
// SetLeftMouseMode, which also refreshes the mouse status bar; without one
// the tools set the document's setting directly.
#pragma once

#include <functional>

#include "document/quon_doc.h"

using LeftModeSetter = std::function<void(int mode)>;

inline void setLeftMode(CQuonDoc& doc, const LeftModeSetter& setter, int mode)
{
    if (setter)
        setter(mode);
    else
        doc.settings.leftMode = mode;
}
