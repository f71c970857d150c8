// Which grids an editing window draws, and their lines. The automatic grid
// follows a Top, Front or Right view; otherwise the fixed planes apply.
#pragma once

#include <vector>

struct AppSettings;
struct ViewSwitches;
class ViewCamera;

enum class GridPlane { XY, XZ, YZ };

struct GridLayer {
    GridPlane plane;
    int count;      // lines at -count ... +count steps
    float spacing;  // distance between lines
};

constexpr int kAutomaticGridCount = 1000;

std::vector<GridLayer> gridLayersFor(const ViewCamera& camera, const ViewSwitches& switches,
                                     const AppSettings& settings, int window);

// Line end points, x y z triples in drawing coordinates (model z negated),
// two points per line.
struct GridLines {
    std::vector<float> dotted;  // the 2n+1 lines of each direction
    std::vector<float> solid;   // the two axes of the plane
};
void buildGridLines(const GridLayer& layer, GridLines& out);
