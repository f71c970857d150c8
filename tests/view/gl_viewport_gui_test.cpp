// The editing window on a real display: what it draws where, the partial
// redraws and the rubber band over the image, and mouse drags and the wheel
// moving its camera.
#include <QApplication>
#include <QImage>
#include <QSurfaceFormat>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>

#include "document/quon_doc.h"
#include "support/cage_builder.h"
#include "view/gl/gl_viewport.h"
#include "view/mouse_modes.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

QRgb rgbOf(uint32_t packed)
{
    return qRgb(colourRed(packed), colourGreen(packed), colourBlue(packed));
}

// A closed square outline of straight segments at height y, corners +-half.
CSpatchObj* addSquare(CQuonDoc& doc, float half, float y, int current)
{
    CSpatchObj* obj = doc.newObject();
    obj->current = current;
    obj->colour = packColour(200, 40, 40);
    const float corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    PatchVertex* v[4];
    for (int k = 0; k < 4; ++k)
        v[k] = obj->addVertex(corners[k][0], y, corners[k][1]);
    SplineCurve* c = cage::curve(*obj, {v[0], v[1], v[2], v[3]}, 1);
    for (int k = 0; k < 4; ++k) {  // straight handles at the thirds
        CurveKnot* a = c->knotAt(k);
        CurveKnot* b = c->knotAt((k + 1) % 4);
        const Vector3 d = *b->vertex - *a->vertex;
        a->handles[1] = *a->vertex + d * (1.0f / 3.0f);
        b->handles[0] = *a->vertex + d * (2.0f / 3.0f);
    }
    return obj;
}

// One bicubic patch at height y over [-half, half] in x and z: a 2 x 2
// vertex cage with two curves each way and automatic tangents.
CSpatchObj* addPatch(CQuonDoc& doc, float half, float y)
{
    CSpatchObj* obj = doc.newObject();
    obj->colour = packColour(200, 40, 40);
    PatchVertex* v[2][2];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            v[i][j] = obj->addVertex(i ? half : -half, y, j ? half : -half);
    for (int i = 0; i < 2; ++i) {
        cage::curve(*obj, {v[i][0], v[i][1]});  // row
        cage::curve(*obj, {v[0][i], v[1][i]});  // column
    }
    obj->updateTangents();
    obj->rebuildSurfaces(doc.quadSearchSwitches);
    return obj;
}

int countColour(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// True when some pixel within `radius` of (x, y) has the colour.
bool colourNear(const QImage& img, int x, int y, QRgb colour, int radius = 2)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < img.width() && py < img.height() &&
                (img.pixel(px, py) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
        }
    return false;
}

}  // namespace

class GlViewportGuiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CQuonDoc> doc;
    std::unique_ptr<GlViewport> view;

    ViewCamera& cam() { return doc->viewCameras[0]; }

    // Window A's Top view of a new scene: orthographic from (0, 10, 0), so
    // model x runs right and model z up, tan(20 deg) * 10 units per half height.
    QPoint pixelOf(float x, float z) const
    {
        const double halfH = std::tan(20.0 * M_PI / 180.0) * 10.0;
        const double halfW = halfH * kWidth / kHeight;
        return QPoint(int(kWidth / 2 + x / halfW * kWidth / 2), int(kHeight / 2 - z / halfH * kHeight / 2));
    }

    QImage grab() { return view->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }

private slots:
    void init()
    {
        doc = std::make_unique<CQuonDoc>(DocumentMode::Batch);
        cam().location = {0, 10, 0};
        cam().look_at = {0, 0, 0};
        cam().projection = 1;
        view = std::make_unique<GlViewport>(*doc, 0);
        view->resize(kWidth, kHeight);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    void cleanup()
    {
        view.reset();
        doc.reset();
    }

    void usesACompatibilityContext()
    {
        view->makeCurrent();
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        QVERIFY(renderer != nullptr);
        view->doneCurrent();
        QCOMPARE(view->format().profile() == QSurfaceFormat::CoreProfile, false);
        QCOMPARE(cam().viewWidth, kWidth);
        QCOMPARE(cam().viewHeight, kHeight);
    }

    void drawsBackgroundGridAndCurvesWhereExpected()
    {
        addSquare(*doc, 2.5f, 1.0f, 1);  // current: select_obj_color
        addSquare(*doc, 1.5f, 1.0f, 0);  // not current: unselect_obj_color
        doc->settings.showVertices[0] = 0;
        const QImage img = grab();
        QCOMPARE(img.width(), kWidth);
        const AppSettings& s = doc->settings;

        // Between grid lines, away from everything: the background.
        const QPoint blank = pixelOf(-3.5f, 1.5f);
        QCOMPARE(img.pixel(blank) & 0xFFFFFF, rgbOf(s.bg_color) & 0xFFFFFF);

        // The solid z axis of the floor grid below the centre (the axis cross
        // covers only the upper half), and a dotted grid line at x = -3.
        QVERIFY(colourNear(img, pixelOf(0, -1.5f).x(), pixelOf(0, -1.5f).y(), rgbOf(s.grid_color), 1));
        bool dotted = false;
        for (int y = pixelOf(-3, 0.6f).y(); y < pixelOf(-3, 0.4f).y() + 4; ++y)
            dotted = dotted || colourNear(img, pixelOf(-3, 0).x(), y, rgbOf(s.grid_color), 1);
        QVERIFY(dotted);

        // The right edges of both squares.
        const QPoint outer = pixelOf(2.5f, 0.5f);
        QVERIFY(colourNear(img, outer.x(), outer.y(), rgbOf(s.select_obj_color)));
        const QPoint inner = pixelOf(1.5f, 0.5f);
        QVERIFY(colourNear(img, inner.x(), inner.y(), rgbOf(s.unselect_obj_color)));
        QVERIFY(!colourNear(img, inner.x(), inner.y(), rgbOf(s.select_obj_color)));

        // The axis cross: red x to 3 units, blue z up the image.
        QVERIFY(colourNear(img, pixelOf(2.0f, 0).x(), pixelOf(2.0f, 0).y(), qRgb(255, 0, 0), 2));
        QVERIFY(colourNear(img, pixelOf(0, 2.0f).x(), pixelOf(0, 2.0f).y(), qRgb(0, 0, 255), 2));
    }

    // A cage just below the grid plane along whole grid lines: in a Top
    // view the grid is a background and the edges stay whole; in
    // perspective the floor grid keeps its depth and passes over them. The
    // bottom and left edges are probed: the axis cross lies over the others.
    void gridIsABackgroundInOrthographicViewsOnly()
    {
        addSquare(*doc, 2.0f, -0.001f, 1);
        doc->settings.showVertices[0] = 0;
        const QRgb curve = rgbOf(doc->settings.select_obj_color);
        const QImage top = grab();
        auto onCurve = [&](QPoint p) { return colourNear(top, p.x(), p.y(), curve, 1); };
        int broken = 0;
        for (float t = -1.5f; t <= 1.5f; t += 0.01f)
            broken += !onCurve(pixelOf(t, -2.0f)) + !onCurve(pixelOf(-2.0f, t));
        QCOMPARE(broken, 0);

        // The same window in perspective, straight from above, with its
        // floor grid on: the dotted grid lines cross the edge (now well below
        // the grid) and hide it where they pass.
        doc->objects.clear();
        addSquare(*doc, 2.0f, -0.5f, 1);
        doc->viewSwitches.gridPlaneXZ[0] = 1;
        cam().projection = 0;
        cam().location = {0, 10, -0.001f};
        const QImage img = grab();
        const QRgb grid = rgbOf(doc->settings.grid_color);
        const int edgeRow = kHeight / 2 - int(2.0 / (10.5 * std::tan(20.0 * M_PI / 180.0)) * kHeight / 2);
        int crossings = 0;
        for (int y = edgeRow - 1; y <= edgeRow + 1; ++y)
            for (int x = 3; x < kWidth - 3; ++x)
                crossings += colourNear(img, x, y, grid, 0) && colourNear(img, x - 3, y, curve, 0) &&
                             colourNear(img, x + 3, y, curve, 0);
        QVERIFY2(crossings > 0, "the floor grid passes over what lies below it");
    }

    void pointsOnlyForTheCurrentObjectAndRedrawVerticesDrawsOverTheImage()
    {
        CSpatchObj* current = addSquare(*doc, 2.5f, 1.0f, 1);
        addSquare(*doc, 1.5f, 1.0f, 0);
        QImage img = grab();
        const QPoint corner = pixelOf(2.5f, 2.5f);
        const QPoint otherCorner = pixelOf(1.5f, 1.5f);
        QVERIFY(colourNear(img, corner.x(), corner.y(), rgbOf(doc->settings.unselect_vertex_color), 1));
        QVERIFY(!colourNear(img, otherCorner.x(), otherCorner.y(), rgbOf(doc->settings.unselect_vertex_color), 2));

        current->vertexAt(2)->selected = 1;
        const int fullBefore = view->fullRepaintCount();
        view->redrawVertices();
        img = grab();
        QCOMPARE(view->fullRepaintCount(), fullBefore);  // drawn over, not repainted
        QVERIFY(colourNear(img, corner.x(), corner.y(), rgbOf(doc->settings.select_vertex_color), 1));
    }

    void surfacesShowTheObjectColourFromBothSides()
    {
        CSpatchObj* patch = addPatch(*doc, 2.5f, 1.0f);
        QCOMPARE(int(patch->surfaces.size()), 1);
        doc->settings.showSurfaces[0] = 1;
        doc->settings.showCurves[0] = 0;
        const QRgb colour = rgbOf(patch->colour);
        const QPoint inside = pixelOf(0.5f, -1.5f);
        QImage img = grab();
        QCOMPARE(img.pixel(inside) & 0xFFFFFF, colour & 0xFFFFFF);
        QCOMPARE(img.pixel(pixelOf(-3.5f, 1.5f)) & 0xFFFFFF, rgbOf(doc->settings.bg_color) & 0xFFFFFF);
        const int cached = countColour(img, colour);
        QVERIFY(cached > 10000);  // 5 x 5 units at about 41 pixels per unit

        // Evaluated afresh on every repaint, the same patch.
        view->painter().setSurfaceCaching(false);
        img = grab();
        QCOMPARE(img.pixel(inside) & 0xFFFFFF, colour & 0xFFFFFF);
        QVERIFY(std::abs(countColour(img, colour) - cached) < cached / 100);

        // From below (still a Top view) the mirrored evaluation shows the back.
        cam().location = {0, -10, 0};
        view->painter().setSurfaceCaching(true);
        img = grab();
        QVERIFY(countColour(img, colour) > 10000);

        // A hidden corner hides the surface.
        cam().location = {0, 10, 0};
        patch->vertexAt(0)->hidden = 1;
        img = grab();
        QCOMPARE(countColour(img, colour), 0);
        patch->vertexAt(0)->hidden = 0;

        // Lit preview: shaded, not the flat colour, and not dark.
        doc->settings.previewLight[0] = 1;
        img = grab();
        const QRgb lit = img.pixel(inside);
        QVERIFY((lit & 0xFFFFFF) != (colour & 0xFFFFFF));
        QVERIFY(qRed(lit) > 100 && qRed(lit) > qGreen(lit));
    }

    void rubberBandInvertsAndRestoresTheImage()
    {
        addSquare(*doc, 2.5f, 1.0f, 1);
        const QImage before = grab();
        const PixelRect band{50, 40, 120, 90};
        view->drawDragRect(&band, nullptr);
        const QImage drawn = grab();
        const QRgb bg = before.pixel(80, 40);
        QCOMPARE(drawn.pixel(80, 40) & 0xFFFFFF, (~bg) & 0xFFFFFF);
        QCOMPARE(drawn.pixel(50, 60) & 0xFFFFFF, (~before.pixel(50, 60)) & 0xFFFFFF);
        QCOMPARE(drawn.pixel(80, 60), before.pixel(80, 60));  // inside untouched
        view->drawDragRect(nullptr, &band);
        QCOMPARE(grab(), before);
    }

    void leftDragRotatesTheCamera()
    {
        doc->settings.leftMode = MouseMode::Rotate1;
        cam().location = {0, 0, -10};
        cam().projection = 0;
        const Vector3 before = cam().location;
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseMove(view.get(), QPoint(136, 100));
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(136, 100));
        // A level eye orbiting the origin turns by half a degree per pixel.
        const Vector3 after = cam().location;
        const double cosAngle = (double(before.x) * after.x + double(before.z) * after.z) / 100.0;
        QVERIFY(std::fabs(std::acos(cosAngle) * 180.0 / M_PI - 18.0) < 1e-2);
        QVERIFY(std::fabs(after.length() - 10.0f) < 1e-3f);
        QVERIFY(std::fabs(after.y) < 1e-4f);
        QCOMPARE(view->mouseController().anyDrag(), false);
        QVERIFY(QWidget::mouseGrabber() == nullptr);
    }

    void rightDragUsesTheRightAssignmentAndRightClickAsksForTheMenu()
    {
        doc->settings.rightMode = MouseMode::Zoom;
        int menus = 0;
        connect(view.get(), &GlViewport::windowMenuRequested, this, [&](int index, const QPoint&) {
            QCOMPARE(index, 0);
            ++menus;
        });
        QTest::mousePress(view.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, 110));
        QTest::mouseMove(view.get(), QPoint(100, 100));
        QTest::mouseRelease(view.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
        QVERIFY(std::fabs(cam().distance() - 15.0f) < 1e-3f);
        QCOMPARE(menus, 0);
        QTest::mouseClick(view.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(menus, 1);
    }

    void wheelNotchMovesTheEyeAway()
    {
        const QPointF pos(200, 150);
        QWheelEvent away(pos, view->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &away);
        QVERIFY(std::fabs(cam().distance() - 13.5f) < 1e-3f);
        // Half notches add up to one.
        QWheelEvent half(pos, view->mapToGlobal(pos), QPoint(), QPoint(0, -60), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &half);
        QVERIFY(std::fabs(cam().distance() - 13.5f) < 1e-3f);
        QApplication::sendEvent(view.get(), &half);
        QVERIFY(std::fabs(cam().distance() - 10.0f) < 1e-3f);
    }
};

int main(int argc, char** argv)
{
    QSurfaceFormat::setDefaultFormat(GlViewport::surfaceFormat());
    QApplication app(argc, argv);
    GlViewportGuiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gl_viewport_gui_test.moc"
