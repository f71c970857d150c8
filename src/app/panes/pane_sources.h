// What the pane grid asks of the rest of the program: the cameras' render
// frame settings for letterboxing, and the window menus its menu buttons open.
#pragma once

#include <functional>

class QMenu;

class PaneCameraSource {
public:
    virtual ~PaneCameraSource() = default;
    // The camera of editing window windowIndex (0-3) keeps the render frame's ratio.
    virtual bool fixedAspect(int windowIndex) const = 0;
    // The camera's width / height ratio; letterboxing uses window B's (index 1).
    virtual float aspect(int windowIndex) const = 0;
};

// The submenu submenuIndex of menu resource menuId, owned by the caller
// (the main frame, so that its commands go through the frame's routing);
// null when there is none.
using PaneMenuProvider = std::function<QMenu*(int menuId, int submenuIndex)>;
