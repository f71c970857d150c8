// The construction tools in the running program, with real mouse events
// in editing window A (an orthographic front view): Add Point pulls a new
// curve out of empty space, and a right press during a translate drag
// welds the free end of a curve onto its start, closing it.
#include <QApplication>

#include "app/commands/command_ids.h"
#include "support/cage_builder.h"
#include "support/gui/front_view_gui_test.h"

class ConstructionToolsGuiTest : public FrontViewGuiTest {
    Q_OBJECT

    bool isCurveColour(const QImage& img, QPoint p)
    {
        const uint32_t c = h->doc().settings.select_obj_color;
        return (img.pixel(p) & 0xFFFFFF) == (qRgb(colourRed(c), colourGreen(c), colourBlue(c)) & 0xFFFFFF);
    }

    // Whether a curve is drawn at x = -1 between y = -1 and y = 0.5.
    bool curveCrossesColumn(const QImage& img)
    {
        const QPoint low = pixelOf(-1, -1), high = pixelOf(-1, 0.5f);
        for (int y = high.y(); y <= low.y(); ++y)
            if (isCurveColour(img, {low.x(), y}))
                return true;
        return false;
    }

private slots:
    void init()
    {
        h = std::make_unique<AppHarness>();
        QVERIFY(h->exposed);
        CQuonDoc& doc = h->doc();
        object = &cage::addObject(doc, "curves");
        object->current = 1;
        lookFromFront();
        windowA()->repaintNow();
        QApplication::processEvents();
    }

    void cleanup() { h.reset(); }

    void addPointInEmptySpacePullsOutANewCurve()
    {
        QVERIFY(h->trigger(CmdToolAddPoint));
        QCOMPARE(h->doc().settings.leftMode, 305);
        const QPoint from(windowA()->width() / 3, windowA()->height() / 2);
        const QPoint to = from + QPoint(90, -40);
        QVERIFY(!isCurveColour(grab(), (from + to) / 2));
        pressAndMove(from, to);
        QTest::mouseRelease(windowA(), Qt::LeftButton, Qt::NoModifier, to);

        QCOMPARE(object->vertices.size(), size_t(2));
        QCOMPARE(object->curves.size(), size_t(1));
        QCOMPARE(object->curveAt(0)->knotCount(), 2);
        QVERIFY((screenOf(0) - from).manhattanLength() <= 1);
        QVERIFY((screenOf(1) - to).manhattanLength() <= 1);
        QCOMPARE(object->vertexAt(0)->z, 0.0f);
        QVERIFY(object->vertexAt(1)->selected && !object->vertexAt(0)->selected);
        QCOMPARE(h->doc().settings.leftMode, 302);
        QApplication::processEvents();  // the check marks follow on the next idle turn
        QVERIFY(h->actions().action(CmdToolTranslate)->isChecked());
        QVERIFY(isCurveColour(grab(), (from + to) / 2));
    }

    void rightPressDuringATranslateDragClosesTheCurve()
    {
        PatchVertex* a = object->addVertex(-2, 0, 0);
        PatchVertex* b = object->addVertex(0, 2, 0);
        PatchVertex* c = object->addVertex(2, 0, 0);
        PatchVertex* d = object->addVertex(0, -1, 0);
        cage::curve(*object, {a, b, c, d});
        object->updateTangents();
        windowA()->repaintNow();
        QVERIFY(!curveCrossesColumn(grab()));
        QVERIFY(h->trigger(CmdToolTranslate));

        const QPoint start = screenOf(0);
        pressAndMove(screenOf(3), start + QPoint(3, 2));
        QTest::mousePress(windowA(), Qt::RightButton, Qt::NoModifier, start + QPoint(3, 2));
        QVERIFY(!windowA()->mouseController().leftDrag);
        QTest::mouseRelease(windowA(), Qt::RightButton, Qt::NoModifier, start + QPoint(3, 2));
        QTest::mouseRelease(windowA(), Qt::LeftButton, Qt::NoModifier, start + QPoint(3, 2));

        QCOMPARE(object->vertices.size(), size_t(3));
        QCOMPARE(object->curves.size(), size_t(1));
        QCOMPARE(object->curveAt(0)->closed, 1);
        QCOMPARE(object->curveAt(0)->knotCount(), 3);
        QCOMPARE(object->vertexAt(2)->x, -2.0f);  // the dragged end sits on the start
        QCOMPARE(object->vertexAt(2)->y, 0.0f);
        // The piece from (2, 0) now runs on to (-2, 0): it crosses x = -1 below the axis.
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(curveCrossesColumn(grab()));
    }
};

QUON_GUI_TEST_MAIN(ConstructionToolsGuiTest)
#include "construction_tools_gui_test.moc"
