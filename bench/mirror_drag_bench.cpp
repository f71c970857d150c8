// A translate drag step in an editing window with Mirror X on, against the
// same step with it off, measured in the same run on a grid of 100 x 100
// patches that is symmetric across x = 0 (surfaces, curves and points
// shown). Two selections on the +x side: a block of 5 x 5 vertices, and
// the whole +x half. With mirroring on, each step also moves the
// counterparts, whose patches are evaluated and drawn again too.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" mirror_drag_bench [n]
#include <GL/gl.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSurfaceFormat>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "document/quon_doc.h"
#include "tools/patch_tool_set.h"
#include "view/gl/gl_viewport.h"
#include "view/mouse_modes.h"

#include "drag_step_timing.h"

namespace {

constexpr int kSteps = 40;
constexpr int kRounds = 3;

// (n + 1) x (n + 1) vertices one unit apart, waved evenly in x.
CSpatchObj& addSymmetricGrid(CQuonDoc& doc, int n)
{
    CSpatchObj& o = *doc.newObject();
    o.current = 1;
    const float half = float(n) / 2;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float x = float(i) - half;
            o.addVertex(x, 0.3f * std::cos(x * 0.5f) * std::cos(float(j) * 0.4f), float(j) - half);
        }
    for (int j = 0; j <= n; ++j) {
        SplineCurve* row = o.addCurve();
        for (int i = 0; i <= n; ++i)
            o.appendKnotOn(row, o.vertexAt(j * (n + 1) + i));
    }
    for (int i = 0; i <= n; ++i) {
        SplineCurve* column = o.addCurve();
        for (int j = 0; j <= n; ++j)
            o.appendKnotOn(column, o.vertexAt(j * (n + 1) + i));
    }
    o.updateTangents();
    o.rebuildSurfaces(doc.quadSearchSwitches);
    return o;
}

// The milliseconds of one step of a drag there and back; the press is
// where nothing is, so the whole selection moves.
double stepMs(QApplication& app, GlViewport& view)
{
    const double there = dragStepMs(app, view, {100, 400}, 2, kSteps);
    const double back = dragStepMs(app, view, {100 + 2 * kSteps, 400}, -2, kSteps);
    return (there + back) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QSurfaceFormat::setDefaultFormat(GlViewport::surfaceFormat());
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(4, std::atoi(argv[1])) : 100;
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    CSpatchObj& cage = addSymmetricGrid(doc, n);
    doc.viewCameras[1].location = {0.55f * float(n), 0.45f * float(n), -0.55f * float(n)};
    GlViewport view(doc, 1);
    view.resize(640, 480);
    view.show();
    QElapsedTimer wait;
    wait.start();
    while (!(view.windowHandle() && view.windowHandle()->isExposed() && view.isValid()) && wait.elapsed() < 5000)
        app.processEvents(QEventLoop::AllEvents, 50);
    if (!view.isValid()) {
        std::printf("window not exposed\n");
        return 1;
    }
    doc.settings.showSurfaces[1] = doc.settings.showCurves[1] = doc.settings.showVertices[1] = 1;
    PatchToolSet tools;
    view.mouseController().setToolSet(&tools);
    doc.settings.leftMode = MouseMode::Translate;

    std::printf("translate drag step, Mirror X on against off, grid of %d x %d patches (%zu vertices)\n", n, n,
                cage.vertices.size());
    const struct {
        const char* what;
        bool (*selected)(int i, int j, int n);
    } selections[] = {
        {"5 x 5 block", [](int i, int j, int n) { return i >= 3 * n / 4 && i < 3 * n / 4 + 5 && j >= n / 2 && j < n / 2 + 5; }},
        {"+x half", [](int i, int, int n) { return 2 * i > n; }},
    };
    for (const auto& s : selections) {
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i)
                cage.vertexAt(j * (n + 1) + i)->selected = s.selected(i, j, n) ? 1 : 0;
        double off = 0, on = 0;
        for (int round = 0; round < kRounds; ++round) {  // taken in turns, so that drift hits both
            doc.mirrorEditing.x = 0;
            off += stepMs(app, view) / kRounds;
            doc.mirrorEditing.x = 1;
            on += stepMs(app, view) / kRounds;
        }
        doc.mirrorEditing.x = 0;
        const double ratio = on / off;
        std::printf("  %-12s (%5d selected): off %7.2f ms, on %7.2f ms = %.2fx (target <= 1.3: %s)\n", s.what,
                    cage.countSelected(), off, on, ratio, ratio <= 1.3 ? "met" : "NOT met");
    }
    return 0;
}
