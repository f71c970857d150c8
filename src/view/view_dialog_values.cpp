/*
 * Copies grid and smoothness settings between the document's per-window arrays and the dialog
 * values. Reading takes the stored numbers as they are; applying clamps them first, stores them
 * and reports what needs a repaint. The read functions and applySmoothness index the arrays
 * directly, so their window must be a valid index.
 */
#include "view/view_dialog_values.h"

#include <algorithm>

#include "document/quon_doc.h"

namespace {

bool showsAnyGrid(const ViewSwitches& v, int w)
{
    return v.showGrid[w] || v.gridPlaneXY[w] || v.gridPlaneXZ[w] || v.gridPlaneYZ[w];
}

int flag(int v)
{
    return v ? 1 : 0;
}

}  // namespace

GridSettingValues gridSettingFrom(const CQuonDoc& doc, int w)
{
    GridSettingValues g;
    g.spacing = doc.settings.gridSpacing[w];
    g.count = doc.settings.gridCount[w];
    g.lockX = doc.viewSwitches.gridLockX[w];
    g.lockY = doc.viewSwitches.gridLockY[w];
    g.lockZ = doc.viewSwitches.gridLockZ[w];
    // Not read from the document: the box starts ticked each time the dialog opens.
    g.changeAllWindows = 1;
    return g;
}

std::vector<int> applyGridSetting(CQuonDoc& doc, int window, const GridSettingValues& values)
{
    const float spacing = std::clamp(values.spacing, kGridSpacingMin, kGridSpacingMax);
    const int count = std::clamp(values.count, kGridCountMin, kGridCountMax);
    std::vector<int> repaint;
    for (int w = 0; w < kWindowCount; ++w) {
        // With window 2 and changeAllWindows 0, only window 2 passes; with changeAllWindows 1,
        // every window does.
        if (w != window && !values.changeAllWindows)
            continue;
        doc.settings.gridSpacing[w] = spacing;
        doc.settings.gridCount[w] = count;
        doc.viewSwitches.gridLockX[w] = flag(values.lockX);
        doc.viewSwitches.gridLockY[w] = flag(values.lockY);
        doc.viewSwitches.gridLockZ[w] = flag(values.lockZ);
        if (showsAnyGrid(doc.viewSwitches, w))
            repaint.push_back(w);
    }
    return repaint;
}

int smoothnessOf(const CQuonDoc& doc, SmoothnessKind kind, int w)
{
    return kind == SmoothnessKind::Curve ? doc.settings.curveSmoothness[w] : doc.settings.surfaceSmoothness[w];
}

bool applySmoothness(CQuonDoc& doc, SmoothnessKind kind, int w, int value)
{
    // One range serves both kinds; its bounds come from curveSmoothness.
    const int v = std::clamp(value, kSmoothnessMin, kSmoothnessMax);
    if (kind == SmoothnessKind::Curve) {
        doc.settings.curveSmoothness[w] = v;
        return doc.settings.showCurves[w] != 0;
    }
    doc.settings.surfaceSmoothness[w] = v;
    return doc.settings.showSurfaces[w] != 0;
}
