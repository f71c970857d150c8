// The Dialog Window's tab dialog and its panels in the running program.
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "app/commands/command_ids.h"
#include "app/frame/tree_dialog_bar.h"
#include "app/panels/panel_layout.h"
#include "app/support/app_harness.h"
#include "app/widget_window.h"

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
            QCOMPARE(findWidget(h.doc(), roles[i]), static_cast<QWidget*>(dialog->panel(i)));
        }
        QCOMPARE(dialog->currentTab(), 0);
        // A click on each tab shows its panel and hides the other three.
        for (int tab : {1, 3, 2, 0}) {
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
            QCOMPARE(dialog->tabControl()->geometry(), QRect(0, 0, dialog->width(), dialog->height()));
            const int header = dialog->tabControl()->tabBar()->tabRect(0).height();
            const PanelBox box = tabPanelBox(dialog->width(), dialog->height(), header);
            for (int i = 0; i < 4; ++i)
                QCOMPARE(dialog->panel(i)->geometry(), QRect(box.x, box.y, box.width, box.height));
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
        QCOMPARE(h.frame().dockWidgetArea(h.frame().treeDialogBar()), Qt::RightDockWidgetArea);
        QVERIFY(!tabDialog(h)->isVisible());
        h.trigger(CmdDialogWindow);
        QVERIFY(tabDialog(h)->panel(0)->isVisible());
    }
};

QUON_GUI_TEST_MAIN(TreePanelsGuiTest)
#include "tree_panels_gui_test.moc"
