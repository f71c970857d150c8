// Repainting the editing windows A-D from the commands.
#pragma once

// A full repaint of the four editing windows.
void redrawEditWindows();
// A full repaint of one editing window (0-3).
void redrawEditWindow(int index);
