// Mirror editing in the running program: Mirror X turned on from its
// toolbar button, a translate drag with real mouse events in window A that
// moves the counterpart too, the status bar's word, and one undo step that
// takes both back.
#include <QApplication>
#include <QStatusBar>
#include <QToolButton>

#include "app/commands/command_ids.h"
#include "app/frame/main_frame.h"
#include "support/cage_builder.h"
#include "support/gui/front_view_gui_test.h"

class MirrorEditGuiTest : public FrontViewGuiTest {
    Q_OBJECT

private slots:
    void init()
    {
        h = std::make_unique<AppHarness>();
        QVERIFY(h->exposed);
        CQuonDoc& doc = h->doc();
        CSpatchObj& o = cage::addObject(doc, "grid", 200, 40, 40);
        cage::buildGrid(o, 5, 3, -2, -1, 0, 1);  // vertex 5 r + c at (c - 2, r - 1)
        o.current = 1;
        object = &o;
        lookFromFront();
        doc.history.reset(doc);
        windowA()->repaintNow();
        QApplication::processEvents();
    }

    void cleanup() { h.reset(); }

    void aTranslateDragMovesTheCounterpartByTheReflection()
    {
        CQuonDoc& doc = h->doc();
        QAction* mirrorX = h->actions().action(CmdMirrorX);
        QVERIFY(mirrorX && mirrorX->isCheckable());
        QVERIFY(h->trigger(CmdMirrorX));
        h->actions().refresh();
        QVERIFY(doc.mirrorEditing.x);
        QVERIFY(mirrorX->isChecked());

        QVERIFY(h->trigger(CmdToolTranslate));
        const QPoint shift = pixelOf(2.5f, 0.5f) - pixelOf(2, 0);
        drag(screenOf(9), screenOf(9) + shift);  // (2, 0) to about (2.5, 0.5)
        const PatchVertex& dragged = *object->vertexAt(9);
        const PatchVertex& twin = *object->vertexAt(5);
        QVERIFY2(std::abs(dragged.x - 2.5f) < 0.03f && std::abs(dragged.y - 0.5f) < 0.03f,
                 qPrintable(QString("%1 %2").arg(dragged.x).arg(dragged.y)));
        QCOMPARE(twin.x, -dragged.x);
        QCOMPARE(twin.y, dragged.y);
        QCOMPARE(object->vertexAt(6)->x, -1.0f);  // the rest stays
        QCOMPARE(h->frame().statusBar()->currentMessage(),
                 QString("Mirror editing: every vertex has its counterpart."));

        // The drag is one step: one undo takes back both points.
        QVERIFY(h->trigger(CmdEditUndo));
        QCOMPARE(object->vertexAt(9)->x, 2.0f);
        QCOMPARE(object->vertexAt(5)->x, -2.0f);
        QCOMPARE(object->vertexAt(5)->y, 0.0f);
    }

    // Symmetrize from the menu is one step, named by its text.
    void symmetrizeIsOneStepOfTheHistory()
    {
        object->vertexAt(0)->y = 3;  // (-2, -1) out of place
        h->doc().history.reset(h->doc());
        QVERIFY(h->trigger(CmdSymmetrizePosX));
        QCOMPARE(object->vertexAt(0)->y, -1.0f);
        h->actions().refresh();
        QCOMPARE(h->actions().action(CmdEditUndo)->text().remove('&'),
                 QString::fromUtf8("Undo Symmetrize +X → −X"));
        QVERIFY(h->trigger(CmdEditUndo));
        bool found = false;
        for (const auto& v : object->vertices)
            found = found || (v->x == -2.0f && v->y == 3.0f);
        QVERIFY(found);
    }
};

QUON_GUI_TEST_MAIN(MirrorEditGuiTest)
#include "mirror_edit_gui_test.moc"
