// Whole pictures of the editing windows compared with reference PNGs in
// tests/view/baselines/: an imported scene with its surfaces in the four
// windows of a new scene, the lit preview, and the library's round shapes.
// The pixel probes of gl_viewport_gui_test check single rules; these catch
// any change in the picture. How to refresh the references: support/gui/image_baseline.h.
#include <QApplication>
#include <QSurfaceFormat>
#include <QTest>
#include <memory>

#include "document/quon_doc.h"
#include "io/spatch/spatch_import.h"
#include "io/spatch/spatch_reader.h"
#include "scene/scene_light.h"
#include "support/cage_builder.h"
#include "support/gui/image_baseline.h"
#include "support/test_paths.h"
#include "view/gl/gl_viewport.h"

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

int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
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
    // shifted whole. (A shifted patch may round differently by a hair, so
    // a few pixels may differ.)
    void editedCageRedrawnLikeANewWindow_data()
    {
        QTest::addColumn<bool>("wholeObject");
        QTest::addColumn<int>("previewLight");
        QTest::newRow("one vertex raised") << false << 0;
        QTest::newRow("one vertex raised, lit") << false << 1;
        QTest::newRow("the object moved whole") << true << 0;
        QTest::newRow("the object moved whole, lit") << true << 1;
    }

    void editedCageRedrawnLikeANewWindow()
    {
        QFETCH(bool, wholeObject);
        QFETCH(int, previewLight);
        auto doc = importedScene("sample_scene.spt");
        QVERIFY(doc);
        doc->settings.previewLight[1] = previewLight;
        GlViewport view(*doc, 1);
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
        QVERIFY(differingPixels(before, after) > 50);
        QVERIFY(differingPixels(after, renderViewport(*doc, 1, kPictureSize)) <= 4);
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
