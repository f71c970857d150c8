// soft_drag_bench: a translate drag step on the 100 x 100 wave grid with
// soft selection on, its radius set so that about 1,000 vertices follow,
// against the same step with it off (target <= 1.5x). The steps run the
// program's own path (mouse controller, translate tool, tangents) into a
// window that draws nothing, so the ratio leaves out the repaint both
// steps share; with it the ratio would only come nearer to 1. Straight and
// along-curves distances are measured apart, and the press that finds the
// followers is shown beside them (it happens once per drag).
//
//   soft_drag_bench [N]   (grid side, default 100)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "document/quon_doc.h"
#include "model/soft_reach.h"
#include "tools/patch_tool_set.h"
#include "view/mouse_controller.h"
#include "view/mouse_modes.h"
#include "view/vertex_projection.h"
#include "wave_grid.h"

namespace {

constexpr int kRuns = 7;
constexpr int kSteps = 200;
constexpr size_t kFollowers = 1000;

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A window that answers its size and draws nothing.
class SilentWindow : public ViewportWindow {
public:
    int windowIndex() const override { return 0; }
    int clientWidth() const override { return 800; }
    int clientHeight() const override { return 600; }
    void repaintNow() override {}
    void redrawVertices() override {}
    void redrawCurves() override {}
    void redrawObjectSurfaces(const CSpatchObj&) override {}
    void redrawObject(const CSpatchObj&) override {}
    void redrawGrid() override {}
    void redrawAxis() override {}
    void captureMouse() override {}
    void releaseMouse() override {}
    void focusMainFrame() override {}
    void openWindowMenu(int, int) override {}
    void drawDragRect(const PixelRect*, const PixelRect*) override {}
    void drawLassoLine(PixelPoint, PixelPoint) override {}
};

// The radius at which softReach from the selection first takes `count` vertices.
float radiusFor(const CSpatchObj& grid, size_t count, bool alongCurves)
{
    float low = 0.0f, high = 20.0f;
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (low + high);
        (softReach(grid, mid, alongCurves).size() >= count ? high : low) = mid;
    }
    return high;
}

struct Timing {
    double press = 1e30;   // seconds
    double step = 1e30;    // seconds per step
    size_t followers = 0;  // that the drags moved along, fewest of the runs
};

// Drags of kSteps moves from the centre vertex, best of kRuns; each drag is
// undone afterwards so that every run starts from the same cage.
Timing timeDrags(CQuonDoc& doc, MouseController& mouse, PixelPoint at)
{
    Timing t;
    t.followers = size_t(-1);
    for (int run = 0; run < kRuns; ++run) {
        const double t0 = now();
        mouse.leftButtonDown(at);
        const double t1 = now();
        t.followers = std::min(t.followers, mouse.dragAids.followers.size());
        for (int i = 1; i <= kSteps; ++i)
            mouse.mouseMove({at.x + (i % 40), at.y - (i % 25)});
        const double t2 = now();
        mouse.leftButtonUp({at.x, at.y});
        doc.history.undo(doc);
        t.press = std::min(t.press, t1 - t0);
        t.step = std::min(t.step, (t2 - t1) / kSteps);
    }
    return t;
}

}  // namespace

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 100;
    if (n < 10) {
        std::fprintf(stderr, "soft_drag_bench: the grid side must be 10 or more\n");
        return 1;
    }
    CQuonDoc doc(DocumentMode::Batch);
    CSpatchObj& grid = addWaveGrid(doc, n);
    grid.current = 1;
    doc.history.reset(doc);
    SilentWindow window;
    PatchToolSet tools;
    MouseController mouse(doc, window);
    mouse.setToolSet(&tools);
    ViewCamera& camera = doc.viewCameras[0];
    camera.projection = 1;
    camera.location = {0, 0, -10};
    camera.look_at = {0, 0, 0};
    camera.viewWidth = window.clientWidth();
    camera.viewHeight = window.clientHeight();
    doc.settings.leftMode = MouseMode::Translate;

    PatchVertex* centre = grid.vertexAt((n / 2) * n + n / 2);
    computeScreenPositions(grid, camera, doc.nearDistance);
    const PixelPoint at{centre->screenX, centre->screenY};
    centre->selected = 1;
    const float straight = radiusFor(grid, kFollowers, false);
    const float along = radiusFor(grid, kFollowers, true);
    centre->selected = 0;

    std::printf("%d x %d grid: %zu vertices, %zu curves; one vertex dragged, %d steps, best of %d\n", n, n,
                grid.vertices.size(), grid.curves.size(), kSteps, kRuns);
    const Timing plain = timeDrags(doc, mouse, at);
    std::printf("  %-40s %9.2f us per step   press %8.2f us\n", "plain drag", plain.step * 1e6, plain.press * 1e6);
    bool allMet = true;
    const struct {
        const char* name;
        float radius;
        int alongCurves;
    } cases[] = {{"soft, straight", straight, 0}, {"soft, along curves", along, 1}};
    for (const auto& c : cases) {
        doc.softSelection = {1, c.radius, SoftFalloff::Smooth, c.alongCurves};
        doc.history.reset(doc);  // the settings are scene state: undoing a drag must not take them back
        const Timing soft = timeDrags(doc, mouse, at);
        const double ratio = soft.step / plain.step;
        // A run without followers would time a plain drag under another name.
        const bool met = ratio <= 1.5 && soft.followers >= kFollowers;
        allMet &= met;
        char label[80];
        std::snprintf(label, sizeof label, "%s (r %.3f, %zu follow)", c.name, double(c.radius), soft.followers);
        std::printf("  %-40s %9.2f us per step   press %8.2f us   %5.2fx  %s (target <= 1.5x)\n", label,
                    soft.step * 1e6, soft.press * 1e6, ratio, met ? "ok" : "MISSED");
    }
    return allMet ? 0 : 2;
}
