/*
 * Flips a window's display switches by command id and chooses the redraw that follows.
 * runShowCommand takes the active window, lets runShowToggle change the switch and pick a redraw
 * from kToggles, and hands the result to performRedraw. The switches live in the document, partly
 * in its settings and partly in its view switches, and showToggleSwitch finds the right one.
 */
#include "view/show_commands.h"

#include "document/quon_doc.h"
#include "view/viewport_window.h"

namespace {

// A layer switched on is drawn over the image; one switched off needs a
// full repaint to disappear.
struct ToggleRule {
    int id;
    ViewRedraw whenOn;
    ViewRedraw whenOff;
};

// A toggle needs an entry here and a case in showToggleSwitch; with only one of them,
// runShowToggle changes nothing and returns None.
const ToggleRule kToggles[] = {
    {ShowCommandId::Vertex, ViewRedraw::Vertices, ViewRedraw::Full},
    {ShowCommandId::Curve, ViewRedraw::Curves, ViewRedraw::Full},
    {ShowCommandId::Surface, ViewRedraw::Full, ViewRedraw::Full},
    {ShowCommandId::Axis, ViewRedraw::Axis, ViewRedraw::Full},
    {ShowCommandId::Grid, ViewRedraw::Grid, ViewRedraw::Full},
    {ShowCommandId::GridXY, ViewRedraw::Grid, ViewRedraw::Full},
    {ShowCommandId::GridXZ, ViewRedraw::Grid, ViewRedraw::Full},
    {ShowCommandId::GridYZ, ViewRedraw::Grid, ViewRedraw::Full},
    {ShowCommandId::EnableLight, ViewRedraw::Full, ViewRedraw::Full},
};

const ToggleRule* ruleFor(int id)
{
    for (const ToggleRule& r : kToggles)
        if (r.id == id)
            return &r;
    return nullptr;
}

bool validWindow(int window)
{
    return window >= 0 && window < kWindowCount;
}

}  // namespace

bool isShowToggle(int id)
{
    return ruleFor(id) != nullptr;
}

int* showToggleSwitch(CQuonDoc& doc, int id, int w)
{
    // Checked before any array is indexed, so an out-of-range window gives null rather than a
    // stray pointer.
    if (!validWindow(w))
        return nullptr;
    AppSettings& s = doc.settings;
    ViewSwitches& v = doc.viewSwitches;
    switch (id) {
    case ShowCommandId::Vertex: return &s.showVertices[w];
    case ShowCommandId::Curve: return &s.showCurves[w];
    case ShowCommandId::Surface: return &s.showSurfaces[w];
    case ShowCommandId::Axis: return &v.showAxis[w];
    case ShowCommandId::Grid: return &v.showGrid[w];
    case ShowCommandId::GridXY: return &v.gridPlaneXY[w];
    case ShowCommandId::GridXZ: return &v.gridPlaneXZ[w];
    case ShowCommandId::GridYZ: return &v.gridPlaneYZ[w];
    case ShowCommandId::EnableLight: return &s.previewLight[w];
    default: return nullptr;
    }
}

ViewRedraw runShowToggle(CQuonDoc& doc, int id, int window)
{
    const ToggleRule* rule = ruleFor(id);
    int* flag = showToggleSwitch(doc, id, window);
    if (!rule || !flag)
        return ViewRedraw::None;
    *flag = *flag ? 0 : 1;
    // The light preview only shows on surfaces.
    if (id == ShowCommandId::EnableLight && !doc.settings.showSurfaces[window])
        return ViewRedraw::None;
    // Reads the new value: Grid going from 0 to 1 returns Grid, and going back to 0 returns Full.
    // For EnableLight without surfaces the switch has still flipped, though None was returned.
    return *flag ? rule->whenOn : rule->whenOff;
}

bool showToggleChecked(const CQuonDoc& doc, int id, int window)
{
    // The cast only lets the lookup be shared; the switch is read here, not written.
    int* flag = showToggleSwitch(const_cast<CQuonDoc&>(doc), id, window);
    return flag && *flag;
}

void performRedraw(ViewportWindow& window, ViewRedraw redraw)
{
    switch (redraw) {
    case ViewRedraw::None: break;
    case ViewRedraw::Full: window.repaintNow(); break;
    case ViewRedraw::Vertices: window.redrawVertices(); break;
    case ViewRedraw::Curves: window.redrawCurves(); break;
    case ViewRedraw::Axis: window.redrawAxis(); break;
    case ViewRedraw::Grid: window.redrawGrid(); break;
    }
}

bool runShowCommand(CQuonDoc& doc, int id)
{
    if (!isShowToggle(id))
        return false;
    const ViewRedraw redraw = runShowToggle(doc, id, doc.activeWindow);
    // Without a viewport for the active window the redraw is dropped, but the command still counts
    // as handled.
    if (ViewportWindow* w = findViewport(doc, doc.activeWindow))
        performRedraw(*w, redraw);
    return true;
}
