// Soft selection and snapping to points in the running program, with real
// mouse events in editing window A (an orthographic front view): a soft
// drag moves the neighbours and shows its radius as a circle that the
// wheel grows; a drag with Ctrl held lands exactly on another object's
// point and marks it with a square; the settings dialog stores its values.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QWheelEvent>

#include "app/commands/command_ids.h"
#include "support/cage_builder.h"
#include "support/gui/front_view_gui_test.h"
#include "tools/ui/soft_selection_dialog.h"
#include "view/ui/numeric_field.h"
#include "widgets/my_edit.h"

class MouseTransformAidsGuiTest : public FrontViewGuiTest {
    Q_OBJECT

    // The marks' colours as the window draws them.
    static bool isCircleColour(QRgb c)
    {
        return qRed(c) > 200 && qGreen(c) > 90 && qGreen(c) < 170 && qBlue(c) < 60;
    }
    static bool isSquareColour(QRgb c) { return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) > 180; }

    // Whether a pixel of the colour lies within `slack` pixels of `p`.
    static bool colourNear(const QImage& img, QPoint p, int slack, bool (*is)(QRgb))
    {
        for (int dy = -slack; dy <= slack; ++dy)
            for (int dx = -slack; dx <= slack; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (img.rect().contains(q) && is(img.pixel(q)))
                    return true;
            }
        return false;
    }

    // Pixels per world unit in window A's front view.
    float pixelsPerUnit() { return float(pixelOf(1, 0).x() - pixelOf(0, 0).x()); }

    void wheelNotch(QPoint at, int notches)
    {
        QWheelEvent e(QPointF(at), QPointF(windowA()->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches),
                      Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(windowA(), &e);
    }

private slots:
    void init()
    {
        h = std::make_unique<AppHarness>();
        QVERIFY(h->exposed);
        CQuonDoc& doc = h->doc();
        object = &cage::addObject(doc, "row");
        object->current = 1;
        for (float x : {-2.0f, -1.5f, -1.0f, -0.5f, 1.0f})
            object->addVertex(x, 0, 0);
        lookFromFront();
        windowA()->repaintNow();
        QApplication::processEvents();
    }

    void cleanup() { h.reset(); }

    void softDragMovesTheNeighboursAndTheWheelGrowsItsCircle()
    {
        QVERIFY(h->trigger(CmdSoftSelection));
        CQuonDoc& doc = h->doc();
        QCOMPARE(doc.softSelection.on, 1);
        doc.softSelection.falloff = SoftFalloff::Linear;
        QVERIFY(h->trigger(CmdToolTranslate));

        const size_t steps = doc.history.undoCount();
        const QPoint from = screenOf(0), to = from + QPoint(0, -80);
        pressAndMove(from, to);
        const float lift = object->vertexAt(0)->y;
        QVERIFY(lift > 0.5f);
        QVERIFY(qAbs(object->vertexAt(2)->y - 0.5f * lift) < 1e-4f);  // 1 of 2 away: half
        QCOMPARE(object->vertexAt(4)->y, 0.0f);

        // The circle around the press point, of the radius in pixels.
        const int r = qRound(2.0f * pixelsPerUnit());
        QImage img = grab();
        QVERIFY(colourNear(img, from + QPoint(r, 0), 2, isCircleColour));
        QVERIFY(colourNear(img, from + QPoint(0, r), 2, isCircleColour));
        QVERIFY(!colourNear(img, from + QPoint(r * 3 / 4, 0), 2, isCircleColour));

        // Four notches up: 2 * 1.1^4 = 2.9282, still short of vertex 4 (3 away).
        for (int i = 0; i < 4; ++i)
            wheelNotch(to, 1);
        QVERIFY(qAbs(doc.softSelection.radius - 2.9282f) < 1e-4f);
        QVERIFY(qAbs(object->vertexAt(2)->y - (1.0f - 1.0f / 2.9282f) * lift) < 1e-4f);
        QCOMPARE(object->vertexAt(4)->y, 0.0f);
        img = grab();
        const int grown = qRound(2.9282f * pixelsPerUnit());
        QVERIFY(colourNear(img, from + QPoint(grown, 0), 2, isCircleColour));
        QVERIFY(!colourNear(img, from + QPoint(r, 0), 1, isCircleColour));

        QTest::mouseRelease(windowA(), Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(!colourNear(grab(), from + QPoint(grown, 0), 2, isCircleColour));
        QCOMPARE(doc.history.undoCount(), steps + 1);
        QVERIFY(h->trigger(CmdEditUndo));
        QCOMPARE(object->vertexAt(2)->y, 0.0f);
    }

    // The settings dialog opens on the scene's values; OK keeps what it
    // shows, and Cancel keeps nothing.
    void theSettingsDialogShowsAndStoresTheValues()
    {
        CQuonDoc& doc = h->doc();
        QString caption, radius, falloff;
        bool along = true;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<SoftSelectionDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            caption = dialog->windowTitle();
            radius = dialog->radius->edit()->text();
            falloff = dialog->falloff->currentText();
            along = dialog->alongCurves->isChecked();
            dialog->radius->edit()->SetFloatValue(0.25f);
            dialog->falloff->setCurrentIndex(dialog->falloff->findText("Sharp"));
            dialog->alongCurves->setChecked(true);
            dialog->accept();
        });
        QVERIFY(h->trigger(CmdSoftSelectionSettings));
        QCOMPARE(caption, QString("Soft Selection"));
        QCOMPARE(radius, QString("2.000"));
        QCOMPARE(falloff, QString("Smooth"));
        QVERIFY(!along);
        QCOMPARE(doc.softSelection.radius, 0.25f);
        QVERIFY(doc.softSelection.falloff == SoftFalloff::Sharp);
        QCOMPARE(doc.softSelection.alongCurves, 1);
        QCOMPARE(doc.softSelection.on, 0);  // the dialog leaves the switch alone

        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<SoftSelectionDialog*>(QApplication::activeModalWidget())) {
                dialog->falloff->setCurrentIndex(0);
                dialog->reject();
            }
        });
        QVERIFY(h->trigger(CmdSoftSelectionSettings));
        QVERIFY(doc.softSelection.falloff == SoftFalloff::Sharp);
    }

    void aDragWithCtrlHeldLandsExactlyOnAnotherObjectsPoint()
    {
        CQuonDoc& doc = h->doc();
        CSpatchObj& other = cage::addObject(doc, "other");
        const Vector3 target(0.8765432f, 1.2345678f, 0.375f);
        other.addVertex(target.x, target.y, target.z);
        windowA()->repaintNow();
        QVERIFY(h->trigger(CmdToolTranslate));
        object->vertexAt(0)->selected = 1;
        object->vertexAt(1)->selected = 1;

        computeScreenPositions(other, doc.viewCameras[0], doc.nearDistance);
        const QPoint at(other.vertexAt(0)->screenX, other.vertexAt(0)->screenY);
        const QPoint from = screenOf(0), to = at + QPoint(4, -3);
        const size_t steps = doc.history.undoCount();
        QTest::mousePress(windowA(), Qt::LeftButton, Qt::ControlModifier, from);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseEvent(QTest::MouseMove, windowA(), Qt::NoButton, Qt::ControlModifier,
                              from + (to - from) * i / 4);
        QCOMPARE(object->vertexAt(0)->x, target.x);
        QCOMPARE(object->vertexAt(0)->y, target.y);
        QCOMPARE(object->vertexAt(0)->z, target.z);
        QVERIFY(qAbs(object->vertexAt(1)->x - (target.x + 0.5f)) < 1e-6f);
        QVERIFY(qAbs(object->vertexAt(1)->z - target.z) < 1e-6f);
        const QImage img = grab();
        QVERIFY(colourNear(img, at + QPoint(5, 0), 1, isSquareColour));
        QVERIFY(colourNear(img, at + QPoint(0, -5), 1, isSquareColour));

        // Ctrl let go: the mouse decides again, and the square goes.
        QTest::mouseEvent(QTest::MouseMove, windowA(), Qt::NoButton, Qt::NoModifier, to);
        QCOMPARE(object->vertexAt(0)->z, 0.0f);
        QVERIFY(!colourNear(grab(), at + QPoint(5, 0), 1, isSquareColour));
        QTest::mouseEvent(QTest::MouseMove, windowA(), Qt::NoButton, Qt::ControlModifier, to);
        QTest::mouseRelease(windowA(), Qt::LeftButton, Qt::ControlModifier, to);
        QCOMPARE(object->vertexAt(0)->x, target.x);
        QCOMPARE(other.vertexAt(0)->x, target.x);
        QCOMPARE(doc.history.undoCount(), steps + 1);
    }
};

QUON_GUI_TEST_MAIN(MouseTransformAidsGuiTest)
#include "mouse_transform_aids_gui_test.moc"
