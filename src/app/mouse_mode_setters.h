// The four setters through which every part changes what a mouse button
// does; they also refresh the mouse status bar.
#pragma once

// What shows the left, middle and right button assignments: the frame's
// mouse status bar, registered under kRoleMouseStatusDialog.
class MouseModeDisplay {
public:
    virtual ~MouseModeDisplay() = default;
    virtual void showLeftMode(int mode) = 0;
    virtual void showMiddleMode(int mode) = 0;
    virtual void showRightMode(int mode) = 0;
};

void SetLeftMouseMode(int mode);
void SetRightMouseMode(int mode);
void SetMiddleMouseMode(int mode);
// Left and right pressed together; not shown in the status bar.
void SetBothButtonsMode(int mode);
