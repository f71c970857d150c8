// Repaint speed of an editing window on a grid cage of n x n patches, with
// surfaces, curves and points shown, against a baseline drawn in the same
// window: the same number of triangles from one prebuilt vertex array.
// Then the repaints per second of a simulated camera drag, and the cost of
// a translate drag step (move, tangents, surface update, repaint) with 25
// and with all vertices selected, next to the camera drag's step.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" viewport_bench [--camera-only] [--bands B] [n ...]
// (default: 50 and 100, that is 2,500 and 10,000 patches; --camera-only
// leaves out the translate drags; --bands 1 draws every repaint in one
// context, B >= 2 in B bands, 0 or none as the window chooses)
#include <GL/gl.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSurfaceFormat>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "document/quon_doc.h"
#include "tools/patch_tool_set.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_viewport.h"
#include "view/mouse_modes.h"
#include "view/surface_mesh_cache.h"

#include "drag_step_timing.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kTimedRepaints = 10;
constexpr int kDragSteps = 60;
constexpr double kTargetRepaintsPerSecond = 30.0;
constexpr int kTargetPatches = 2500;
constexpr int kDragRounds = 3;

// An n x n grid of patches in the floor, gently waved, one unit apart.
CSpatchObj* addGridCage(CQuonDoc& doc, int n)
{
    CSpatchObj* obj = doc.newObject();
    obj->current = 1;
    obj->colour = packColour(200, 120, 60);
    std::vector<PatchVertex*> v(size_t((n + 1) * (n + 1)));
    auto at = [&](int i, int j) -> PatchVertex*& { return v[size_t(j * (n + 1) + i)]; };
    const float half = float(n) / 2.0f;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            at(i, j) = obj->addVertex(
                float(i) - half, 0.3f * std::sin(float(i) * 0.5f) * std::cos(float(j) * 0.4f), float(j) - half);
    for (int j = 0; j <= n; ++j) {
        SplineCurve* row = obj->addCurve();
        for (int i = 0; i <= n; ++i)
            obj->appendKnotOn(row, at(i, j));
    }
    for (int i = 0; i <= n; ++i) {
        SplineCurve* column = obj->addCurve();
        for (int j = 0; j <= n; ++j)
            obj->appendKnotOn(column, at(i, j));
    }
    obj->updateTangents();
    obj->rebuildSurfaces(doc.quadSearchSwitches);
    return obj;
}

double millisecondsOf(QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The Bezier nets of every surface, in drawing coordinates, as the window
// hands them to its surface cache.
std::vector<float> netsOf(const CSpatchObj& cage)
{
    std::vector<float> nets;
    nets.reserve(cage.surfaces.size() * 48);
    for (const auto& s : cage.surfaces) {
        const BezierNet net = cage.buildBezierNet(*s);
        for (int k = 0; k < 16; ++k)
            nets.insert(nets.end(), {net.p[3 * k], net.p[3 * k + 1], -net.p[3 * k + 2]});
    }
    return nets;
}

// The block of k x k vertices around the middle of the grid, or all.
void selectMiddleBlock(CSpatchObj& cage, int n, int k)
{
    const int lo = (n + 1 - k) / 2;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            cage.vertexAt(j * (n + 1) + i)->selected = k > n || (i >= lo && i < lo + k && j >= lo && j < lo + k);
}

// The parts of one translate step, timed on their own on the same cage:
// moving the selection, its tangents, the surface cache's update and the
// nets it is fed (built for every repaint, as in a camera drag).
struct StepParts {
    double moveMs = 0, tangentMs = 0, surfaceMs = 0;
    SurfaceMeshCache::UpdateCounts patches;
};

StepParts timeStepParts(CSpatchObj& cage, int smoothness)
{
    constexpr int kRuns = 10;
    StepParts parts;
    SurfaceMeshCache cache;
    cache.update(netsOf(cage), smoothness);
    std::vector<Vector3> start;
    for (const auto& v : cage.vertices)
        if (v->selected)
            start.push_back(*v);
    QElapsedTimer t;
    for (int run = 1; run <= kRuns; ++run) {
        const Vector3 d(0.05f * float(run % 2 ? run : -run), 0.0f, 0.02f * float(run));
        t.start();
        size_t k = 0;
        for (auto& v : cage.vertices)
            if (v->selected)
                *v = start[k++] + d;
        parts.moveMs += millisecondsOf(t);
        t.start();
        cage.updateTangents();
        parts.tangentMs += millisecondsOf(t);
        const std::vector<float> nets = netsOf(cage);
        t.start();
        cache.update(nets, smoothness);
        parts.surfaceMs += millisecondsOf(t);
        parts.patches = cache.lastUpdate();
    }
    size_t k = 0;
    for (auto& v : cage.vertices)
        if (v->selected)
            *v = start[k++];
    cage.updateTangents();
    parts.moveMs /= kRuns;
    parts.tangentMs /= kRuns;
    parts.surfaceMs /= kRuns;
    return parts;
}

void reportTranslateDrags(QApplication& app, GlViewport& view, CQuonDoc& doc, CSpatchObj& cage, int n,
                          double cameraStepMs)
{
    PatchToolSet tools;
    view.mouseController().setToolSet(&tools);
    doc.settings.leftMode = MouseMode::Translate;
    const struct {
        const char* what;
        int block;
        double target;
    } drags[] = {{"25 selected", 5, 1.5}, {"all selected", n + 1, 3.0}};
    std::printf("  translate drag steps (move, tangents, surface update, repaint) against the camera step:\n");
    for (const auto& d : drags) {
        selectMiddleBlock(cage, n, d.block);
        const int moved = cage.countSelected();
        const StepParts parts = timeStepParts(cage, doc.settings.surfaceSmoothness[1]);
        // There and back, so that the cage ends where it started; a press
        // with two or more selected moves them all, wherever it is.
        const double there = dragStepMs(app, view, {100, 400}, 2, kDragSteps);
        const double back = dragStepMs(app, view, {100 + 2 * kDragSteps, 400}, -2, kDragSteps);
        const double stepMs = (there + back) / 2;
        const double ratio = stepMs / cameraStepMs;
        std::printf("    %-12s (%5d vertices): step %7.2f ms = %.2fx the camera step (target <= %.1f: %s)\n",
                    d.what, moved, stepMs, ratio, d.target, ratio <= d.target ? "met" : "NOT met");
        const double repaintMs = stepMs - parts.moveMs - parts.tangentMs - parts.surfaceMs;
        std::printf(
            "      move %.3f ms, tangents %.2f ms, surface update %.2f ms (%d patches evaluated, "
            "%d shifted), repaint %.2f ms\n",
            parts.moveMs, parts.tangentMs, parts.surfaceMs, parts.patches.evaluated, parts.patches.shifted,
            repaintMs);
    }
    cage.selectAllVertices(0);
    doc.settings.leftMode = MouseMode::Rotate1;
    view.mouseController().setToolSet(nullptr);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + b.width() * b.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return n;
}

// The goals of a camera drag, by the size of the scene: fluid at 2,500
// patches, and with coarse moving frames 60 repaints/s at 10,000 and 30 at
// 40,000.
double targetRepaintsPerSecond(int patches)
{
    if (patches <= kTargetPatches)
        return kTargetRepaintsPerSecond;
    if (patches <= 10000)
        return 60.0;
    if (patches <= 40000)
        return 30.0;
    return 0.0;
}

struct DragResult {
    double perSecond = 0.0;
    FrameSteps steps;  // of the last moving frame
    int bands = 1;     // of the last moving frame
    double restMs = 0.0;
    QImage rest;  // the picture once the drag ended
};

// A camera drag of kDragSteps moves, each repainting the window and
// showing it, with `budget` as the moving budget (see ScenePainter); then
// the release, which draws the picture in full if the last was coarse.
DragResult cameraDrag(QApplication& app, GlViewport& view, double budget)
{
    view.painter().setMovingBudget(budget);
    view.repaintNow();
    app.processEvents();
    MouseController& mouse = view.mouseController();
    mouse.leftButtonDown({320, 240});
    QElapsedTimer drag;
    drag.start();
    const int before = view.fullRepaintCount();
    for (int i = 1; i <= kDragSteps; ++i) {
        mouse.mouseMove({320 + 3 * i, 240 + (i % 2)});
        app.processEvents();
    }
    view.makeCurrent();
    glFinish();
    view.doneCurrent();
    DragResult r;
    const double dragMs = millisecondsOf(drag);
    r.perSecond = (view.fullRepaintCount() - before) * 1000.0 / dragMs;
    r.steps = view.painter().lastFrameSteps();
    r.bands = view.painter().lastBandCount();
    QElapsedTimer rest;
    rest.start();
    mouse.leftButtonUp({320 + 3 * kDragSteps, 240});
    view.makeCurrent();
    glFinish();
    view.doneCurrent();
    r.restMs = millisecondsOf(rest);
    r.rest = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    app.processEvents();
    view.painter().setMovingBudget(0.0);
    return r;
}

// Mean time of a drawing pass in the viewport's context, finished on the GPU side.
template <class Draw>
double timeInContext(GlViewport& view, int runs, Draw draw)
{
    view.makeCurrent();
    draw();  // warm-up: caches filled, buffers allocated
    glFinish();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i)
        draw();
    glFinish();
    const double ms = millisecondsOf(t) / runs;
    view.doneCurrent();
    return ms;
}

void runCage(QApplication& app, int n, bool cameraOnly, int bands)
{
    CQuonDoc doc(DocumentMode::Batch);
    ViewCamera& cam = doc.viewCameras[1];
    cam.projection = 0;
    cam.look_at = {0, 0, 0};
    cam.location = {0.55f * float(n), 0.45f * float(n), -0.55f * float(n)};
    doc.settings.showSurfaces[1] = 1;
    doc.settings.showCurves[1] = 1;
    doc.settings.showVertices[1] = 1;
    doc.settings.leftMode = MouseMode::Rotate1;

    QElapsedTimer build;
    build.start();
    CSpatchObj* cage = addGridCage(doc, n);
    const double buildMs = millisecondsOf(build);

    GlViewport view(doc, 1);
    view.painter().setBands(bands);
    view.resize(kWidth, kHeight);
    view.show();
    QElapsedTimer wait;
    wait.start();
    while (!(view.windowHandle() && view.windowHandle()->isExposed() && view.isValid()) && wait.elapsed() < 5000)
        app.processEvents(QEventLoop::AllEvents, 50);
    if (!view.isValid()) {
        std::printf("window not exposed\n");
        return;
    }
    app.processEvents();
    const float ratio = float(view.devicePixelRatioF());

    // First repaint from an empty cache: evaluates and caches the surfaces.
    view.makeCurrent();
    std::printf("OpenGL %s on %s\n", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    view.painter().setSurfaceCaching(false);
    view.painter().setSurfaceCaching(true);
    QElapsedTimer first;
    first.start();
    // Each repaint prepares the nets first, as the window does.
    const auto repaint = [&] {
        for (const auto& object : doc.objects)
            object->prepareNets(doc.quadSearchSwitches);
        view.painter().paintFull(ratio);
    };
    repaint();
    glFinish();
    const double firstMs = millisecondsOf(first);
    view.doneCurrent();
    const double fullMs = timeInContext(view, kTimedRepaints, repaint);

    view.painter().setSurfaceCaching(false);
    const double evaluatorMs = timeInContext(view, 3, repaint);
    view.painter().setSurfaceCaching(true);

    // Baseline: the same number of triangles, prebuilt, in one draw call.
    SurfaceMeshCache mesh;
    mesh.update(netsOf(*cage), doc.settings.surfaceSmoothness[1]);
    std::vector<float> triangles;
    triangles.reserve(mesh.indices().size() * 3);
    for (uint32_t k : mesh.indices())
        triangles.insert(triangles.end(),
                         {mesh.positions()[3 * k], mesh.positions()[3 * k + 1], mesh.positions()[3 * k + 2]});
    const GLsizei triangleVertices = GLsizei(triangles.size() / 3);
    const double baselineMs = timeInContext(view, kTimedRepaints, [&] {
        glClearColor(0.9f, 0.9f, 0.8f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        gldraw::applyCamera(cam, ratio);
        glColor3f(0.8f, 0.5f, 0.2f);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, triangles.data());
        glDrawArrays(GL_TRIANGLES, 0, triangleVertices);
        glDisableClientState(GL_VERTEX_ARRAY);
        glFlush();
    });

    // Camera drags, the window's own steps throughout (as before coarse
    // moving frames) and as the window draws them, in turns.
    const ViewCamera start = cam;
    std::vector<double> fullRates, movingRates, restMs;
    DragResult moving;
    int restDiffers = 0;
    for (int round = 0; round < kDragRounds; ++round) {
        cam = start;
        const DragResult full = cameraDrag(app, view, std::numeric_limits<double>::infinity());
        fullRates.push_back(full.perSecond);
        cam = start;
        moving = cameraDrag(app, view, 0.0);
        movingRates.push_back(moving.perSecond);
        restMs.push_back(moving.restMs);
        // The picture when the mouse stops is the one of today's drag.
        restDiffers += differingPixels(full.rest, moving.rest);
    }
    cam = start;
    std::printf("grid cage n = %d: %zu patches, %zu vertices, %d triangles (built in %.0f ms)\n", n,
                cage->surfaces.size(), cage->vertices.size(), mesh.triangleCount(), buildMs);
    std::printf("  window %d x %d, surfaces + curves + points, smoothness %d\n", kWidth, kHeight,
                doc.settings.surfaceSmoothness[1]);
    std::printf("  first full repaint (evaluates the surfaces): %8.2f ms\n", firstMs);
    std::printf("  full repaint, cached surfaces:                %8.2f ms\n", fullMs);
    std::printf("  full repaint, evaluating on every repaint:    %8.2f ms\n", evaluatorMs);
    std::printf("  baseline, same triangles from one array:      %8.2f ms\n", baselineMs);
    std::printf("  ratio full repaint / baseline:                %8.2f\n", fullMs / baselineMs);
    const double fullRate = median(fullRates), movingRate = median(movingRates);
    std::printf("  camera drag, the window's steps throughout: %6.1f repaints/s (median of %d; %d bands)\n", fullRate,
                kDragRounds, moving.bands);
    std::printf("  camera drag, coarse while moving:           %6.1f repaints/s = %.2fx (surface steps %d, curve "
                "steps %d; %d bands)",
                movingRate, movingRate / fullRate, moving.steps.surface, moving.steps.curve, moving.bands);
    const double target = targetRepaintsPerSecond(int(cage->surfaces.size()));
    if (target > 0)
        std::printf(" (target %.0f: %s)", target, movingRate >= target ? "met" : "NOT met");
    std::printf("\n");
    std::printf("  the picture when the mouse stops: drawn in full in %.2f ms (median), %s the picture of a drag "
                "in the window's steps (%d pixels differ)\n",
                median(restMs), restDiffers == 0 ? "identical to" : "NOT identical to", restDiffers);
    const double cameraStepMs = 1000.0 / fullRate;
    std::printf("  camera drag step (repaint), the window's steps: %6.2f ms\n", cameraStepMs);
    if (!cameraOnly)
        reportTranslateDrags(app, view, doc, *cage, n, cameraStepMs);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QSurfaceFormat::setDefaultFormat(GlViewport::surfaceFormat());
    QApplication app(argc, argv);
    std::vector<int> sizes;
    bool cameraOnly = false;
    int bands = 0;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--camera-only")
            cameraOnly = true;
        else if (std::string(argv[i]) == "--bands" && i + 1 < argc)
            bands = std::atoi(argv[++i]);
        else if (std::atoi(argv[i]) > 0)
            sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {50, 100};
    for (int n : sizes)
        runCage(app, n, cameraOnly, bands);
    return 0;
}
