// The editing windows A-D that the view puts into its panes.
#pragma once

#include "app/panes/pane_sources.h"

class CQuonDoc;
class QWidget;
class RenderRequestHandler;
class ViewportToolSet;
class WidgetRegistrations;

// What the editing windows' mouse controllers hand their work to.
struct EditWindowHooks {
    RenderRequestHandler* render = nullptr;  // left modes RenderWindow, RenderRegion
    ViewportToolSet* tools = nullptr;        // left modes Select to Extrude (the editing tools)
};

// An editing window; its right-button menu is submenu 0 of menu 141 from `menus`.
QWidget* createEditWindow(CQuonDoc& doc, int index, const EditWindowHooks& hooks, const PaneMenuProvider& menus);
// Registers the window under role 11 + index.
void registerEditWindow(WidgetRegistrations& registrations, QWidget* window, int index);
