// The Dialog Window's tab dialog and its panels in the running program.
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "app/commands/command_ids.h"
#include "app/frame/tree_dialog_bar.h"
#include "app/panels/light_panel.h"
#include "app/panels/name_tree.h"
#include "app/panels/object_page.h"
#include "app/panels/object_panel.h"
#include "app/panels/panel_layout.h"
#include "app/panels/settings_panel.h"
#include "app/support/app_harness.h"
#include "app/widget_window.h"
#include "support/cage_builder.h"

class TreePanelsGuiTest : public QObject {
    Q_OBJECT

    static TreeTabDialog* tabDialog(AppHarness& h) { return findWidgetAs<TreeTabDialog>(h.doc(), kRoleTabDialog); }

private slots:
    void tabsInTheirOrderShowOnePanelEach()
    {
        AppHarness h;
        TreeTabDialog* dialog = tabDialog(h);
        QVERIFY(dialog);
        QTabWidget* tabs = dialog->tabControl();
        QCOMPARE(tabs->count(), 4);
        const char* texts[] = {"Object", "Light", "Material", "etc."};
        const int roles[] = {kRoleObjectPanel, kRoleLightPanel, kRoleMaterialPanel, kRoleEtcPanel};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tabs->tabText(i), QString::fromLatin1(texts[i]));
            // The lookup by role and the dialog's own index must lead to the same widget. The cast
            // gives both sides of QCOMPARE one type.
            QCOMPARE(findWidget(h.doc(), roles[i]), static_cast<QWidget*>(dialog->panel(i)));
        }
        QCOMPARE(dialog->currentTab(), 0);
        // A click on each tab shows its panel and hides the other three.
        for (int tab : {1, 3, 2, 0}) {
            // The order starts at 1 because tab 0 is already current, so each click is a real
            // change, and it ends back at 0.
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
            QCOMPARE(dialog->currentTab(), tab);
            for (int i = 0; i < 4; ++i)
                QCOMPARE(dialog->panel(i)->isVisible(), i == tab);
        }
    }

    void panelsFillTheAreaUnderTheTabsOnEveryResize()
    {
        AppHarness h;
        TreeTabDialog* dialog = tabDialog(h);
        for (QSize size : {QSize(1024, 768), QSize(900, 500), QSize(1200, 900)}) {
            h.frame().resize(size);
            QTest::qWait(20);
            // The new size and its layout may come late on a busy machine.
            QTRY_COMPARE(dialog->tabControl()->geometry(), QRect(0, 0, dialog->width(), dialog->height()));
            const int header = dialog->tabControl()->tabBar()->tabRect(0).height();
            const PanelBox box = tabPanelBox(dialog->width(), dialog->height(), header);
            for (int i = 0; i < 4; ++i)
                QTRY_COMPARE(dialog->panel(i)->geometry(), QRect(box.x, box.y, box.width, box.height));
            QCOMPARE(dialog->panel(0)->geometry().bottom(), dialog->height() - 6);
        }
    }

    void dockingLeftAndRightKeepsThePanels()
    {
        AppHarness h;
        h.trigger(CmdLayoutLeft);
        QCOMPARE(h.frame().dockWidgetArea(h.frame().treeDialogBar()), Qt::LeftDockWidgetArea);
        QVERIFY(tabDialog(h)->panel(0)->isVisible());
        h.trigger(CmdDialogWindow);  // hides it
        QVERIFY(!tabDialog(h)->isVisible());
        h.trigger(CmdLayoutRight);  // still hidden
        // Docking moves a hidden bar without bringing it back, so area and visibility are checked
        // separately.
        QCOMPARE(h.frame().dockWidgetArea(h.frame().treeDialogBar()), Qt::RightDockWidgetArea);
        QVERIFY(!tabDialog(h)->isVisible());
        h.trigger(CmdDialogWindow);
        QVERIFY(tabDialog(h)->panel(0)->isVisible());
    }

    // Delete pressed in the side bar acts on what has the focus there: on an
    // object or light tree it is that panel's Delete with its question; on
    // any other control of the bar it does nothing. Only in an editing
    // window does it delete the selected vertices.
    void theDeleteKeyActsOnTheFocusedTreeAndNeverOnTheVertices()
    {
        AppHarness h;
        CQuonDoc& doc = h.doc();
        h.frame().activateWindow();
        // A widget gets the keyboard focus only in an active window; otherwise the waits in
        // pressDelete would time out.
        QVERIFY(QTest::qWaitForWindowActive(&h.frame()));
        TreeTabDialog* dialog = tabDialog(h);
        auto* objects = findWidgetAs<ObjectPanel>(doc, kRoleObjectPanel);
        objects->button(TreeListPanel::NewButton)->click();
        CSpatchObj& object = *doc.currentObject();
        for (PatchVertex* v : cage::addBox(object, 0))
            v->selected = 1;
        // All vertices of the box are selected by now, so a key press that wrongly reached them
        // would show as a smaller count.
        const size_t vertices = object.vertices.size();
        // Waits until the focus has really moved, since the focused control decides what Delete
        // does.
        const auto pressDelete = [](QWidget* w) {
            w->setFocus();
            QTRY_VERIFY(w->hasFocus());
            QTest::keyClick(w, Qt::Key_Delete);
        };

        // Answering No shows that the question came from the object panel while both the object
        // and its selected vertices stay.
        h.ui.answers = {MessageAnswer::No};
        pressDelete(objects->tree());
        QCOMPARE(h.ui.lastText(), QStringLiteral("delete patch_obj_00?"));
        QCOMPARE(doc.objects.size(), size_t(1));
        QCOMPARE(object.vertices.size(), vertices);

        // Cleared once for two presses, on a check box and on the settings tree; neither may ask
        // anything.
        h.ui.messages.clear();
        pressDelete(objects->page()->box(ObjectBox::Show));
        dialog->selectTab(TreeTabDialog::SettingsTab);
        pressDelete(findWidgetAs<SettingsPanel>(doc, kRoleEtcPanel)->tree());
        QVERIFY(h.ui.messages.empty());
        QCOMPARE(object.vertices.size(), vertices);

        // The same key in an editing window does delete, and as every vertex was selected the
        // object ends up empty.
        pressDelete(h.viewport(0));
        QVERIFY(object.vertices.empty());

        dialog->selectTab(TreeTabDialog::LightTab);
        auto* lights = findWidgetAs<LightPanel>(doc, kRoleLightPanel);
        // Two lights are made, light_00 and light_01. The question below names the second, so the
        // newest light is the one selected.
        lights->button(TreeListPanel::NewButton)->click();
        lights->button(TreeListPanel::NewButton)->click();
        pressDelete(lights->tree());  // answered Yes
        QCOMPARE(h.ui.lastText(), QStringLiteral("delete light_01?"));
        QCOMPARE(lights->tree()->names(), QStringList{"light_00"});
        QCOMPARE(doc.objects.size(), size_t(1));

        // With the list empty the key says nothing (the button would).
        pressDelete(lights->tree());
        QVERIFY(doc.lights.empty());
        // The press before this one asked about the last light, so the record is emptied to leave
        // only the press on the empty list.
        h.ui.messages.clear();
        pressDelete(lights->tree());
        QVERIFY(h.ui.messages.empty());
    }
};

QUON_GUI_TEST_MAIN(TreePanelsGuiTest)
#include "tree_panels_gui_test.moc"
