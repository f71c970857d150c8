// The running program's main frame: its windows, bars, menus, toolbar
// sets, full screen, the mouse-mode commands and the frame's dialogs.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "app/commands/command_ids.h"
#include "app/frame/mouse_status_dialog.h"
#include "app/frame/tab_strip.h"
#include "app/frame/toolbar_sets.h"
#include "app/panes/pane_grid.h"
#include "app/qt_ui_services.h"
#include "app/support/app_harness.h"
#include "app/widget_window.h"
#include "render/render_launcher.h"
#include "settings/mouse_mode.h"
#include "support/test_paths.h"

namespace {

// Reads the bar back as a list that compares directly with a set's buttons: a separator becomes 0,
// and an action gives the command id that its object name holds as text.
std::vector<int> toolbarIds(QToolBar* bar)
{
    std::vector<int> ids;
    for (QAction* a : bar->actions())
        ids.push_back(a->isSeparator() ? 0 : a->objectName().toInt());
    return ids;
}

// Runs `check` on the next modal dialog, then closes it.
void onNextModal(std::function<void(QWidget*)> check)
{
    // Has to be called before the command that opens the dialog. That command blocks in the
    // dialog's own event loop, and it is this loop that runs the zero timer. `check` is captured
    // by value because onNextModal has returned by then.
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        // QVERIFY returns only from the lambda here: the failure is recorded, but the code that
        // triggered the dialog carries on.
        QVERIFY(modal);
        check(modal);
        // Ends the dialog's event loop, so that the blocked command returns to the test.
        modal->close();
    });
}

}  // namespace

class FrameGuiTest : public QObject {
    Q_OBJECT

private slots:
    // Starting prints nothing on the console: every part of the frame has
    // a size its layout can take.
    void startsWithoutWarnings()
    {
        // Installed before the harness is built, since the warnings of interest are printed during
        // start-up. The pattern matches any text.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        AppHarness h;
        QVERIFY(h.initialised && h.exposed);
        // Handles the events still waiting after the start, so that warnings from late layout or
        // paint work count too.
        QApplication::processEvents();
    }

    void startsWithFourEditingWindows()
    {
        AppHarness h;
        QVERIFY(h.initialised && h.exposed);
        for (int i = 0; i < 4; ++i) {
            GlViewport* w = h.viewport(i);
            QVERIFY2(w, "editing windows are OpenGL windows");
            QVERIFY(w->isVisible());
            QCOMPARE(w->windowIndex(), i);
            // Reaches the same widget by a second path: from the role through the document's
            // window list, and then compares it with the one found by index.
            QCOMPARE(widgetOf(h.doc().findWindow(viewportRole(i))), w);
            // More than 50 pixels each way rules out a pane that the layout has squeezed to almost
            // nothing.
            QVERIFY(w->width() > 50 && w->height() > 50);
        }
        // The roles of the frame's parts.
        QCOMPARE(findWidget(h.doc(), kRoleEditingView), h.frame().view());
        QCOMPARE(findWidget(h.doc(), kRolePaneGrid), h.frame().view()->paneGrid());
        QCOMPARE(findWidget(h.doc(), kRoleToolbar), h.frame().toolbar());
        QCOMPARE(findWidget(h.doc(), kRoleStatusBar), h.frame().statusBar());
        QCOMPARE(findWidget(h.doc(), kRoleMouseStatusDialog), h.frame().mouseStatus());
        // The roles of the four panes follow one another, so an offset from A's role picks a pane:
        // + 3 is the fourth body, + 2 the third header.
        const int roles[] = {
            kRolePaneA,           kRolePaneBodyA + 3,  kRolePaneHeaderA + 2,    kRoleTreeDialogBar,
            kRoleToolSelectorBar, kRoleMouseStatusBar, kRoleToolbarSetSelector, kRoleTabDialog,
            kRoleObjectPanel,     kRoleEtcPanel};
        for (int role : roles)
            QVERIFY2(findWidget(h.doc(), role), qPrintable(QString::number(role)));

        // Start state: Main set, menu bar, every bar shown, tree bar on the right.
        QCOMPARE(h.frame().toolbarSet(), 128);
        // Compares order and separators as well as the ids, since both sides are plain lists.
        QCOMPARE(toolbarIds(h.frame().toolbar()), toolbarSets()[0].buttons);
        QCOMPARE(h.frame().toolSetTabs()->selectedIndex(), 0);
        QVERIFY(h.frame().menuBar()->isVisible());
        QCOMPARE(h.frame().dockWidgetArea(h.frame().treeDialogBar()), Qt::RightDockWidgetArea);
        QCOMPARE(h.frame().statusBar()->currentMessage(), QStringLiteral("Ready"));
        // windowTitle() returns the text with the [*] placeholder still in it; Qt shows a mark in
        // its place only while the window is modified, which the next line rules out.
        QCOMPARE(h.frame().windowTitle(), QStringLiteral("Untitled[*] - quonPatch"));
        QVERIFY(!h.frame().isWindowModified());
        // The settings file is written in the start-up folder at once.
        QVERIFY(QFile::exists(h.startPath("quon.ini")));
    }

    void toolSetTabsLoadTheirSets()
    {
        AppHarness h;
        CTabStrip* tabs = h.frame().toolSetTabs();
        // Hidden first, so that the first tab click also has to bring the toolbar back.
        h.frame().toolbar()->hide();
        const auto& sets = toolbarSets();
        // Begins away from tab 0, which is selected at the start, so each click changes the
        // selection. It ends at 0, the index that the last check of this test expects to keep.
        for (int i : {2, 1, 3, 0}) {
            const TabStripTab& tab = tabs->tabs()[size_t(i)];
            // The middle of the tab, taken from its own position and width, so the click does not
            // depend on how wide the labels come out.
            const QPoint at(tab.x + tab.width / 2, tabs->height() / 2);
            QTest::mousePress(tabs, Qt::LeftButton, {}, at);
            QTest::mouseRelease(tabs, Qt::LeftButton, {}, at);
            QCOMPARE(tabs->selectedIndex(), i);
            QCOMPARE(h.frame().toolbarSet(), sets[size_t(i)].id);
            QCOMPARE(toolbarIds(h.frame().toolbar()), sets[size_t(i)].buttons);
            QVERIFY(h.frame().toolbar()->isVisible());
        }
        // A press on one tab released over another selects nothing.
        const TabStripTab& camera = tabs->tabs()[1];
        const TabStripTab& patch = tabs->tabs()[2];
        // Both points lie 5 pixels inside the left edge of their tab. The selection stays at 0,
        // where the loop left it.
        QTest::mousePress(tabs, Qt::LeftButton, {}, QPoint(camera.x + 5, 5));
        QTest::mouseRelease(tabs, Qt::LeftButton, {}, QPoint(patch.x + 5, 5));
        QCOMPARE(tabs->selectedIndex(), 0);
    }

    void windowMenuTogglesBarsWithTheirChecks()
    {
        AppHarness h;
        // Pairs a command with the test of what it shows or hides; the lambdas look at the widgets
        // themselves and not at the check marks.
        struct Toggle {
            int id;
            std::function<bool()> shown;
        };
        CMainFrame& f = h.frame();
        // The tool window counts as shown only when its own flag and the toolbar agree.
        const Toggle toggles[] = {
            {CmdToolWindow, [&] { return f.toolWindowVisible() && f.toolbar()->isVisible(); }},
            {CmdDialogWindow, [&] { return f.treeDialogBar()->isVisible(); }},
            {CmdStatusWindow, [&] { return f.mouseStatus()->isVisible(); }},
            {CmdStatusBar, [&] { return f.statusBar()->isVisible(); }},
            {CmdMenuBar, [&] { return f.menuBar()->isVisible(); }},
        };
        // Each toggle goes from shown to hidden and back, so the next one starts with all bars
        // visible again.
        for (const Toggle& t : toggles) {
            QVERIFY2(t.shown(), qPrintable(QString::number(t.id)));
            QVERIFY(h.state(t.id).checkable && h.state(t.id).checked);
            QVERIFY(h.trigger(t.id));
            QVERIFY2(!t.shown(), qPrintable(QString::number(t.id)));
            QVERIFY(!h.state(t.id).checked);
            // The action's check mark has to follow within the trigger: no event loop runs between
            // the two lines.
            QVERIFY(!h.actions().action(t.id)->isChecked());
            QVERIFY(h.trigger(t.id));
            QVERIFY(t.shown());
        }
        // Tool Window hides the toolbar and the tab strip together.
        h.trigger(CmdToolWindow);
        QVERIFY(!f.toolbar()->isVisible());
        QVERIFY(!f.toolWindowVisible());
    }

    void acceleratorsWorkWithoutTheMenuBar()
    {
        AppHarness h;
        h.frame().activateWindow();
        // Qt matches shortcuts only in the active window, so the key events below would do nothing
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&h.frame()));
        h.trigger(CmdMenuBar);
        QVERIFY(!h.frame().menuBar()->isVisible());
        // Qt passes over the shortcuts of actions that are reached only through a hidden menu bar,
        // so this key works only if the action is attached somewhere else too.
        QTest::keyClick(&h.frame(), Qt::Key_S);
        QCOMPARE(h.doc().settings.leftMode, MouseMode::Scale);
        // The Window items stay in the editing windows' menus.
        QVERIFY(h.frame().paneMenu(PaneMenuView)->findChild<QMenu*>() != nullptr);
        // This command brings the menu bar back, so it must stay enabled while the bar is hidden.
        QVERIFY(h.actions().action(CmdMenuBar)->isEnabled());
    }

    void typingInTheSidePanelIsNotTakenByTheOneKeyAccelerators()
    {
        AppHarness h;
        QWidget* panel = findWidget(h.doc(), kRoleObjectPanel);
        QVERIFY(panel);
        // The two fields become children of the panel, which deletes them along with itself.
        auto* field = new QLineEdit(panel);
        auto* next = new QLineEdit(panel);
        // Moved down so that the fields do not lie on top of each other; the panel's layout does
        // not know them.
        next->move(0, 40);
        field->show();
        next->show();
        h.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.frame()));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        h.doc().settings.leftMode = MouseMode::Rotate1;
        // T, A and G are also the keys for Translate, Add Point and Select. If the frame took any
        // of them, the text would lack a letter and the left mode would leave Rotate1.
        QTest::keyClicks(field, QStringLiteral("tag"));
        QCOMPARE(field->text(), QStringLiteral("tag"));
        QCOMPARE(h.doc().settings.leftMode, MouseMode::Rotate1);
        // Tab moves on to the next field instead of running "select curve".
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(next->hasFocus());
        // Keys with Ctrl still reach the frame (but for the field's own, like Ctrl+A).
        h.doc().settings.rightMode = MouseMode::Zoom;
        // The right mode was set to Zoom just before, so the change to Rotate1 comes from this
        // key.
        QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(h.doc().settings.rightMode, MouseMode::Rotate1);
    }

    // A click on a panel button or in the object list leaves the focus
    // there, but nothing is typed into them: the one-key accelerators work
    // at once (the guide's first steps: New, Insert > Box, Enter).
    void afterAPanelButtonTheOneKeyAcceleratorsWork()
    {
        AppHarness h;
        QWidget* panel = findWidget(h.doc(), kRoleObjectPanel);
        QVERIFY(panel);
        // The button is looked up by the text it shows, as a user would find it.
        QPushButton* newButton = nullptr;
        for (auto* b : panel->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("New"))
                newButton = b;
        QVERIFY(newButton);
        h.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.frame()));
        QTest::mouseClick(newButton, Qt::LeftButton);
        // Focus may arrive with a later event, so this waits; the keys below only prove something
        // if the button really has the focus.
        QTRY_VERIFY(newButton->hasFocus());
        // The object that the click on New has just created.
        CSpatchObj* object = h.doc().currentObject();
        QVERIFY(object);
        // One selected vertex gives the Enter key below something to unselect.
        object->selectVertex(object->addVertex(0, 0, 0), 1);

        h.doc().settings.leftMode = MouseMode::Rotate1;
        // Sent to the button and not to the frame, as a real key press goes to the widget with the
        // focus.
        QTest::keyClick(newButton, Qt::Key_T);
        QCOMPARE(h.doc().settings.leftMode, MouseMode::Translate);
        QTest::keyClick(newButton, Qt::Key_Return);
        QCOMPARE(object->countSelected(), 0);
        QCOMPARE(h.doc().objects.size(), size_t(1));  // Enter does not press the button

        // Tab still walks the panel.
        QTest::keyClick(newButton, Qt::Key_Tab);
        QVERIFY(!newButton->hasFocus());
        // The focus has moved, but to another widget of the same panel, so Tab was not taken as
        // the "select curve" key.
        QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));
    }

    void fullScreenEndsWhenTheWindowIsRestored()
    {
        AppHarness h;
        CMainFrame& f = h.frame();
        QVERIFY(!h.state(CmdFullScreen).checkable);  // no check mark
        h.trigger(CmdFullScreen);
        QVERIFY(f.fullScreenMode());
        QVERIFY(f.windowState() & Qt::WindowFullScreen);
        QVERIFY(!f.menuBar()->isVisible());
        QVERIFY(!f.statusBar()->isVisible());
        // Restoring from outside (the window manager's menu) leaves full screen.
        f.showNormal();
        // The window state changes through an event, so the frame notices the restoring a little
        // later and the check has to wait for it.
        QTRY_VERIFY(!f.fullScreenMode());
        QVERIFY(f.menuBar()->isVisible());
        QVERIFY(f.statusBar()->isVisible());

        // The command itself gives the frame back the size and place it
        // had, or keeps it maximised when it was.
        for (const bool maximised : {false, true}) {
            if (maximised)
                f.showMaximized();
            else {
                // Normal state first, so that the geometry set next applies to the window the user
                // will see.
                f.showNormal();
                f.setGeometry(120, 90, 700, 520);
            }
            QTRY_COMPARE(f.isMaximized(), maximised);
            // Recorded only after the wait above; taken too early, it could be the geometry of the
            // previous state.
            const QRect before = f.geometry();
            h.trigger(CmdFullScreen);
            QTRY_VERIFY(f.windowState() & Qt::WindowFullScreen);
            h.trigger(CmdFullScreen);
            // The frame's own mode and the menu bar change at once, while the state and size of
            // the window are waited for in the lines below.
            QVERIFY(!f.fullScreenMode());
            QVERIFY(f.menuBar()->isVisible());
            QTRY_VERIFY(!(f.windowState() & Qt::WindowFullScreen));
            QTRY_COMPARE(f.isMaximized(), maximised);
            // Compared last, because the geometry is final only when the state has settled.
            QTRY_COMPARE(f.geometry(), before);
        }
    }

    void dialogWindowDocksLeftOrRight()
    {
        AppHarness h;
        CMainFrame& f = h.frame();
        QVERIFY(h.state(CmdLayoutRight).checked && !h.state(CmdLayoutLeft).checked);
        h.trigger(CmdLayoutLeft);
        QCOMPARE(f.dockWidgetArea(f.treeDialogBar()), Qt::LeftDockWidgetArea);
        // Side 0 is the left one, in step with the dock area checked above.
        QCOMPARE(f.treeBarSide(), 0);
        QVERIFY(h.state(CmdLayoutLeft).checked && !h.state(CmdLayoutRight).checked);
        QVERIFY(f.treeDialogBar()->isVisible());
        // A hidden bar moves and stays hidden.
        h.trigger(CmdDialogWindow);
        h.trigger(CmdLayoutRight);
        QCOMPARE(f.dockWidgetArea(f.treeDialogBar()), Qt::RightDockWidgetArea);
        QVERIFY(!f.treeDialogBar()->isVisible());
    }

    void mouseModeCommandsShowInTheStatusWindow()
    {
        AppHarness h;
        MouseStatusDialog* status = h.frame().mouseStatus();
        QCOMPARE(status->leftText(), QStringLiteral(" L : (Patch) Translate"));
        QCOMPARE(status->middleText(), QStringLiteral(" M : (Camera) Pan"));
        QCOMPARE(status->rightText(), QStringLiteral(" R : (Camera) Rotate1"));

        // The numbers are written out and not taken from MouseMode, so renumbering the modes shows
        // up here as a failure.
        const struct {
            int id;
            int mode;
            const char* text;
        } camera[] = {
            {CmdModeRotate1, 0, " L : (Camera) Rotate1"},
            {CmdModeRotate2, 1, " L : (Camera) Rotate2"},
            {CmdModePan, 2, " L : (Camera) Pan"},
            {CmdModeZoom, 3, " L : (Camera) Zoom"},
            {CmdModeSetAngle, 4, " L : (Camera) Set angle"},
            {CmdModeLocationX, 5, " L : (Camera) Set location.x"},
            {CmdModeLookAtZ, 10, " L : (Camera) Set look_at.z"},
            // The tab of the mode names would show as a wide gap in the edit.
            {CmdRenderSelectWindow, 1000, " L : (POV-Ray) Rendering Select Window"},
            {CmdRenderSelectPart, 1001, " L : (POV-Ray) Rendering Select Parts"},
        };
        for (const auto& c : camera) {
            QVERIFY(h.trigger(c.id));
            QCOMPARE(h.doc().settings.leftMode, c.mode);
            QCOMPARE(status->leftText(), QString::fromUtf8(c.text));
            QVERIFY(h.state(c.id).checked);
            QVERIFY(h.actions().action(c.id)->isChecked());
            // Looks at a different command than the one just run: Rotate1 when Rotate2 was
            // triggered, otherwise Rotate2. It must be unchecked, so the modes exclude each other.
            QVERIFY(!h.state(CmdModeRotate2 == c.id ? CmdModeRotate1 : CmdModeRotate2).checked);
        }

        h.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.frame()));
        // -2 means that this side is not checked. Plain keys set the mode of the left button, and
        // keys with Ctrl that of the right one.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            int left;
            int right;
        } keys[] = {
            {Qt::Key_G, {}, 300, -2},
            {Qt::Key_T, {}, 302, -2},
            {Qt::Key_S, {}, 303, -2},
            {Qt::Key_R, {}, 304, -2},
            {Qt::Key_A, {}, 305, -2},
            {Qt::Key_A, Qt::ControlModifier, -2, 4},
            {Qt::Key_Z, Qt::ControlModifier, -2, 3},
            {Qt::Key_T, Qt::ControlModifier, -2, 2},
            {Qt::Key_R, Qt::ControlModifier, -2, 0},
        };
        for (const auto& k : keys) {
            QTest::keyClick(&h.frame(), k.key, k.mods);
            if (k.left != -2)
                QCOMPARE(h.doc().settings.leftMode, k.left);
            if (k.right != -2)
                QCOMPARE(h.doc().settings.rightMode, k.right);
        }
        // Ctrl+R was the last key of the table, so the right button is back at mode 0; the next
        // key shows that the text follows the shortcuts as well.
        QCOMPARE(status->rightText(), QStringLiteral(" R : (Camera) Rotate1"));
        QTest::keyClick(&h.frame(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(status->rightText(), QStringLiteral(" R : (Camera) Set angle"));
    }

    void keyCommandsWaitWhileAWindowHoldsTheMouse()
    {
        AppHarness h;
        h.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.frame()));
        GlViewport* a = h.viewport(0);
        h.doc().settings.leftMode = MouseMode::Rotate1;  // a camera drag: no tool involved
        const QPoint centre = a->rect().center();
        // Pressed and not released, so the window keeps the mouse until the release further down.
        QTest::mousePress(a, Qt::LeftButton, {}, centre);
        QVERIFY(QWidget::mouseGrabber() == a);
        // Asks the state of commands that would switch a view, change a mode or delete a point in
        // the middle of a drag.
        for (int id : {int(CmdKeyTop), int(CmdKeyPerspective), int(CmdKeyTranslate), int(CmdKeyRightPan),
                       int(CmdKeyDeletePoint)})
            QVERIFY2(!h.state(id).enabled, qPrintable(QString::number(id)));
        // Whichever window the pointer happens to be over (it depends on the
        // screen's size) is the one F4 switches; none switches while held.
        const auto projections = [&] {
            // A snapshot of all projections in window order, so that one comparison shows which
            // window changed and that no other did.
            QVector<int> p;
            for (const ViewCamera& c : h.doc().viewCameras)
                p.push_back(c.projection);
            return p;
        };
        // All start at 0, so a single switched window stands out.
        for (ViewCamera& c : h.doc().viewCameras)
            c.projection = 0;
        QTest::keyClick(&h.frame(), Qt::Key_F4);
        QCOMPARE(projections(), QVector<int>(kWindowCount, 0));
        QTest::mouseRelease(a, Qt::LeftButton, {}, centre);
        // The state is worked out when asked for, so it is right immediately after the release;
        // the key depends on the action, which is brought up to date later.
        QVERIFY(h.state(CmdKeyTop).enabled);
        // The key's action is enabled again on the next idle turn.
        QTRY_VERIFY(h.actions().action(CmdKeyPerspective)->isEnabled());
        QTest::keyClick(&h.frame(), Qt::Key_F4);
        QVector<int> expected(kWindowCount, 0);
        // Read after the key press, so that it names the window F4 acted on. With window 2 active,
        // for instance, only entry 2 becomes 1.
        expected[h.doc().activeWindow] = 1;
        QCOMPARE(projections(), expected);
    }

    void paneMenusHoldTheWindowCommands()
    {
        AppHarness h;
        // Searches by the action's address, so a menu passes only if it holds the shared action
        // itself and not a copy with the same text.
        auto holds = [&](QMenu* menu, int id) {
            QAction* action = h.actions().action(id);
            // A std::function because the lambda calls itself by name to go down into submenus,
            // which a plain auto variable does not allow.
            std::function<bool(QMenu*)> search = [&](QMenu* m) {
                for (QAction* a : m->actions())
                    if (a == action || (a->menu() && search(a->menu())))
                        return true;
                return false;
            };
            return search(menu);
        };
        QVERIFY(holds(h.frame().paneMenu(PaneMenuView), CmdViewTop));
        QVERIFY(holds(h.frame().paneMenu(PaneMenuView), CmdMemo3Load));
        QVERIFY(holds(h.frame().paneMenu(PaneMenuView), CmdFullScreen));
        QVERIFY(holds(h.frame().paneMenu(PaneMenuCamera), CmdCameraSetting));
        // These two belong elsewhere, so the search also has to come back with false.
        QVERIFY(!holds(h.frame().paneMenu(PaneMenuCamera), CmdFitSelection));
        QVERIFY(!holds(h.frame().paneMenu(PaneMenuCamera), CmdMemo1Save));
        QVERIFY(holds(h.frame().paneMenu(PaneMenuShow), CmdGridXZ));
        QVERIFY(holds(h.frame().paneMenu(PaneMenuShow), CmdWindowSizeMax));
        QVERIFY(holds(h.frame().paneMenu(PaneMenuShow), CmdDocument));
        QVERIFY(holds(h.frame().paneMenu(PaneMenuShow), CmdMenuBar));
        QVERIFY(holds(h.frame().paneMenu(PaneMenuLight), CmdPreviewLight));
        QVERIFY(holds(h.frame().paneMenu(PaneMenuObjectEtc), CmdBlendAllObjects));
        // The same QAction serves the main menu.
        QVERIFY(h.frame().menuBar()->actions().size() >= 8);
    }

    void aboutBoxAndDocumentDialog()
    {
        AppHarness h;
        QString title, line;
        // Registered before the trigger, which blocks until the box is closed. The captured
        // strings are therefore filled by the time h.trigger returns.
        onNextModal([&](QWidget* w) {
            title = w->windowTitle();
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->text().startsWith(QStringLiteral("quonPatch")))
                    line = l->text();
        });
        h.trigger(CmdAbout);
        QCOMPARE(title, QStringLiteral("Version(quonPatch)"));
        QCOMPARE(line, QStringLiteral("quonPatch Version 2.0"));

        h.ui.openPath = QString::fromStdString(testDataPath("app/fixtures/two_layers.spt"));
        h.trigger(CmdImportSpatch);
        QString vertices, surfaces;
        // `title` is used again and has to be overwritten here; the old value from the version box
        // would fail the comparison below.
        onNextModal([&](QWidget* w) {
            title = w->windowTitle();
            // These edits are found by object name, which is a number written as text.
            vertices = w->findChild<QLineEdit*>(QStringLiteral("1066"))->text();
            surfaces = w->findChild<QLineEdit*>(QStringLiteral("1077"))->text();
        });
        h.trigger(CmdDocument);
        QCOMPARE(title, QStringLiteral("Document"));
        QCOMPARE(vertices, QStringLiteral("7"));
        QCOMPARE(surfaces, QStringLiteral("1"));
    }

    void saveClipboardCopiesTheActiveWindow()
    {
        AppHarness h;
        // Emptied first, so that an image left by something else cannot pass for the copy.
        QApplication::clipboard()->clear();
        h.doc().activeWindow = 2;
        h.trigger(CmdSaveClipboard);
        const QImage image = QApplication::clipboard()->image();
        QVERIFY(!image.isNull());
        GlViewport* c = h.viewport(2);
        // A widget's size is in logical pixels and the image's in device pixels: 300 by 200 at a
        // ratio of 2 makes a 600 by 400 image.
        QCOMPARE(image.size(), c->size() * c->devicePixelRatio());
        // The window's background colour (227, 227, 203) fills the picture.
        QCOMPARE(image.pixelColor(2, 2), QColor(227, 227, 203));
    }

    void newEmptiesTheScene()
    {
        AppHarness h;
        h.ui.openPath = QString::fromStdString(testDataPath("app/fixtures/two_layers.spt"));
        h.trigger(CmdImportSpatch);
        QCOMPARE(h.doc().objects.size(), size_t(2));
        // Moved to z = 5, so that -10 at the end shows the camera was reset too.
        h.doc().viewCameras[2].location = Vector3(5, 5, 5);
        h.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.frame()));
        // Through the key and not h.trigger, so the shortcut, the action and the command are
        // tested together.
        QTest::keyClick(&h.frame(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(h.doc().objects.empty());
        QCOMPARE(h.doc().viewCameras[2].location.z, -10.0f);
    }

    // Window Size Max lets window B fill its pane; a new scene puts the
    // render frame back, and the pane shows it letterboxed at once.
    void newLetterboxesWindowBAgain()
    {
        AppHarness h;
        GlViewport* b = h.viewport(1);
        const QRect framed = b->geometry();
        h.doc().activeWindow = 1;
        QVERIFY(h.trigger(CmdWindowSizeMax));
        QCOMPARE(h.doc().viewCameras[1].fixedAspect, 0);
        const QRect filling = b->geometry();
        // Makes sure that the size really changed; otherwise the last comparison would hold
        // without any reset.
        QVERIFY(filling != framed);
        QVERIFY(h.trigger(CmdFileNew));
        QCOMPARE(h.doc().viewCameras[1].fixedAspect, 1);
        // No events are processed between the command and this line, so the pane has to be laid
        // out within the command.
        QCOMPARE(b->geometry(), framed);
    }

    void renderSelectionsWriteTheSceneAndResetTheMode()
    {
        AppHarness h;
        CQuonDoc& doc = h.doc();
        doc.settings.povRayPath = "true";  // started, and ends at once
        doc.settings.bmrtPath = "true";
        h.ui.openPath = QString::fromStdString(testDataPath("app/fixtures/two_layers.spt"));
        h.trigger(CmdImportSpatch);

        // A click in window B with "Rendering Select Window".
        QVERIFY(h.trigger(CmdRenderSelectWindow));
        GlViewport* b = h.viewport(1);
        // The click carries out the selection, and the mode then falls back to Translate, as
        // checked below.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(h.ui.lastText(), QString());
        const std::string folder = h.app->context().renderer->temporaryFolder();
        QVERIFY(!folder.empty());
        QCOMPARE(doc.settings.leftMode, MouseMode::Translate);
        QCOMPARE(h.frame().mouseStatus()->leftText(), QStringLiteral(" L : (Patch) Translate"));
        const std::string ini = readWholeFile(folder + "/quon_ini.ini");
        // The line end belongs to the search, so that a width of 400 is not found in 4000.
        QVERIFY(ini.find("Width=" + std::to_string(b->width()) + "\n") != std::string::npos);
        // A whole window is rendered without a region, so the ini file must not contain a start
        // column.
        QVERIFY(ini.find("Start_Column") == std::string::npos);
        QVERIFY(readWholeFile(folder + "/quon_pov.pov").find("bicubic_patch") != std::string::npos);

        // A rectangle dragged up and to the left with "Rendering Select Part".
        QVERIFY(h.trigger(CmdRenderSelectPart));
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(60, 50));
        QTest::mouseMove(b, QPoint(30, 30));
        // The release point counts, not the last move at (30,30). The drag runs from (60,50) to
        // (10,12), so the corners have to be put in order: columns 10 to 60, rows 12 to 50.
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 12));
        QCOMPARE(doc.settings.leftMode, MouseMode::Translate);
        // The second render writes to the same file name, so the file is read again.
        const std::string part = readWholeFile(folder + "/quon_ini.ini");
        for (const char* line : {"Start_Column=10\n", "Start_Row=12\n", "End_Column=60\n", "End_Row=50\n"})
            QVERIFY2(part.find(line) != std::string::npos, line);

        // BMRT renders window B's view; the mode stays.
        QVERIFY(h.trigger(CmdModeZoom));
        QVERIFY(h.trigger(CmdRenderBmrt));
        QCOMPARE(h.ui.lastText(), QString());
        // Mode 3 is the zoom set above: unlike the two selecting commands, this one leaves the
        // left button alone.
        QCOMPARE(doc.settings.leftMode, 3);
        QVERIFY(readWholeFile(folder + "/quon_rib.rib").find("Format " + std::to_string(b->width())) !=
                std::string::npos);

        // The program's exit removes its render folder with the files.
        h.app.reset();
        // Only the copied folder name is used after the reset; references taken from the running
        // program may no longer hold.
        QVERIFY(!QFileInfo::exists(QString::fromStdString(folder)));
    }

    // Renderers that cannot be started are named, with their path and the
    // reason, and leave no files behind.
    void renderersThatCannotStartAreNamedAndLeaveNoFiles()
    {
        AppHarness h;
        CQuonDoc& doc = h.doc();
        h.ui.openPath = QString::fromStdString(testDataPath("app/fixtures/two_layers.spt"));
        h.trigger(CmdImportSpatch);
        GlViewport* b = h.viewport(1);
        // No such program exists, so the start itself fails, unlike a renderer that starts and
        // then ends.
        doc.settings.povRayPath = "/nonexistent/povray";
        doc.settings.bmrtPath = "/nonexistent/rendrib";
        QVERIFY(h.trigger(CmdRenderSelectWindow));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(h.ui.lastText(), QStringLiteral("POV_Rayを起動できませんでした\nRenderer: POV-Ray\n"
                                                 "Path: /nonexistent/povray\nReason: No such file or directory"));
        // The selecting mode ends after a failure as well, so the next click does not render
        // again.
        QCOMPARE(doc.settings.leftMode, MouseMode::Translate);
        const std::string folder = h.app->context().renderer->temporaryFolder();
        // The folder name is still known, but the scene files written for the failed start have to
        // be gone.
        QVERIFY(!QFile::exists(QString::fromStdString(folder + "/quon_ini.ini")));
        QVERIFY(h.trigger(CmdRenderBmrt));
        // Only the beginning of this text is compared; the path and the reason after it are left
        // open.
        QVERIFY(h.ui.lastText().startsWith(QStringLiteral("レンダリングに失敗しました\nRenderer: rendrib\n")));
        QVERIFY(!QFile::exists(QString::fromStdString(folder + "/quon_rib.rib")));
    }

    // A render that fails on the button release reports it while the
    // window still holds the mouse: the box must take the click on OK.
    void messageBoxTakesClicksWhileAWindowHoldsTheMouse()
    {
        AppHarness h;
        GlViewport* a = h.viewport(0);
        // Takes the mouse directly, without a press, which gives the same grab as a button held
        // down.
        a->captureMouse();
        QCOMPARE(QWidget::mouseGrabber(), a);
        bool timedOut = false;
        // Both timers are set before the message call, which does not return until the box is
        // closed; they run in the box's own event loop.
        QTimer::singleShot(100, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Without an OK button nothing is clicked, and the second timer ends the wait.
            if (!box || !box->button(QMessageBox::Ok))
                return;
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            // Through the window system's path, where grabs count.
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, ok->mapTo(box, ok->rect().center()));
        });
        // Closes a box that is still open after 3 seconds, so that a click lost to the grab fails
        // the test instead of leaving it waiting for ever.
        QTimer::singleShot(3000, [&timedOut] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                timedOut = true;
                box->close();
            }
        });
        // The real services and not the harness's h.ui, because the test needs an actual message
        // box to click on.
        QtUiServices ui;
        ui.message(&h.frame(), QStringLiteral("POV_Rayを起動できませんでした"), QStringLiteral("quonPatch"),
                   MessageButtons::Ok, MessageIcon::Warning);
        QVERIFY2(!timedOut, "the click on OK did not reach the box");
        a->releaseMouse();
    }

    void droppedFilesAreImported()
    {
        AppHarness h;
        // The events only point at the data, so it has to outlive both of them.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(testDataPath("app/fixtures/two_layers.spt")))});
        const QPoint at = h.frame().rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&h.frame(), &enter);
        // In real use Qt sends a drop only to a widget that has accepted the drag, so a refusal
        // here would make the drop unreachable.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&h.frame(), &drop);
        QCOMPARE(h.doc().objects.size(), size_t(2));
    }

    void fileOnTheCommandLineIsImported()
    {
        // The first argument is the program's name, the second the file to open.
        AppHarness good(
            {QStringLiteral("quonpatch"), QString::fromStdString(testDataPath("app/fixtures/two_layers.spt"))});
        QCOMPARE(good.doc().objects.size(), size_t(2));
        // The name is the file's name without its extension, followed by the layer in brackets.
        QCOMPARE(QString::fromStdString(good.doc().objects[0]->name), QStringLiteral("two_layers[Layer1]"));
        QVERIFY(good.ui.messages.empty());

        // A file of the wrong kind must not stop the start: the program comes up with an empty
        // scene and exactly one message.
        AppHarness bad(
            {QStringLiteral("quonpatch"), QString::fromStdString(testDataPath("app/fixtures/not_spatch.spt"))});
        QVERIFY(bad.initialised);
        QVERIFY(bad.doc().objects.empty());
        QCOMPARE(bad.ui.messages.size(), size_t(1));
        QVERIFY(bad.ui.lastText().startsWith(QStringLiteral("sPatchのファイルではありません")));
    }
};

QUON_GUI_TEST_MAIN(FrameGuiTest)
#include "frame_gui_test.moc"
