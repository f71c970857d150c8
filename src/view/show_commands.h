// The "Show" and "Light" menu commands of a pane: which per-window switch
// each toggles, its check state, and which redraw of the window follows.
#pragma once

class CQuonDoc;
class ViewportWindow;

namespace ShowCommandId {
constexpr int Vertex = 32798;
constexpr int Curve = 32802;
constexpr int Surface = 32805;
constexpr int Axis = 32848;
constexpr int Grid = 32938;  // tool tip "Grid(for Top or Front or Right View)"
constexpr int GridXY = 32885;
constexpr int GridXZ = 32893;
constexpr int GridYZ = 32888;
constexpr int GridSetting = 32852;
constexpr int SetCurve = 32832;
constexpr int SetSurface = 32837;
constexpr int EnableLight = 32809;
}  // namespace ShowCommandId

// What a command asks of the window it changed.
enum class ViewRedraw { None, Full, Vertices, Curves, Axis, Grid };

// True for the ids that flip one switch (all of the above but the dialogs).
bool isShowToggle(int id);
// Flips the switch of `id` for `window` and says how to redraw it.
ViewRedraw runShowToggle(CQuonDoc& doc, int id, int window);
bool showToggleChecked(const CQuonDoc& doc, int id, int window);
// The switch itself, or null for an id that is not a toggle.
int* showToggleSwitch(CQuonDoc& doc, int id, int window);

void performRedraw(ViewportWindow& window, ViewRedraw redraw);

// The toggle as the main frame routes it: flip the switch of the document's
// active window and redraw that window. False for an id that is no toggle.
bool runShowCommand(CQuonDoc& doc, int id);
