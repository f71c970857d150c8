// Enabled and checked states of the running program's commands, as the
// update rules give them to the menus and buttons.
#include <QAction>
#include <QApplication>
#include <QTimer>

#include "app/commands/command_ids.h"
#include "app/frame/mouse_status_dialog.h"
#include "app/support/app_harness.h"
#include "app/widget_window.h"
#include "support/cage_builder.h"
#include "support/test_paths.h"

namespace {

// One row of a state table. With checked at -1 the command must not be checkable at all, which is
// a stricter demand than being unchecked.
struct Expect {
    int id;
    bool enabled;
    int checked;  // -1: no check mark, 0 unchecked, 1 checked
};

// Compares each row twice, with the state the rules compute and with the QAction that menus and
// buttons show, so a rule that is right but not carried over to its action fails too. By default a
// failing QVERIFY2 returns from this helper and not from the test slot, which then goes on.
void verifyStates(AppHarness& h, const std::vector<Expect>& table, const char* when)
{
    // The actions keep what the last refresh gave them, so without this call they would be
    // compared in their state from before the test's latest change.
    h.actions().refresh();
    for (const Expect& e : table) {
        const CommandState s = h.state(e.id);
        // All tables fail inside this function, so the message has to tell which table and which
        // command it was.
        const QString where = QStringLiteral("%1: command %2").arg(QString::fromUtf8(when)).arg(e.id);
        QVERIFY2(s.enabled == e.enabled, qPrintable(where + " enabled"));
        QVERIFY2(h.actions().action(e.id)->isEnabled() == e.enabled, qPrintable(where + " action enabled"));
        if (e.checked < 0) {
            QVERIFY2(!s.checkable, qPrintable(where + " has a check mark"));
        } else {
            QVERIFY2(s.checkable && s.checked == (e.checked == 1), qPrintable(where + " checked"));
            QVERIFY2(h.actions().action(e.id)->isChecked() == (e.checked == 1),
                     qPrintable(where + " action checked"));
        }
    }
}

}  // namespace

// Qt Test runs the private slots one by one. Each slot creates its own AppHarness, so no
// selection, setting or open document passes from one test to the next.
class CommandsGuiTest : public QObject {
    Q_OBJECT

private slots:
    void emptySceneStates()
    {
        AppHarness h;
        h.doc().activeWindow = 0;  // window A: orthographic Top view
        // The full table for a scene without objects: exports, editing and insertion are off for
        // want of something to work on, while file, setting and window commands stay on. Later
        // tests check just the rows that their own change touches.
        verifyStates(h,
                     {
                         {CmdFileNew, true, -1},
                         {CmdFileOpen, true, -1},
                         {CmdFileSave, true, -1},
                         {CmdFileSaveAs, true, -1},
                         {CmdEditUndo, false, -1},
                         {CmdImportSpatch, true, -1},
                         {CmdExportPov, false, -1},
                         {CmdExportMegaPov, false, -1},
                         {CmdExportRib, false, -1},
                         {CmdExportLightflow, false, -1},
                         {CmdExportObj, false, -1},
                         {CmdExportMqo, false, -1},
                         {CmdExportPyg, false, -1},
                         {CmdExportSpatch, false, -1},
                         {CmdEditCut, false, -1},
                         {CmdEditCopy, false, -1},
                         {CmdEditPaste, false, -1},
                         {CmdInsertBox, false, -1},
                         {CmdInsertStar, false, -1},
                         {CmdBlendAllObjects, false, -1},
                         {CmdShowOnlySelected, false, -1},
                         {CmdHelp, true, -1},
                         {CmdAbout, true, -1},
                         {CmdDocument, true, -1},
                         {CmdSaveClipboard, true, -1},
                         {CmdFullScreen, true, -1},
                         {CmdCameraSetting, true, -1},
                         {CmdGridSetting, true, -1},
                         {CmdSetCurveSmoothness, true, -1},
                         {CmdSetSurfaceSmoothness, true, -1},
                         {CmdMemo1Save, true, -1},
                         {CmdMemo4Load, true, -1},
                         // The five dead buttons and the items nobody handles yet.
                         {CmdToolUnused, false, -1},
                         {CmdRenderUnused1, false, -1},
                         {CmdRenderUnused2, false, -1},
                         {CmdRenderLightflow, false, -1},
                         {CmdRenderUnused3, false, -1},
                         {CmdRenderSet, false, -1},
                         {CmdFitObject, false, -1},
                         {CmdFitAll, false, -1},
                         {CmdFitSelection, false, -1},
                         {CmdRenderBmrt, false, -1},
                         // Camera of window A.
                         {CmdOrthographic, true, 1},
                         {CmdPerspective, true, 0},
                         {CmdViewTop, true, 1},
                         {CmdViewFront, true, 0},
                         {CmdViewRight, true, 0},
                         {CmdWindowSizeMax, false, 0},
                         {CmdKeyTop, true, -1},
                         {CmdKeyPerspective, true, -1},
                         // Drawing switches of window A.
                         {CmdShowVertex, true, 1},
                         {CmdShowCurve, true, 1},
                         {CmdShowSurface, true, 0},
                         {CmdShowAxis, true, 1},
                         {CmdShowGrid, true, 1},
                         {CmdGridXZ, true, 0},
                         {CmdPreviewLight, true, 0},
                         // Mouse: left Translate; renderer POV-Ray.
                         {CmdModeRotate1, true, 0},
                         {CmdModeZoom, true, 0},
                         {CmdRenderSelectPart, true, 0},
                         {CmdRenderSelectWindow, true, 0},
                         {CmdRendererPov, true, 1},
                         {CmdRendererMegaPov, true, 0},
                         {CmdKeySelect, true, -1},
                         {CmdKeySelectCurve, true, -1},
                         // Window and layout.
                         {CmdToolWindow, true, 1},
                         {CmdDialogWindow, true, 1},
                         {CmdStatusWindow, true, 1},
                         {CmdStatusBar, true, 1},
                         {CmdMenuBar, true, 1},
                         {CmdLayoutLeft, true, 0},
                         {CmdLayoutRight, true, 1},
                     },
                     "empty scene, window A");

        // Window B: perspective, the render frame, grid in the XZ plane.
        h.doc().activeWindow = 1;
        // Only the rows in which B differs from A: the projection marks are swapped, the XZ grid
        // is on, and CmdWindowSizeMax, disabled in A, can be used here.
        verifyStates(h,
                     {{CmdOrthographic, true, 0},
                      {CmdPerspective, true, 1},
                      {CmdViewTop, true, 0},
                      {CmdWindowSizeMax, true, 0},
                      {CmdGridXZ, true, 1}},
                     "window B");
        // Triggered while B is active, so the check mark in the next table is B's own.
        QVERIFY(h.trigger(CmdWindowSizeMax));
        verifyStates(h, {{CmdWindowSizeMax, true, 1}}, "window B filling its pane");
    }

    // With a selection on a shown, editable current object the construction
    // commands are enabled, the inert ones never; a locked object disables them.
    void constructionCommandStates()
    {
        AppHarness h;
        CSpatchObj& o = cage::addObject(h.doc(), "o", 1, 2, 3);
        cage::buildSquare(o, 0, 0, 0, 1);
        // A new object is not the current one, and the construction commands need a current object
        // as well as a selection.
        o.current = 1;
        o.selectVertex(o.vertices[0].get(), 1);
        // The same list is checked before and after the object is locked. Nothing but editable
        // changes in between, so the lock alone must account for the difference.
        const int construction[] = {CmdFlipX, CmdToggleInvisibility, CmdExtrude, CmdLathe, CmdClone, CmdPeak,
                                    CmdRound, CmdDeleteSelectVertex};
        for (int id : construction)
            QVERIFY2(h.state(id).enabled, qPrintable(QString::number(id)));
        // These stay disabled although a point is selected on an editable current object, the very
        // state that enables the list above.
        for (int id : {CmdSelectSpline, CmdSelectCurve, CmdDeleteSelectCurve, CmdToolUnused})
            QVERIFY2(!h.state(id).enabled, qPrintable(QString::number(id)));
        o.editable = 0;
        for (int id : construction)
            QVERIFY2(!h.state(id).enabled, qPrintable(QString::number(id)));
    }

    // The Patch set's tool buttons choose the left mode, show it in the
    // mouse status bar and carry the check mark; the axis switches toggle.
    void toolButtonsSetTheLeftMode()
    {
        AppHarness h;
        // Pairs each button with the value it must leave in settings.leftMode; CmdToolScale, for
        // example, has to set 303.
        const struct {
            int id;
            int mode;
        } tools[] = {{CmdToolSelectVertex, 300},
                     {CmdToolSelectRope, 301},
                     {CmdToolTranslate, 302},
                     {CmdToolScale, 303},
                     {CmdToolRotate, 304}};
        for (const auto& tool : tools) {
            QVERIFY(h.trigger(tool.id));
            QCOMPARE(h.doc().settings.leftMode, tool.mode);
            // All five buttons are looked at after each choice, so the old button must lose its
            // mark as well as the new one gain it.
            for (const auto& other : tools)
                QCOMPARE(h.state(other.id).checked, other.id == tool.id);
        }
        // The loop ended with CmdToolRotate, which is why the status text must speak of Rotate.
        // The pointer is checked before use, as the lookup can come back empty.
        auto* status = findWidgetAs<MouseStatusDialog>(h.doc(), kRoleMouseStatusDialog);
        QVERIFY(status);
        QCOMPARE(status->leftText(), QString(" L : (Patch) Rotate"));
        // The key commands change the same mode as the buttons: the status text follows them, and
        // after CmdKeyTranslate the mark is on CmdToolTranslate.
        QVERIFY(h.trigger(CmdKeySelect));
        QCOMPARE(status->leftText(), QString(" L : (Patch) Select"));
        QVERIFY(h.trigger(CmdKeyTranslate));
        QVERIFY(h.state(CmdToolTranslate).checked);

        // The Y switch starts on, the button turns it off and the key command turns it on again,
        // so both work on one flag. For Z a single key command is enough to reach 0.
        QVERIFY(h.state(CmdAxisLockY).checked);
        QVERIFY(h.trigger(CmdAxisLockY));
        QCOMPARE(h.doc().axisLockY, 0);
        QVERIFY(!h.state(CmdAxisLockY).checked);
        QVERIFY(h.trigger(CmdKeyAxisY));
        QCOMPARE(h.doc().axisLockY, 1);
        QVERIFY(h.trigger(CmdKeyAxisZ));
        QCOMPARE(h.doc().axisLockZ, 0);
    }

    // The Select menu follows the current object and its selection.
    void selectMenuStates()
    {
        AppHarness h;
        CQuonDoc& doc = h.doc();
        // Without an object even CmdShowAll is off; the next table shows that an object which is
        // not current is enough to enable it.
        verifyStates(h,
                     {{CmdSelectAll, false, -1},
                      {CmdSelectNone, false, -1},
                      {CmdSelectInverse, false, -1},
                      {CmdSelectInvisible, false, -1},
                      {CmdSelectConnected, false, -1},
                      {CmdSelectSpline, false, -1},
                      {CmdSelectCurve, false, -1},
                      {CmdHideSelection, false, -1},
                      {CmdShowAll, false, -1}},
                     "no object");

        CSpatchObj& a = cage::addObject(doc, "a", 1, 2, 3);
        cage::buildSquare(a, 0, 0, 0, 1);
        verifyStates(h, {{CmdSelectAll, false, -1}, {CmdSelectInverse, false, -1}, {CmdShowAll, true, -1}},
                     "an object, not current");

        // Making the object current enables CmdSelectAll and CmdSelectInverse, which need no
        // selection, while CmdSelectNone still has nothing to clear.
        a.current = 1;
        verifyStates(h,
                     {{CmdSelectAll, true, -1},
                      {CmdSelectNone, false, -1},
                      {CmdSelectInverse, true, -1},
                      {CmdSelectInvisible, false, -1},
                      {CmdSelectConnected, false, -1},
                      {CmdSelectSpline, false, -1},
                      {CmdSelectCurve, false, -1},
                      {CmdHideSelection, false, -1},
                      {CmdShowAll, true, -1}},
                     "current object, nothing selected");

        a.selectVertex(a.vertices[0].get(), 1);
        // This sets visible, a different field from hidden, which CmdHideSelection changes further
        // down.
        a.vertices[2]->visible = 0;
        verifyStates(h,
                     {{CmdSelectAll, true, -1},
                      {CmdSelectNone, true, -1},
                      {CmdSelectInverse, true, -1},
                      {CmdSelectInvisible, true, -1},
                      {CmdSelectConnected, true, -1},
                      {CmdSelectSpline, false, -1},
                      {CmdSelectCurve, false, -1},
                      {CmdHideSelection, true, -1},
                      {CmdShowAll, true, -1}},
                     "a selected point");

        // Hiding also takes the point out of the selection: in the next table CmdSelectNone and
        // CmdHideSelection have nothing left to act on.
        QVERIFY(h.trigger(CmdHideSelection));
        QCOMPARE(a.vertices[0]->hidden, 1);
        verifyStates(h, {{CmdSelectNone, false, -1}, {CmdHideSelection, false, -1}}, "selection hidden");
        QVERIFY(h.trigger(CmdShowAll));
        QCOMPARE(a.vertices[0]->hidden, 0);
        // None of the commands on the way may have put up a message.
        QVERIFY(h.ui.messages.empty());
    }

    // Select > All, Edit > Copy and Edit > Paste double the cage; the pasted
    // points are the new selection.
    void selectAllCopyPaste()
    {
        AppHarness h;
        CSpatchObj& a = cage::addObject(h.doc(), "a", 1, 2, 3);
        cage::buildSquare(a, 0, 0, 0, 1);
        a.current = 1;
        QVERIFY(h.trigger(CmdSelectAll));
        // The square has four points and four curves, so one paste must bring both counts to
        // eight.
        QCOMPARE(a.countSelected(), 4);
        QVERIFY(h.trigger(CmdEditCopy));
        QVERIFY(h.trigger(CmdEditPaste));
        QCOMPARE(a.vertices.size(), size_t(8));
        QCOMPARE(a.curves.size(), size_t(8));
        // The pasted points follow the originals in the same order, so point 6 is the copy of
        // point 2 and i % 4 finds the source. They must lie exactly on their originals, and they
        // alone are selected.
        for (size_t i = 0; i < a.vertices.size(); ++i) {
            QCOMPARE(a.vertices[i]->selected, i >= 4 ? 1 : 0);
            QCOMPARE(a.vertices[i]->x, a.vertices[i % 4]->x);
            QCOMPARE(a.vertices[i]->y, a.vertices[i % 4]->y);
        }
        QVERIFY(h.trigger(CmdSelectNone));
        QCOMPARE(a.countSelected(), 0);
        QVERIFY(h.ui.messages.empty());
    }

    void statesFollowTheScene()
    {
        AppHarness h;
        CQuonDoc& doc = h.doc();
        // The export rules fall into two groups: CmdExportPov, CmdExportMqo and CmdExportSpatch
        // are content with an object in the scene, while CmdExportObj and CmdExportPyg also want
        // it to be current.
        CSpatchObj& a = cage::addObject(doc, "a", 1, 2, 3);
        cage::buildSquare(a, 0, 0, 0, 1);
        // Objects, but none current.
        verifyStates(h,
                     {{CmdExportPov, true, -1},
                      {CmdExportMqo, true, -1},
                      {CmdExportSpatch, true, -1},
                      {CmdExportObj, false, -1},
                      {CmdExportPyg, false, -1},
                      {CmdRenderBmrt, true, -1},
                      {CmdInsertBox, false, -1},
                      {CmdEditCopy, false, -1}},
                     "one object, not current");

        a.current = 1;
        verifyStates(h,
                     {{CmdExportObj, true, -1},
                      {CmdExportPyg, true, -1},
                      {CmdInsertSphere, true, -1},
                      {CmdInsertStar, false, -1},
                      {CmdEditCopy, false, -1},
                      {CmdEditPaste, false, -1},
                      {CmdBlendAllObjects, false, -1},
                      {CmdFitSelection, false, -1}},
                     "current object, nothing selected");

        // One selected point is enough for copy, cut and fit. Paste is not in this table, because
        // it depends on the clipboard, which the copy below fills.
        a.selectVertex(a.vertices[0].get(), 1);
        verifyStates(h, {{CmdEditCopy, true, -1}, {CmdEditCut, true, -1}, {CmdFitSelection, true, -1}},
                     "a selected point");
        QVERIFY(h.trigger(CmdEditCopy));
        verifyStates(h, {{CmdEditPaste, true, -1}}, "a filled clipboard");

        // Locking acts in two ways: CmdInsertBox is disabled by its rule, but CmdEditPaste stays
        // enabled and refuses with a message when it runs.
        a.editable = 0;
        verifyStates(h, {{CmdInsertBox, false, -1}, {CmdEditPaste, true, -1}}, "a locked object");
        // True although nothing could be pasted, since the result says that the command was run,
        // not that it succeeded.
        QVERIFY(h.trigger(CmdEditPaste));
        QCOMPARE(h.ui.lastText(), QStringLiteral("Disable Edit Select Object"));
        QCOMPARE(h.ui.lastCaption(), QStringLiteral("error"));
        // Unlocked again, so that the blending below starts from an editable object.
        a.editable = 1;

        cage::addObject(doc, "b", 4, 5, 6);
        verifyStates(
            h, {{CmdBlendAllObjects, true, -1}, {CmdShowAllObjects, true, -1}, {CmdExportAllObjects, true, -1}},
            "two objects");
        // Object b, at index 1, is not current and must be put out of sight, while it still counts
        // as part of the scene.
        QVERIFY(h.trigger(CmdShowOnlySelected));
        QCOMPARE(doc.objects[1]->shown, 0);
        QVERIFY(h.trigger(CmdBlendAllObjects));
        // Blending brings two objects down to one, and with a single object the command is
        // disabled again.
        QCOMPARE(doc.objects.size(), size_t(1));
        verifyStates(h, {{CmdBlendAllObjects, false, -1}}, "blended");
    }

    // The window menus' dialogs open over the frame; cancelling changes nothing.
    void windowMenuDialogsOpen()
    {
        AppHarness h;
        const struct {
            int id;
            const char* title;
        } dialogs[] = {
            {CmdCameraSetting, "Setting"},
            {CmdGridSetting, "Grid Setting"},
            {CmdSetCurveSmoothness, "Subdivision"},
        };
        for (const auto& d : dialogs) {
            QString title;
            // The dialog is modal and keeps trigger() from returning, so the closing step is
            // queued beforehand and runs inside the dialog's own event loop. If no modal window is
            // up by then, title stays empty and the comparison fails.
            QTimer::singleShot(0, [&title] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    title = modal->windowTitle();
                    modal->close();
                }
            });
            // A copy and not a reference, so that the later comparison sees any change the dialog
            // made to the camera.
            const ViewCamera before = h.doc().viewCameras[0];
            QVERIFY(h.trigger(d.id));
            QCOMPARE(title, QString::fromUtf8(d.title));
            QCOMPARE(h.doc().viewCameras[0].location.y, before.location.y);
        }
    }

    void checkMarksFollowTheirCommands()
    {
        AppHarness h;
        h.doc().activeWindow = 3;
        QVERIFY(h.trigger(CmdShowSurface));
        // The switch is kept per window: index 3 turns on and index 0 stays off. The same command
        // therefore reports different marks as activeWindow changes.
        QCOMPARE(h.doc().settings.showSurfaces[3], 1);
        QCOMPARE(h.doc().settings.showSurfaces[0], 0);
        verifyStates(h, {{CmdShowSurface, true, 1}}, "surfaces on in D");
        h.doc().activeWindow = 0;
        verifyStates(h, {{CmdShowSurface, true, 0}}, "surfaces still off in A");

        QVERIFY(h.trigger(CmdRendererMegaPov));
        // The renderer is one setting for the whole document, and the next table shows that
        // choosing one removes the mark from the other.
        QCOMPARE(h.doc().settings.defaultRenderer, 0);
        verifyStates(h, {{CmdRendererPov, true, 0}, {CmdRendererMegaPov, true, 1}}, "MegaPOV chosen");

        // "Top" again on a Top view changes nothing; Perspective unchecks it.
        const Vector3 before = h.doc().viewCameras[0].location;
        QVERIFY(h.trigger(CmdViewTop));
        QCOMPARE(h.doc().viewCameras[0].location.y, before.y);
        QVERIFY(h.trigger(CmdPerspective));
        verifyStates(h, {{CmdPerspective, true, 1}, {CmdOrthographic, true, 0}}, "perspective A");
        // The camera is in perspective at this point, so choosing Front must bring back the
        // orthographic projection as well as turn the view.
        QVERIFY(h.trigger(CmdViewFront));
        verifyStates(h, {{CmdViewFront, true, 1}, {CmdViewTop, true, 0}, {CmdOrthographic, true, 1}}, "front A");
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included below; without it the
// class's meta-object code would be missing at link time.
QUON_GUI_TEST_MAIN(CommandsGuiTest)
#include "commands_gui_test.moc"
