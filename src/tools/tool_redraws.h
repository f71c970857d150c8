// The redraws the editing tools ask for: the window the tool works in is
// the one they were handed (registered or not), the other editing windows
// come from the document's registry.
#pragma once

class CQuonDoc;
class ViewportWindow;

// The window where the selection changed is repainted in full; the others
// draw their points over their image.
void repaintAfterSelection(const CQuonDoc& doc, ViewportWindow& window);

// A full repaint of all four editing windows.
void repaintEditingWindows(const CQuonDoc& doc, ViewportWindow& window);
