// The four setters through which every part changes what a mouse button
// does; they also refresh the mouse status bar.
#pragma once

void SetLeftMouseMode(int mode);
void SetRightMouseMode(int mode);
void SetMiddleMouseMode(int mode);
// Left and right pressed together; not shown in the status bar.
void SetBothButtonsMode(int mode);
