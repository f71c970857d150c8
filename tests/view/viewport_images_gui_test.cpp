// Whole pictures of the editing windows compared with reference PNGs in
// tests/view/baselines/: an imported scene with its surfaces in the four
// windows of a new scene, the lit preview, and the library's round shapes.
// The pixel probes of gl_viewport_gui_test check single rules; these catch
// any change in the picture. How to refresh the references: support/gui/image_baseline.h.
#include <GL/gl.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSurfaceFormat>
#include <QTest>
#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>

#include "document/quon_doc.h"
#include "io/spatch/spatch_import.h"
#include "io/spatch/spatch_reader.h"
#include "scene/scene_light.h"
#include "support/cage_builder.h"
#include "support/gui/image_baseline.h"
#include "support/test_paths.h"
#include "view/gl/band_workers.h"
#include "view/gl/gl_viewport.h"
#include "view/mouse_modes.h"
#include "view/viewport_window.h"

namespace {

const QSize kPictureSize(200, 150);

// A new scene holding the layers of a fixture file, imported as File >
// Import does, with surfaces shown in every window.
std::unique_ptr<CQuonDoc> importedScene(const std::string& fixture)
{
    auto doc = std::make_unique<CQuonDoc>(DocumentMode::Batch);
    doc->onNewDocument();
    SpatchReadResult read;
    std::string error;
    if (!readSpatchPath(testDataPath("view/fixtures/" + fixture), 2, read, error)) {
        qWarning("%s", error.c_str());
        return nullptr;
    }
    SpatchImportOptions options;
    auto objects = importSpatchLayers(read, spatchFileTitle(fixture), options,
                                      [&](const std::string& name) { return doc->isNameUsed(name); });
    for (auto& o : objects)
        doc->objects.push_back(std::move(o));
    for (int i = 0; i < kWindowCount; ++i)
        doc->settings.showSurfaces[i] = 1;
    return doc;
}

// The library's sphere and cone side by side, shaded and lit, without
// their cages, seen close from above the front by window B.
std::unique_ptr<CQuonDoc> sphereAndCone()
{
    auto doc = std::make_unique<CQuonDoc>(DocumentMode::Batch);
    doc->onNewDocument();
    for (const auto& [shape, shift] : {std::pair{"sphere", -1.3f}, std::pair{"cone", 1.3f}}) {
        SpatchReadResult read;
        std::string error;
        if (!readSpatchPath(std::string(QUON_DATA_DIR) + "/Clip Shapes/" + shape, 1, read, error)) {
            qWarning("%s", error.c_str());
            return nullptr;
        }
        std::unique_ptr<CSpatchObj> object = std::move(read.layers[0]);
        for (const auto& v : object->vertices)
            v->x += shift;
        object->colour = packColour(150, 170, 220);
        object->updateTangents();
        doc->objects.push_back(std::move(object));
    }
    doc->settings.showSurfaces[1] = 1;
    doc->settings.showCurves[1] = 0;
    doc->settings.showVertices[1] = 0;
    doc->settings.previewLight[1] = 1;
    doc->settings.surfaceSmoothness[1] = 8;
    doc->viewSwitches.showAxis[1] = 0;
    doc->viewSwitches.gridPlaneXZ[1] = 0;
    doc->viewCameras[1].location = Vector3(0, 3.5f, -6.5f);
    doc->viewCameras[1].look_at = Vector3(0, 0, 0);
    return doc;
}

// A waved grid cage, current, with a few points selected, and a square of
// another object floating between it and window B's camera: surfaces,
// curves and points of both, the square hiding part of the grid.
std::unique_ptr<CQuonDoc> gridBehindASquare()
{
    auto doc = std::make_unique<CQuonDoc>(DocumentMode::Batch);
    doc->onNewDocument();
    CSpatchObj& grid = cage::addObject(*doc, "grid", 200, 120, 60);
    cage::buildGrid(grid, 13, 11, -3.0f, -2.5f, 0.0f, 0.5f);
    for (size_t k = 0; k < grid.vertices.size(); ++k) {
        PatchVertex& v = *grid.vertices[k];
        v.z = 0.4f * std::sin(1.3f * v.x) * std::cos(0.9f * v.y);
        v.selected = k % 7 == 0;
    }
    grid.updateTangents();
    grid.current = 1;
    CSpatchObj& square = cage::addObject(*doc, "square", 90, 160, 220);
    cage::buildSquare(square, -1.0f, -0.5f, -1.5f, 1.6f);
    for (int i = 0; i < kWindowCount; ++i)
        doc->settings.showSurfaces[i] = 1;
    doc->viewCameras[1].location = Vector3(1.5f, 2.5f, -7.0f);
    doc->viewCameras[1].look_at = Vector3(0, 0, 0);
    return doc;
}

// What the window's framebuffer holds now, read without a repaint (its
// grabFramebuffer paints anew once the last image went to the screen).
QImage imageNow(GlViewport& view)
{
    view.makeCurrent();
    QImage image(view.width(), view.height(), QImage::Format_RGBA8888);
    glReadPixels(0, 0, view.width(), view.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    view.doneCurrent();
    return image.mirrored().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ViewportImagesGuiTest : public QObject {
    Q_OBJECT

private slots:
    void importedSceneInTheFourWindowsOfANewScene_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("A top") << 0;
        QTest::newRow("B perspective") << 1;
        QTest::newRow("C front") << 2;
        QTest::newRow("D right") << 3;
    }

    void importedSceneInTheFourWindowsOfANewScene()
    {
        QFETCH(int, window);
        auto doc = importedScene("sample_scene.spt");
        QVERIFY(doc);
        QVERIFY(!doc->objects.empty());
        const QImage picture = renderViewport(*doc, window, kPictureSize);
        QUON_COMPARE_IMAGE(picture,
                           QStringLiteral("view/baselines/imported_scene_%1.png").arg(QChar('a' + window)));
    }

    // Collapsed corners (the sphere's poles, the cone's tip ring) must not
    // show as dark smudges: both shapes are evenly lit all over.
    void sphereAndConeAreSmoothlyLit()
    {
        auto doc = sphereAndCone();
        QVERIFY(doc);
        QUON_COMPARE_IMAGE(renderViewport(*doc, 1, QSize(300, 200)), "view/baselines/sphere_and_cone_lit.png");
    }

    // A window that keeps its surfaces between repaints redraws an edited
    // cage as a new window draws it: nothing stale is left of the old
    // surfaces, neither where a patch was re-evaluated nor where one was
    // shifted whole, whether drawn in bands or not. (A shifted patch may round differently by a hair, so
    // a few pixels may differ.)
    void editedCageRedrawnLikeANewWindow_data()
    {
        QTest::addColumn<bool>("wholeObject");
        QTest::addColumn<int>("previewLight");
        QTest::addColumn<int>("bands");
        QTest::newRow("one vertex raised") << false << 0 << 1;
        QTest::newRow("one vertex raised, lit") << false << 1 << 1;
        QTest::newRow("the object moved whole") << true << 0 << 1;
        QTest::newRow("the object moved whole, lit") << true << 1 << 1;
        QTest::newRow("one vertex raised, in bands") << false << 0 << 4;
        QTest::newRow("the object moved whole, lit, in bands") << true << 1 << 3;
    }

    void editedCageRedrawnLikeANewWindow()
    {
        QFETCH(bool, wholeObject);
        QFETCH(int, previewLight);
        QFETCH(int, bands);
        auto doc = importedScene("sample_scene.spt");
        QVERIFY(doc);
        doc->settings.previewLight[1] = previewLight;
        GlViewport view(*doc, 1);
        view.painter().setBands(bands);
        view.setFixedSize(kPictureSize);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage before = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);

        CSpatchObj& object = *doc->objects.front();
        for (size_t k = 0; k < object.vertices.size(); ++k)
            if (wholeObject)
                object.vertices[k]->x += 0.75f;
            else if (k == object.vertices.size() / 2)
                object.vertices[k]->y += 1.5f;
        object.updateTangents();
        const QImage after = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(view.painter().lastBandCount(), bands);
        QVERIFY(differingPixels(before, after) > 50);
        QVERIFY(differingPixels(after, renderViewport(*doc, 1, kPictureSize)) <= 4);
    }

    // A camera drag over a scene above the moving budget draws coarser
    // frames while the mouse moves, and the window's own picture once the
    // button comes up or the mouse rests: the picture a new window draws
    // there, every pixel. A scene within the budget keeps its own steps.
    void cameraDragDrawsCoarseWhileMovingAndInFullOnceStill_data()
    {
        QTest::addColumn<bool>("release");  // else the mouse rests, the button held
        QTest::addColumn<int>("previewLight");
        QTest::addColumn<int>("bands");
        QTest::addColumn<double>("budget");
        QTest::newRow("released") << true << 0 << 1 << 100.0;
        QTest::newRow("resting") << false << 0 << 1 << 100.0;
        QTest::newRow("released, lit, in bands") << true << 1 << 3 << 100.0;
        QTest::newRow("resting, lit, in bands") << false << 1 << 4 << 100.0;
        QTest::newRow("within the budget") << true << 0 << 0 << 0.0;
    }

    void cameraDragDrawsCoarseWhileMovingAndInFullOnceStill()
    {
        QFETCH(bool, release);
        QFETCH(int, previewLight);
        QFETCH(int, bands);
        QFETCH(double, budget);
        auto doc = importedScene("sample_scene.spt");
        QVERIFY(doc);
        doc->settings.previewLight[1] = previewLight;
        doc->settings.leftMode = MouseMode::Rotate1;
        GlViewport view(*doc, 1);
        view.painter().setBands(bands);
        view.painter().setMovingBudget(budget);
        view.setFixedSize(kPictureSize);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const bool coarse = budget > 0.0;

        MouseController& mouse = view.mouseController();
        mouse.leftButtonDown({100, 75});
        for (int i = 1; i <= 3; ++i)
            mouse.mouseMove({100 + 8 * i, 75 + 2 * i});
        QCOMPARE(view.painter().lastFrameCoarse(), coarse);
        if (coarse) {
            QCOMPARE(view.painter().lastFrameSteps().surface, 1);
            QCOMPARE(view.painter().lastFrameSteps().curve, 0);
        }
        const QImage moving = imageNow(view);
        const int repaints = view.fullRepaintCount();
        if (release)
            mouse.leftButtonUp({124, 81});
        else
            QTest::qWait(3 * GlViewport::kRestMs);
        // A coarse image is drawn again in full; a full one is left as it is.
        // (A busy machine may deliver the rest's repaint after the wait.)
        QTRY_COMPARE_WITH_TIMEOUT(view.fullRepaintCount(), repaints + (coarse ? 1 : 0), 20000);
        QVERIFY(!view.painter().lastFrameCoarse());
        const QImage still = imageNow(view);
        if (!release)
            mouse.leftButtonUp({124, 81});
        QCOMPARE(view.fullRepaintCount(), repaints + (coarse ? 1 : 0));

        const QImage fresh = renderViewport(*doc, 1, kPictureSize);
        QCOMPARE(differingPixels(still, fresh), 0);
        if (coarse)
            QVERIFY(differingPixels(moving, fresh) > 10);  // unlit, the outline and the curves
        else
            QCOMPARE(differingPixels(moving, fresh), 0);
    }

    // A frame drawn in bands, each by its own thread and context, is the
    // frame one context draws: every pixel the same, in every kind of
    // window, unlit and lit, with curves and points, in any number of bands.
    void bandedFramesMatchTheSingleContextOnes_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("previewLight");
        QTest::addColumn<int>("bands");
        QTest::newRow("imported, A top, 2 bands") << "imported" << 0 << 0 << 2;
        QTest::newRow("imported, B perspective, 3 bands") << "imported" << 1 << 0 << 3;
        QTest::newRow("imported, C front, 5 bands") << "imported" << 2 << 0 << 5;
        QTest::newRow("imported, D right, 7 bands") << "imported" << 3 << 0 << 7;
        QTest::newRow("imported, B lit, 4 bands") << "imported" << 1 << 1 << 4;
        QTest::newRow("sphere and cone lit, 6 bands") << "shapes" << 1 << 1 << 6;
        QTest::newRow("grid behind a square, 2 bands") << "grid" << 1 << 0 << 2;
        QTest::newRow("grid behind a square, 7 bands") << "grid" << 1 << 0 << 7;
        QTest::newRow("grid behind a square, lit, 5 bands") << "grid" << 1 << 1 << 5;
        QTest::newRow("grid behind a square, A top, 3 bands") << "grid" << 0 << 0 << 3;
    }

    void bandedFramesMatchTheSingleContextOnes()
    {
        QFETCH(QString, scene);
        QFETCH(int, window);
        QFETCH(int, previewLight);
        QFETCH(int, bands);
        std::unique_ptr<CQuonDoc> doc = scene == "imported" ? importedScene("sample_scene.spt")
                                        : scene == "shapes" ? sphereAndCone()
                                                            : gridBehindASquare();
        QVERIFY(doc);
        doc->settings.previewLight[window] = previewLight;
        const QSize size = scene == "shapes" ? QSize(300, 200) : kPictureSize;
        int drawn = 0;
        const QImage single = renderViewport(*doc, window, size, 1, &drawn);
        QCOMPARE(drawn, 1);
        const QImage banded = renderViewport(*doc, window, size, bands, &drawn);
        QCOMPARE(drawn, bands);
        QVERIFY(!single.isNull() && !banded.isNull());
        QCOMPARE(differingPixels(single, banded), 0);
    }

    // What is drawn over a banded frame later finds its depth and colours
    // as over a frame of one context: the points redrawn after a change
    // of selection stay hidden behind the square, and the inverting
    // rubber band inverts the same pixels (and a second one restores them).
    void partialRedrawsAndRubberBandOverABandedFrame()
    {
        std::vector<QImage> pictures[2];
        for (int bands : {1, 4}) {
            auto doc = gridBehindASquare();
            GlViewport view(*doc, 1);
            view.painter().setBands(bands);
            view.setFixedSize(kPictureSize);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            std::vector<QImage>& shots = pictures[bands == 1 ? 0 : 1];
            shots.push_back(view.grabFramebuffer().convertToFormat(QImage::Format_RGB32));
            QCOMPARE(view.painter().lastBandCount(), bands);
            for (const auto& v : doc->objects.front()->vertices)
                v->selected = !v->selected;
            view.redrawVertices();
            shots.push_back(view.grabFramebuffer().convertToFormat(QImage::Format_RGB32));
            const PixelRect band{20, 15, 170, 120};
            view.drawDragRect(&band, nullptr);
            shots.push_back(view.grabFramebuffer().convertToFormat(QImage::Format_RGB32));
            view.drawDragRect(nullptr, &band);
            shots.push_back(view.grabFramebuffer().convertToFormat(QImage::Format_RGB32));
        }
        QCOMPARE(pictures[1].size(), pictures[0].size());
        QVERIFY(differingPixels(pictures[0][0], pictures[0][1]) > 20);  // the selection shows
        for (size_t k = 0; k < pictures[0].size(); ++k)
            QCOMPARE(differingPixels(pictures[0][k], pictures[1][k]), 0);
        QCOMPARE(differingPixels(pictures[1][3], pictures[1][1]), 0);
    }

    // What a job throws on a band thread or on the calling one comes back
    // to the caller once no thread is inside the jobs any more; the
    // threads then take the next jobs as before and end when the window
    // lets them go.
    void bandThreadsHandBackWhatTheirJobsThrow()
    {
        auto doc = gridBehindASquare();
        GlViewport view(*doc, 1);
        view.setFixedSize(kPictureSize);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.makeCurrent();
        // One band thread: with two, both jobs may go to band threads and
        // the calling thread would take none.
        std::unique_ptr<BandWorkers> workers = BandWorkers::create(*view.context(), 1);
        if (!workers)
            QSKIP("no threaded OpenGL here");
        const std::thread::id caller = std::this_thread::get_id();
        auto thrown = [&](const std::function<void(int)>& job) -> QString {
            try {
                workers->parallelFor(2, job);
            } catch (const std::runtime_error& e) {
                return QString::fromUtf8(e.what());
            }
            return QString();
        };
        // Each side, in its job, waits until the other has taken the other
        // job, so each case has a job on both kinds of thread.
        std::atomic<bool> in[2] = {false, false};  // the calling thread, a band thread
        auto meet = [&](bool onCaller) {
            in[onCaller ? 0 : 1] = true;
            QElapsedTimer waited;
            waited.start();
            while (!in[onCaller ? 1 : 0] && waited.elapsed() < 5000)
                std::this_thread::yield();
        };
        for (bool throwOnCaller : {false, true}) {
            in[0] = in[1] = false;
            const QString message = thrown([&](int) {
                const bool onCaller = std::this_thread::get_id() == caller;
                meet(onCaller);
                if (onCaller == throwOnCaller)
                    throw std::runtime_error(onCaller ? "calling thread" : "band thread");
            });
            QCOMPARE(message, QString(throwOnCaller ? "calling thread" : "band thread"));
            QVERIFY(in[0] && in[1]);
        }

        std::vector<std::atomic<int>> runs(100);
        workers->parallelFor(int(runs.size()), [&](int k) { ++runs[size_t(k)]; });
        for (const auto& r : runs)
            QCOMPARE(r.load(), 1);
        workers.reset();
        view.doneCurrent();
    }

    // A window draws a big frame in bands of its own choosing, keeps its
    // band threads while its frames are small for a short while only, and
    // makes them again for the next big frame.
    void bandThreadsLetGoWhileTheFramesStaySmall()
    {
        if (BandWorkers::workersForThisMachine() == 0)
            QSKIP("one core: every frame is drawn alone");
        auto doc = std::make_unique<CQuonDoc>(DocumentMode::Batch);
        doc->onNewDocument();
        CSpatchObj& grid = cage::addObject(*doc, "grid");
        cage::buildGrid(grid, 41, 41, -3.0f, -3.0f, 0.0f, 0.15f);
        grid.updateTangents();
        doc->settings.showSurfaces[1] = 1;
        doc->settings.surfaceSmoothness[1] = 8;
        GlViewport view(*doc, 1);
        view.setFixedSize(kPictureSize);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.grabFramebuffer();
        QVERIFY(view.painter().lastBandCount() > 1);
        QVERIFY(view.painter().holdsBandThreads());

        grid.shown = 0;
        for (int k = 1; k < ScenePainter::kRepaintsBeforeLettingBandsGo; ++k)
            view.grabFramebuffer();
        QCOMPARE(view.painter().lastBandCount(), 1);
        QVERIFY(view.painter().holdsBandThreads());
        view.grabFramebuffer();
        QVERIFY(!view.painter().holdsBandThreads());

        grid.shown = 1;
        view.grabFramebuffer();
        QVERIFY(view.painter().lastBandCount() > 1);
        QVERIFY(view.painter().holdsBandThreads());
    }

    // A lit cone standing on the floor grid of window B, its base a hair
    // above the floor: no grid line behind it may show through its lower
    // part, where the surfaces' polygon offset brings them within a depth
    // step of the floor.
    void theFloorGridStaysBehindALitConeStandingOnIt()
    {
        auto doc = sphereAndCone();
        QVERIFY(doc);
        doc->objects.erase(doc->objects.begin());  // the cone alone
        CSpatchObj& cone = *doc->objects.front();
        float lowest = cone.vertices.front()->y;
        for (const auto& v : cone.vertices)
            lowest = std::min(lowest, v->y);
        for (const auto& v : cone.vertices)
            v->y += 0.001f - lowest;
        cone.updateTangents();
        // Far away and zoomed in, as window B's own camera looks: the depth
        // steps of the offset are wide there.
        doc->viewCameras[1].location = Vector3(0, 100, -200);
        doc->viewCameras[1].look_at = Vector3(0, 0.5f, 0);
        doc->viewCameras[1].angle = 1.2f;
        doc->settings.grid_color = packColour(255, 0, 0);
        doc->viewSwitches.gridPlaneXZ[1] = 0;
        const QImage alone = renderViewport(*doc, 1, QSize(300, 200));
        doc->viewSwitches.gridPlaneXZ[1] = 1;
        doc->settings.gridCount[1] = 40;
        doc->settings.gridSpacing[1] = 0.05f;
        const QImage onFloor = renderViewport(*doc, 1, QSize(300, 200));
        const QRgb background = alone.pixel(0, 0);
        int coneRows = 0, showingThrough = 0;
        for (int y = 1; y + 1 < alone.height(); ++y) {
            bool row = false;
            for (int x = 1; x + 1 < alone.width(); ++x) {
                // Inside the cone, a pixel away from its outline.
                bool inside = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        inside = inside && alone.pixel(x + dx, y + dy) != background;
                if (!inside)
                    continue;
                row = true;
                const QColor c(onFloor.pixel(x, y));
                if (c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                    ++showingThrough;
            }
            coneRows += row ? 1 : 0;
        }
        QVERIFY2(coneRows > 20, "the cone is in the picture");
        QCOMPARE(showingThrough, 0);
    }

    void lightPreviewWithTheDefaultLights()
    {
        auto doc = importedScene("sample_scene.spt");
        QVERIFY(doc);
        doc->settings.previewLight[1] = 1;
        QUON_COMPARE_IMAGE(renderViewport(*doc, 1, kPictureSize), "view/baselines/light_preview_default.png");
    }

    void lightPreviewWithAColouredSceneLight()
    {
        auto doc = importedScene("sample_scene.spt");
        QVERIFY(doc);
        doc->settings.previewLight[1] = 1;
        SceneLight& light = cage::addLight(*doc);
        light.position = Vector3(-6, 8, -4);
        light.pointAt = Vector3(0, 0, 0);
        light.color = packColour(80, 160, 255);
        QUON_COMPARE_IMAGE(renderViewport(*doc, 1, kPictureSize), "view/baselines/light_preview_scene_light.png");
    }
};

int main(int argc, char** argv)
{
    QSurfaceFormat::setDefaultFormat(GlViewport::surfaceFormat());
    QApplication app(argc, argv);
    ViewportImagesGuiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "viewport_images_gui_test.moc"
