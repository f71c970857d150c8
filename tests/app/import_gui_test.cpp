// File > Import through the running program: the imported object appears
// in the four editing windows, read back from their framebuffers.
#include <QImage>

#include "app/commands/command_ids.h"
#include "app/support/app_harness.h"
#include "io/spatch/spatch_writer.h"
#include "scene/view_camera.h"
#include "support/cage_builder.h"
#include "support/test_paths.h"
#include "view/vertex_projection.h"

namespace {

QColor packed(uint32_t c)
{
    return QColor(colourRed(c), colourGreen(c), colourBlue(c));
}

// The pixel of model point p in editing window `index` (its camera's projection).
QPoint pixelOf(CQuonDoc& doc, int index, const Vector3& p)
{
    CSpatchObj probe;
    probe.addVertex(p.x, p.y, p.z);
    computeScreenPositions(probe, doc.viewCameras[index]);
    return QPoint(probe.vertices[0]->screenX, probe.vertices[0]->screenY);
}

// Whether `colour` is at `at` or one of its eight neighbours (lines may
// land a pixel either way).
bool colourNear(const QImage& image, QPoint at, const QColor& colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = at + QPoint(dx, dy);
            if (image.rect().contains(q) && image.pixelColor(q) == colour)
                return true;
        }
    return false;
}

int countColour(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace

class ImportGuiTest : public QObject {
    Q_OBJECT

private slots:
    void importedObjectShowsInTheWindows()
    {
        AppHarness h;
        QVERIFY(h.exposed);
        CQuonDoc& doc = h.doc();
        const QColor current = packed(doc.settings.select_obj_color);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(countColour(h.viewport(i)->grabFramebuffer(), current), 0);

        h.ui.openPath = QString::fromStdString(testDataPath("app/fixtures/two_layers.spt"));
        QVERIFY(h.trigger(CmdImportSpatch));
        QCOMPARE(doc.objects.size(), size_t(2));
        CSpatchObj& square = *doc.objects[0];
        QVERIFY(square.current);

        // Curves show in every window; the flat square is a line in C and D.
        for (int i = 0; i < 4; ++i) {
            const int n = countColour(h.viewport(i)->grabFramebuffer(), current);
            QVERIFY2(n > 20, qPrintable(QStringLiteral("window %1: %2 pixels").arg(i).arg(n)));
        }

        // Window A looks down on the square; with surfaces on, its colour fills it.
        doc.activeWindow = 0;
        QVERIFY(h.trigger(CmdShowSurface));
        const QImage a = h.viewport(0)->grabFramebuffer();
        QCOMPARE(a.size(), QSize(doc.viewCameras[0].viewWidth, doc.viewCameras[0].viewHeight));
        QCOMPARE(a.pixelColor(pixelOf(doc, 0, {0.5f, 0, 0.5f})), packed(square.colour));
        QCOMPARE(a.pixelColor(pixelOf(doc, 0, {-1.5f, 0, -1.3f})), packed(square.colour));
        QCOMPARE(packed(square.colour), QColor(234, 252, 190));
        // Outside it, between the grid lines, the background.
        QCOMPARE(a.pixelColor(pixelOf(doc, 0, {2.5f, 0, 2.5f})), packed(doc.settings.bg_color));
        // The dotted grid line x = 3 outside the square, in the grid colour.
        bool gridSeen = false;
        for (float z = 2.2f; z < 2.8f && !gridSeen; z += 0.05f)
            gridSeen = colourNear(a, pixelOf(doc, 0, {3.0f, 0, z}), packed(doc.settings.grid_color));
        QVERIFY(gridSeen);
        // The square's edge, a curve of the current object.
        QVERIFY(colourNear(a, pixelOf(doc, 0, {1.5f, 0, -2.0f}), current));
        // The other object's curve runs through its points, here (4, 1, 3).
        QVERIFY(colourNear(a, pixelOf(doc, 0, {4.0f, 1, 3.0f}), packed(doc.settings.unselect_obj_color)));

        // Window B does not show surfaces: no square colour there.
        QCOMPARE(countColour(h.viewport(1)->grabFramebuffer(), packed(square.colour)), 0);
    }

    // A cage where every point is joined to every other keeps the surface
    // search busy. One progress report runs through reading, tangents, the
    // search and the first drawing; cancelled in any of the first three, the
    // import brings nothing.
    void cancellingAnyStepImportsNothing_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("reading") << QStringLiteral("Reading");
        QTest::newRow("tangents") << QStringLiteral("tangents");
        QTest::newRow("surface search") << QStringLiteral("surfaces");
    }

    void cancellingAnyStepImportsNothing()
    {
        QFETCH(QString, step);
        AppHarness h;
        CSpatchObj dense;
        cage::joinEveryPoint(dense, 60);
        const std::string path = h.temp.path + "/dense.spt";
        std::string error;
        QVERIFY2(writeSpatchFile(path, {&dense}, error), error.c_str());

        h.ui.openPath = QString::fromStdString(path);
        h.ui.cancelProgressDuring = step;
        QVERIFY(h.trigger(CmdImportSpatch));
        QVERIFY(h.ui.progressUpdates > 0);
        QVERIFY(h.ui.progressLabels.back().contains(step));
        QVERIFY(h.ui.progressLabels.back().contains(QStringLiteral("dense.spt")));
        QVERIFY(h.doc().objects.empty());
        QCOMPARE(h.ui.waitCursorDepth, 0);
        QVERIFY(h.ui.messages.empty());
        QVERIFY(!h.doc().history.canUndo());

        // Left to run, the same import brings the object with all its
        // triangles, the bar passing through the three steps in turn.
        h.ui.cancelProgressDuring.clear();
        h.ui.progressLabels.clear();
        QVERIFY(h.trigger(CmdImportSpatch));
        QCOMPARE(h.doc().objects.size(), size_t(1));
        QCOMPARE(h.doc().objects[0]->surfaces.size(), size_t(60 * 59 * 58 / 6));
        // The first drawing of the new objects is the last step shown.
        QCOMPARE(h.ui.progressLabels.size(), size_t(4));
        for (int i = 0; i < 4; ++i)
            QVERIFY(h.ui.progressLabels[size_t(i)].contains(
                QStringList{QStringLiteral("Reading"), QStringLiteral("tangents"), QStringLiteral("surfaces"),
                            QStringLiteral("Drawing")}[i]));
        QCOMPARE(h.ui.waitCursorDepth, 0);
    }

    void cancelledImportChangesNothing()
    {
        AppHarness h;
        h.ui.acceptImportSetting = false;
        h.ui.openPath = QString::fromStdString(testDataPath("app/fixtures/two_layers.spt"));
        QVERIFY(h.trigger(CmdImportSpatch));
        QVERIFY(h.doc().objects.empty());
        QVERIFY(h.ui.openChoosers.empty());
    }
};

QUON_GUI_TEST_MAIN(ImportGuiTest)
#include "import_gui_test.moc"
