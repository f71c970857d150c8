// The editing tools in the running program: a rectangle selection and a
// translate drag with real mouse events in editing window A, and the
// Model menu's typed Translate through its dialog.
#include <QApplication>
#include <QTimer>

#include "app/commands/command_ids.h"
#include "support/cage_builder.h"
#include "support/gui/front_view_gui_test.h"
#include "tools/ui/transform_dialogs.h"
#include "view/ui/numeric_field.h"
#include "widgets/my_edit.h"

namespace {

// Starts the whole program for each test, with a flat 3 x 3 grid of vertices seen from the front
// in window A, then works it through menu commands, mouse drags and dialog fields. Results are
// read from the vertex coordinates and, for the drag, also from the pixels of the window. A menu
// command that opens a modal dialog does not return until the dialog closes, so the code that
// fills it in is queued on a timer before the command is triggered.
const uint32_t kObjectColour = packColour(200, 40, 40);

bool isObjectColour(const QImage& img, QPoint p)
{
    // Compares exactly, with alpha masked off. The colour repeats kObjectColour in Qt's pixel
    // layout, so the two must change together.
    return (img.pixel(p) & 0xFFFFFF) == (qRgb(200, 40, 40) & 0xFFFFFF);
}

}  // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each one. Q_OBJECT in a
// .cpp file is why the .moc file is included at the end.
class PatchToolsGuiTest : public FrontViewGuiTest {
    Q_OBJECT

private slots:
    void init()
    {
        h = std::make_unique<AppHarness>();
        QVERIFY(h->exposed);
        CQuonDoc& doc = h->doc();
        CSpatchObj& o = cage::addObject(doc, "grid", 200, 40, 40);
        // Vertex i sits at x = i % 3 - 1, y = i / 3 - 1; vertex 4 is the middle one at the origin.
        cage::buildGrid(o, 3, 3, -1, -1, 0, 1);  // x, y in -1..1, 2 x 2 quads
        o.current = 1;
        o.colour = kObjectColour;
        object = &o;
        lookFromFront();
        doc.settings.showSurfaces[0] = 1;
        // Paints at once, so that the pixel checks see the grid and not the window as it was
        // before.
        windowA()->repaintNow();
        QApplication::processEvents();
    }

    void cleanup() { h.reset(); }

    void rectangleThenTranslateMovesExactlyTheSelection()
    {
        CQuonDoc& doc = h->doc();
        // Option 0 adds the vertices in the rectangle to the selection.
        doc.settings.vertexSelectOption = 0;
        QVERIFY(h->trigger(CmdToolSelectVertex));
        // The right column: vertices 2, 5 and 8 (x = 1).
        const QPoint top = screenOf(8), bottom = screenOf(2);  // y runs up, pixels down
        // The 5 pixel margin keeps the vertices off the rectangle's edges, as the right and bottom
        // edges do not count as inside.
        drag(top - QPoint(5, 5), bottom + QPoint(5, 5));
        QString picked;
        for (const auto& v : object->vertices)
            picked += v->selected ? '1' : '0';
        QCOMPARE(picked, QString("001001001"));

        // x = 1.3 lies between the column's old place at 1 and its new one at 1.6, so this pixel
        // turns from background to surface.
        const QPoint outside = pixelOf(1.3f, 0.5f);  // right of the surface
        QVERIFY(!isObjectColour(grab(), outside));
        QVERIFY(isObjectColour(grab(), pixelOf(0.5f, 0.5f)));

        QVERIFY(h->trigger(CmdToolTranslate));
        // The difference of two projected points gives the pixel length of 0.6 units, wherever the
        // origin is on screen.
        const QPoint shift = pixelOf(1.6f, 0) - pixelOf(1, 0);
        drag(screenOf(4), screenOf(4) + shift);  // pressed anywhere: the whole selection moves
        for (int i = 0; i < 9; ++i) {
            const float expected = i % 3 == 2 ? 1.6f : float(i % 3 - 1);
            // The drag is in whole pixels, so x can miss 1.6 slightly. y is compared exactly below
            // because the drag is purely horizontal.
            QVERIFY2(std::abs(object->vertexAt(i)->x - expected) < 0.02f, qPrintable(QString::number(i)));
            QCOMPARE(object->vertexAt(i)->y, float(i / 3 - 1));
        }
        QVERIFY(isObjectColour(grab(), outside));
        QVERIFY(!windowA()->mouseController().dragSnapshot);
    }

    void typedTranslateThroughDialog150()
    {
        object->selectVertex(object->vertexAt(0), 1);
        object->selectVertex(object->vertexAt(4), 1);
        QString caption, cancel;
        // Fires inside the dialog's own event loop. Queued after the trigger, it would come too
        // late, as the trigger waits for the dialog.
        QTimer::singleShot(0, [&] {
            // Null if some other widget or none is modal; the caption then stays empty and the
            // check below fails.
            auto* dialog = qobject_cast<NumericTransformDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            caption = dialog->windowTitle();
            // Fields 0 and 2 are x and z. The y field keeps its start value 0.
            dialog->fields[0]->edit()->SetFloatValue(0.5f);
            dialog->fields[2]->edit()->SetFloatValue(-2.0f);
            dialog->accept();
        });
        QVERIFY(h->trigger(CmdModelTranslate));
        QCOMPARE(caption, QString("Translate"));
        QCOMPARE(object->vertexAt(0)->x, -0.5f);
        QCOMPARE(object->vertexAt(0)->z, -2.0f);
        QCOMPARE(object->vertexAt(4)->x, 0.5f);
        QCOMPARE(object->vertexAt(1)->x, 0.0f);

        // Cancel changes nothing; Scale opens with ones.
        QString start;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<NumericTransformDialog*>(QApplication::activeModalWidget())) {
                start = QString::number(double(dialog->values().y));
                dialog->reject();
            }
        });
        QVERIFY(h->trigger(CmdModelScale));
        QCOMPARE(start, QString("1"));
        QCOMPARE(object->vertexAt(4)->x, 0.5f);
    }

    // Typing a value and pressing Enter is OK, as in every dialog.
    void enterInAFieldTakesTheValueAndPressesOk()
    {
        object->selectVertex(object->vertexAt(4), 1);
        bool stillOpen = true;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<NumericTransformDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            CMyEdit* x = dialog->fields[0]->edit();
            x->setFocus();
            // Without this the typed text would join the field's start value instead of replacing
            // it.
            x->selectAll();
            QTest::keyClicks(x, "1.5");
            QTest::keyClick(x, Qt::Key_Return);
            // Read before the fallback below, which closes the dialog in case Enter did not;
            // otherwise the trigger would never return.
            stillOpen = dialog->isVisible();
            if (stillOpen)
                dialog->reject();
        });
        QVERIFY(h->trigger(CmdModelTranslate));
        QVERIFY2(!stillOpen, "Enter left the dialog open");
        QCOMPARE(object->vertexAt(4)->x, 1.5f);
        QCOMPARE(object->vertexAt(3)->x, -1.0f);
    }
};

QUON_GUI_TEST_MAIN(PatchToolsGuiTest)
#include "patch_tools_gui_test.moc"
