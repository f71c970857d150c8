/*
 * Picks the grid planes an editing window shows and turns a plane into line end points.
 * gridLayersFor reads one window's switches and settings and returns the layers, an empty list
 * meaning no grid. buildGridLines then expands a single layer into the float arrays of GridLines,
 * with pushPoint placing the plane's two coordinates in space.
 */
#include "view/grid_layers.h"

#include "scene/view_camera.h"
#include "scene/view_switches.h"
#include "settings/app_settings.h"

std::vector<GridLayer> gridLayersFor(const ViewCamera& camera, const ViewSwitches& switches,
                                     const AppSettings& settings, int w)
{
    const float d = settings.gridSpacing[w];
    // If none of the three view tests holds, control falls through and the fixed planes apply even
    // with this switch on.
    if (switches.showGrid[w]) {
        if (camera.isTopView())
            return {{GridPlane::XZ, kAutomaticGridCount, d}};
        if (camera.isFrontView())
            return {{GridPlane::XY, kAutomaticGridCount, d}};
        if (camera.isRightView())
            return {{GridPlane::YZ, kAutomaticGridCount, d}};
    }
    std::vector<GridLayer> layers;
    const int n = settings.gridCount[w];
    if (switches.gridPlaneXY[w])
        layers.push_back({GridPlane::XY, n, d});
    if (switches.gridPlaneXZ[w])
        layers.push_back({GridPlane::XZ, n, d});
    if (switches.gridPlaneYZ[w])
        layers.push_back({GridPlane::YZ, n, d});
    return layers;
}

namespace {

void pushPoint(std::vector<float>& out, GridPlane plane, float u, float v)
{
    float x = 0, y = 0, z = 0;
    switch (plane) {
    case GridPlane::XY:
        x = u;
        y = v;
        break;
    case GridPlane::XZ:
        x = u;
        z = v;
        break;
    case GridPlane::YZ:
        z = u;
        y = v;
        break;
    }
    out.push_back(x);
    out.push_back(y);
    out.push_back(-z);
}

}  // namespace

void buildGridLines(const GridLayer& layer, GridLines& out)
{
    const int n = layer.count;
    const float d = layer.spacing;
    // With n = 2 and d = 0.5, c is -1 and t runs -1, -0.5, 0, 0.5, 1: five steps of two lines, so
    // four points or 12 floats per step.
    const float c = -float(n) * d;
    out.dotted.clear();
    out.solid.clear();
    out.dotted.reserve(size_t(2 * n + 1) * 12);
    for (int i = -n; i <= n; ++i) {
        const float t = float(i) * d;
        pushPoint(out.dotted, layer.plane, t, c);
        pushPoint(out.dotted, layer.plane, t, -c);
        pushPoint(out.dotted, layer.plane, c, t);
        pushPoint(out.dotted, layer.plane, -c, t);
    }
    pushPoint(out.solid, layer.plane, c, 0);
    pushPoint(out.solid, layer.plane, -c, 0);
    pushPoint(out.solid, layer.plane, 0, c);
    pushPoint(out.solid, layer.plane, 0, -c);
}
