// The object panel and its property page in the running program: the
// buttons, the tree choosing the current object, the page's controls and
// what the rest of the program tells the panel.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "app/commands/command_ids.h"
#include "app/frame/menu_layout.h"
#include "app/frame/tree_dialog_bar.h"
#include "app/panels/change_name_dialog.h"
#include "app/panels/name_tree.h"
#include "app/panels/object_page.h"
#include "app/panels/object_panel.h"
#include "app/panels/select_object_dialog.h"
#include "app/support/app_harness.h"
#include "app/widget_window.h"
#include "support/cage_builder.h"
#include "support/test_paths.h"
#include "widgets/color_button.h"
#include "widgets/control_id.h"
#include "widgets/scroll_indicator.h"

namespace {

// The import tests compare whole tree lists against two_layers[Layer1] and two_layers[Layer3], so
// changing the layers in this file breaks those comparisons.
QString fixture()
{
    return QString::fromStdString(testDataPath("app/fixtures/two_layers.spt"));
}

// Runs `act` on the next modal dialog once it is up.
void onNextModal(std::function<void(QWidget*)> act)
{
    // A zero timer fires on the next pass of the event loop. The caller must therefore arm it
    // before the click that opens the dialog, and the dialog's own loop then runs `act` while that
    // click is still blocked. `act` has to close the dialog or the click never returns.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failed check returns from this lambda alone, so `act` is not called with a null
        // widget, while the test body carries on.
        QVERIFY(modal);
        act(modal);
    });
}

int selectedCount(const CSpatchObj& o)
{
    // The cast makes the result an int, the same type as the literal 0 it is compared with in
    // QCOMPARE.
    return int(std::count_if(o.vertices.begin(), o.vertices.end(), [](const auto& v) { return v->selected; }));
}

// Pixels of the image whose colour is mostly `channel` (0 red, 1 green, 2 blue).
int dominantPixels(const QImage& image, int channel)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int v[3] = {c.red(), c.green(), c.blue()};
            // The two modulo indices pick the other two channels, and the bool adds 0 or 1. With
            // channel 0, (230, 0, 0) counts and so does a darker (100, 20, 20), since 100 > 60
            // both as the floor and as 3 * 20. White fails because 255 is not above 765, and (90,
            // 30, 0) fails because 90 is not above 90.
            n += v[channel] > 60 && v[channel] > 3 * v[(channel + 1) % 3] && v[channel] > 3 * v[(channel + 2) % 3];
        }
    return n;
}

}  // namespace

// Drives the object panel, and at the end the material panel, with simulated mouse and key input,
// then checks the document, the tree and the page against each other. Each private slot is one
// test and builds its own AppHarness, so no scene carries over between tests. Helpers must stay
// out of the slots section, or Qt Test would run those without parameters as tests. File paths and
// message answers are set on `h.ui` before the command or click that uses them.
class ObjectPanelGuiTest : public QObject {
    Q_OBJECT

    static ObjectPanel* panel(AppHarness& h) { return findWidgetAs<ObjectPanel>(h.doc(), kRoleObjectPanel); }
    // Tests compare the whole list, so a wrong order or an extra item fails as well as a missing
    // name.
    static QStringList treeNames(AppHarness& h) { return panel(h)->tree()->names(); }
    static void clickItem(AppHarness& h, const std::string& name)
    {
        NameTree* tree = panel(h)->tree();
        QTreeWidgetItem* item = tree->findName(name);
        // Leaves the helper before the null item is used. The macro returns without a value, which
        // is why this helper is void.
        QVERIFY2(item, name.c_str());
        // Must come before the click: an item scrolled out of view has no usable rectangle to aim
        // at.
        tree->scrollToItem(item);
        // Item views take mouse input on their viewport, and visualItemRect is in viewport
        // coordinates, so the click goes there and not to the tree itself.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }
    // With no position given the click lands on the button's centre. A disabled button ignores it.
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // On the box itself: a check box takes clicks on its box and its text only.
    static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

private slots:
    void newThreeTimesInAnEmptySceneMakesTheLastCurrentWithItsPageFilled()
    {
        AppHarness h;
        ObjectPanel* p = panel(h);
        QVERIFY(p && p->isVisible());
        // With no current object there is nothing for the page to show, so it starts hidden.
        QVERIFY(!p->page()->isVisible());
        // Looking the page up by its role must give the very widget the panel holds. The cast
        // gives both sides of the comparison the same pointer type.
        QCOMPARE(findWidget(h.doc(), kRoleObjectPage), static_cast<QWidget*>(p->page()));
        for (int i = 0; i < 3; ++i)
            click(p->button(TreeListPanel::NewButton));
        QCOMPARE(treeNames(h), (QStringList{"patch_obj_00", "patch_obj_01", "patch_obj_02"}));
        CSpatchObj* current = h.doc().currentObject();
        QVERIFY(current);
        QCOMPARE(current->name, std::string("patch_obj_02"));
        // Counts the flags on the objects themselves, apart from currentObject(): each New has to
        // clear the flag of the object before it, leaving exactly one set.
        QCOMPARE(int(std::count_if(h.doc().objects.begin(), h.doc().objects.end(),
                                   [](const auto& o) { return o->current; })),
                 1);
        QCOMPARE(p->tree()->selectedItems().value(0)->text(0), QStringLiteral("patch_obj_02"));
        QVERIFY(p->page()->isVisible() && p->indicator()->isVisible());
        QCOMPARE(p->page()->nameEdit()->text(), QStringLiteral("patch_obj_02"));
        QCOMPARE(p->page()->colourButton()->GetColor(), int(current->colour));
        QVERIFY(p->page()->box(ObjectBox::Show)->isChecked());
        QVERIFY(p->page()->box(ObjectBox::Export)->isChecked());
        // This box is the reverse of the object's `editable` field, so an unticked box means the
        // object can be edited.
        QVERIFY(!p->page()->box(ObjectBox::DisableEdit)->isChecked());
        // The button follows the motion blur box, which is off for a new object.
        QVERIFY(!p->page()->motionBlurSetButton()->isEnabled());
    }

    void choosingAnotherObjectDeselectsThePreviousOnesVertices()
    {
        AppHarness h;
        h.ui.openPath = fixture();
        QVERIFY(h.trigger(CmdImportSpatch));
        // The import lists both layers and chose the first without asking.
        QCOMPARE(treeNames(h), (QStringList{"two_layers[Layer1]", "two_layers[Layer3]"}));
        // Borrowed pointers, as the document's list owns the objects. They stay good here because
        // nothing is deleted in this test.
        CSpatchObj* first = h.doc().objects[0].get();
        CSpatchObj* second = h.doc().objects[1].get();
        QCOMPARE(h.doc().currentObject(), first);
        QCOMPARE(panel(h)->page()->nameEdit()->text(), QStringLiteral("two_layers[Layer1]"));
        first->selectAllVertices(1);
        // Without this check the later count of 0 would prove nothing, as there might have been no
        // selection to clear.
        QVERIFY(selectedCount(*first) > 0);
        // The test compares with "greater than" later on, so it needs at least one repaint but
        // does not fix how many a choice may cause.
        const int repaintsBefore = h.viewport(0)->fullRepaintCount();
        clickItem(h, "two_layers[Layer3]");
        QCOMPARE(h.doc().currentObject(), second);
        QCOMPARE(first->current, 0);
        QCOMPARE(selectedCount(*first), 0);
        QCOMPARE(panel(h)->page()->nameEdit()->text(), QStringLiteral("two_layers[Layer3]"));
        // Window A shows vertices, so the user's choice repaints it.
        QVERIFY(h.viewport(0)->fullRepaintCount() > repaintsBefore);
    }

    void importingAgainAddsItsNamesButKeepsTheCurrentObject()
    {
        AppHarness h;
        h.ui.openPath = fixture();
        QVERIFY(h.trigger(CmdImportSpatch));
        CSpatchObj* first = h.doc().currentObject();
        QVERIFY(h.trigger(CmdImportSpatch));
        // The tree is sorted by name, so each counted duplicate stands right after its original
        // and not at the end.
        QCOMPARE(treeNames(h), (QStringList{"two_layers[Layer1]", "two_layers[Layer1] _01", "two_layers[Layer3]",
                                            "two_layers[Layer3] _01"}));
        // The first import chose an object because there was none. The second finds a current
        // object and must leave it, and the tree's selection, as they were.
        QCOMPARE(h.doc().currentObject(), first);
        QCOMPARE(panel(h)->tree()->selectedItems().size(), 1);
        QCOMPARE(panel(h)->tree()->selectedItems()[0]->text(0), QStringLiteral("two_layers[Layer1]"));
    }

    // Choosing, renaming and deleting touch their own item only: every other
    // item stays the very same item.
    void editsLeaveTheOtherItemsAlone()
    {
        AppHarness h;
        ObjectPanel* p = panel(h);
        for (int i = 0; i < 6; ++i)
            click(p->button(TreeListPanel::NewButton));
        NameTree* tree = p->tree();
        // The addresses are taken before any edit and compared afterwards. A tree that was rebuilt
        // would show the same names with different items.
        QList<QTreeWidgetItem*> items;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            items << tree->topLevelItem(i);
        clickItem(h, "patch_obj_02");
        QTreeWidgetItem* chosen = tree->findName("patch_obj_02");
        // Names run from 00 to 05 and the tree is sorted, so an item's index equals its number
        // until the rename.
        QCOMPARE(chosen, items[2]);
        CSpatchObj* current = h.doc().currentObject();
        // The object gets its new name first and then the signal is sent by hand with the old and
        // new names, which tests the panel's answer without going through the dialog.
        current->name = "zz";
        emit p->page()->renamed(QStringLiteral("patch_obj_02"), QStringLiteral("zz"));
        // "zz" sorts after patch_obj_05, so the item moves from index 2 to 5 and the former item 3
        // slides up to index 2. Both must be the same items as before.
        QCOMPARE(tree->topLevelItem(5), chosen);
        QCOMPARE(tree->topLevelItem(2), items[3]);
        // Deletes the current object, now called "zz". No answer is queued, so the question counts
        // as answered with Yes.
        click(p->button(TreeListPanel::DeleteButton));
        QCOMPARE(tree->topLevelItemCount(), 5);
        // Number 2 is left out because its item went with the deleted object; the saved pointer
        // must not be used any more.
        for (int i : {0, 1, 3, 4, 5})
            QVERIFY(tree->findName("patch_obj_0" + std::to_string(i)) == items[i]);
    }

    void aNewColourShowsInWindowA()
    {
        AppHarness h;
        h.ui.openPath = fixture();
        QVERIFY(h.trigger(CmdImportSpatch));
        // Written straight into the settings, so the test asks for the repaint itself before it
        // grabs the picture.
        h.doc().settings.showSurfaces[0] = 1;
        GlViewport* a = h.viewport(0);
        a->repaintNow();
        // The axis cross has red and blue lines of its own.
        QImage image = a->grabFramebuffer();
        // Counts taken before the colour change serve as a baseline, so that the checks below
        // measure what the new colour adds.
        const int axisRed = dominantPixels(image, 0);
        const int axisBlue = dominantPixels(image, 2);
        ObjectPage* page = panel(h)->page();
        int chosen = int(packColour(230, 0, 0));
        // Replaces the colour dialog with a fixed answer. `chosen` is captured by reference, so
        // assigning it a new value further down changes the next answer without another
        // setChooser.
        page->colourButton()->setChooser([&chosen](int, QWidget*) { return std::optional<int>(chosen); });
        page->colourButton()->chooseColour();
        QCOMPARE(h.doc().currentObject()->colour, packColour(230, 0, 0));
        image = a->grabFramebuffer();
        const int red = dominantPixels(image, 0) - axisRed;
        QVERIFY2(red > 200, qPrintable(QString::number(red)));
        // The red surface must add no blue pixels, so the count may not rise above the baseline.
        QVERIFY(dominantPixels(image, 2) <= axisBlue);

        chosen = int(packColour(0, 0, 230));
        page->colourButton()->chooseColour();
        image = a->grabFramebuffer();
        const int blue = dominantPixels(image, 2) - axisBlue;
        // The same surface covers the same area in either colour, so the counts should nearly
        // match. One tenth is allowed for differences: with 1000 red pixels, 900 blue ones are
        // enough.
        QVERIFY2(blue >= red * 9 / 10, qPrintable(QStringLiteral("%1 %2").arg(blue).arg(red)));
        QVERIFY(dominantPixels(image, 0) <= axisRed);
    }

    void deleteAsksThenClearsMotionBlurTargetsAndChoosesTheNextObject()
    {
        AppHarness h;
        ObjectPanel* p = panel(h);
        for (int i = 0; i < 3; ++i)
            click(p->button(TreeListPanel::NewButton));
        CQuonDoc& doc = h.doc();
        CSpatchObj* first = doc.objects[0].get();
        CSpatchObj* third = doc.objects[2].get();
        // Sets up the case that matters on deletion: another object points at the one about to go.
        third->motionBlurTarget = first;
        // After three clicks on New the last object is current, so the first must be chosen for
        // Delete to act on it.
        clickItem(h, "patch_obj_00");

        // One answer for one question. The first Delete uses up the No, and the later ones get
        // Yes.
        h.ui.answers = {MessageAnswer::No};
        click(p->button(TreeListPanel::DeleteButton));
        QCOMPARE(h.ui.lastText(), QStringLiteral("delete patch_obj_00?"));
        QCOMPARE(h.ui.lastCaption(), QStringLiteral("check"));
        QCOMPARE(h.ui.messages.back().buttons, MessageButtons::YesNo);
        QCOMPARE(doc.objects.size(), size_t(3));

        click(p->button(TreeListPanel::DeleteButton));  // Yes
        QCOMPARE(doc.objects.size(), size_t(2));
        // The deletion has to clear this pointer, or the third object would go on pointing at an
        // object that no longer exists.
        QCOMPARE(third->motionBlurTarget, nullptr);
        QCOMPARE(treeNames(h), (QStringList{"patch_obj_01", "patch_obj_02"}));
        // The tree moves on to the next item, which becomes current.
        QCOMPARE(doc.currentObject()->name, std::string("patch_obj_01"));
        QCOMPARE(p->page()->nameEdit()->text(), QStringLiteral("patch_obj_01"));

        click(p->button(TreeListPanel::DeleteButton));
        click(p->button(TreeListPanel::DeleteButton));
        QVERIFY(doc.objects.empty());
        QCOMPARE(p->tree()->topLevelItemCount(), 0);
        QVERIFY(!p->page()->isVisible() && !p->indicator()->isVisible());

        // Without a current object Copy and Delete only say so.
        h.ui.messages.clear();
        click(p->button(TreeListPanel::CopyButton));
        click(p->button(TreeListPanel::DeleteButton));
        // One message for each click, which also shows that Delete asked no question when there
        // was nothing to delete.
        QCOMPARE(h.ui.messages.size(), size_t(2));
        for (const auto& m : h.ui.messages) {
            QCOMPARE(m.text, QStringLiteral("unselect object"));
            QCOMPARE(m.caption, QStringLiteral("error"));
        }
        QVERIFY(doc.objects.empty());
    }

    // The deleted object's points leave every window at once, the last
    // object's too (no next object is chosen then to repaint them).
    void deletingAnObjectRepaintsEveryWindow()
    {
        AppHarness h;
        h.ui.openPath = fixture();
        QVERIFY(h.trigger(CmdImportSpatch));
        ObjectPanel* p = panel(h);
        QCOMPARE(h.doc().objects.size(), size_t(2));
        // Round 0 goes from two objects to one and round 1 from one to none, hence the expected
        // size of 1 - round.
        for (int round = 0; round < 2; ++round) {
            // One count for each window, since a total could hide a window that was not repainted.
            // They are taken again in each round so that repaints from round 0 do not count for
            // round 1.
            int before[kWindowCount];
            for (int w = 0; w < kWindowCount; ++w)
                before[w] = h.viewport(w)->fullRepaintCount();
            click(p->button(TreeListPanel::DeleteButton));  // Yes
            QCOMPARE(h.doc().objects.size(), size_t(1 - round));
            for (int w = 0; w < kWindowCount; ++w)
                QVERIFY2(h.viewport(w)->fullRepaintCount() > before[w],
                         qPrintable(QStringLiteral("window %1 after delete %2").arg(w).arg(round + 1)));
        }
    }

    void copyTakesTheGeometryUnderACountedName()
    {
        AppHarness h;
        h.ui.openPath = fixture();
        QVERIFY(h.trigger(CmdImportSpatch));
        CQuonDoc& doc = h.doc();
        CSpatchObj* source = doc.currentObject();
        // The name is changed behind the panel's back, so rebuildTree has to follow before the
        // tree knows "box".
        source->name = "box";
        panel(h)->rebuildTree();
        // A material takes "box(copy)", the name the copy would have had. The copy becomes
        // "box(copy)01", which shows that names must be free across kinds and not just among
        // objects.
        doc.newMaterial()->name = "box(copy)";
        click(panel(h)->button(TreeListPanel::CopyButton));
        CSpatchObj* copy = doc.currentObject();
        QCOMPARE(copy->name, std::string("box(copy)01"));
        QCOMPARE(copy->vertices.size(), source->vertices.size());
        QCOMPARE(copy->curves.size(), source->curves.size());
        // The copy becomes current, so the source must give up its flag.
        QCOMPARE(source->current, 0);
        QVERIFY(treeNames(h).contains(QStringLiteral("box(copy)01")));
    }

    void changeNameAcceptsOnlyFreeNamesAndResortsTheTree()
    {
        AppHarness h;
        ObjectPanel* p = panel(h);
        for (int i = 0; i < 2; ++i)
            click(p->button(TreeListPanel::NewButton));
        // A light holds this name, to show that the dialog refuses names used by things other than
        // objects.
        h.doc().newLight()->name = "lamp";
        // Each flag starts at the opposite of its expected value, so the checks fail if the dialog
        // never opens and the lambda does not run.
        bool okAtStart = true, okForLamp = true, okForEmpty = true, okForFree = false;
        // Armed before the button is clicked below. Capturing by reference works because that
        // click does not return until the dialog has closed, so the locals are still alive.
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<ChangeNameDialog*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->edit()->text(), QStringLiteral("patch_obj_01"));
            // The dialog opens with the object's present name, which is already taken, so OK must
            // start disabled.
            okAtStart = dialog->okButton()->isEnabled();
            dialog->edit()->clear();
            QTest::keyClicks(dialog->edit(), QStringLiteral("lamp"));
            okForLamp = dialog->okButton()->isEnabled();
            dialog->edit()->selectAll();
            QTest::keyClick(dialog->edit(), Qt::Key_Backspace);
            okForEmpty = dialog->okButton()->isEnabled();
            QTest::keyClicks(dialog->edit(), QStringLiteral("a_first"));
            okForFree = dialog->okButton()->isEnabled();
            // Closes the dialog and so lets the click that opened it return.
            click(dialog->okButton());
        });
        // Blocks here while the lambda above works through the dialog.
        click(control<QPushButton>(p->page(), ObjectPage::ChangeNameButton));
        QVERIFY(!okAtStart);
        QVERIFY(!okForLamp);
        QVERIFY(!okForEmpty);
        QVERIFY(okForFree);
        QCOMPARE(h.doc().currentObject()->name, std::string("a_first"));
        QCOMPARE(p->page()->nameEdit()->text(), QStringLiteral("a_first"));
        // "a_first" sorts before "patch_obj_00", so the renamed item has to move from second place
        // to first.
        QCOMPARE(treeNames(h), (QStringList{"a_first", "patch_obj_00"}));
        QCOMPARE(p->tree()->selectedItems().value(0)->text(0), QStringLiteral("a_first"));
    }

    void motionBlurTargetComesFromTheSelectObjectDialog()
    {
        AppHarness h;
        ObjectPanel* p = panel(h);
        for (int i = 0; i < 3; ++i)
            click(p->button(TreeListPanel::NewButton));
        ObjectPage* page = p->page();
        QCheckBox* use = page->box(ObjectBox::UseMotionBlur);
        tick(use);
        QVERIFY(h.doc().currentObject()->useMotionBlur);
        QVERIFY(page->motionBlurSetButton()->isEnabled());
        QStringList offered;
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<SelectObjectDialog*>(w);
            QVERIFY(dialog);
            for (int i = 0; i < dialog->list()->count(); ++i)
                offered << dialog->list()->item(i)->text();
            // The first row is chosen beforehand; picking row 1 next proves that the list's choice
            // is used and not this default.
            QCOMPARE(dialog->list()->currentRow(), 0);
            dialog->list()->setCurrentRow(1);
            click(dialog->okButton());
        });
        click(page->motionBlurSetButton());
        // The current object, patch_obj_02, is missing from the list, so an object cannot be
        // chosen as its own target.
        QCOMPARE(offered, (QStringList{"patch_obj_00", "patch_obj_01"}));
        QCOMPARE(h.doc().currentObject()->motionBlurTarget, h.doc().objects[1].get());
        QCOMPARE(page->motionBlurEdit()->text(), QStringLiteral("patch_obj_01"));
        // Unticking disables "set" but keeps the target.
        tick(use);
        QVERIFY(!page->motionBlurSetButton()->isEnabled());
        QCOMPARE(h.doc().currentObject()->motionBlurTarget, h.doc().objects[1].get());
        // Alone in the scene there is nothing to choose.
        SelectObjectDialog empty({}, nullptr);
        QVERIFY(!empty.okButton()->isEnabled());
    }

    void pageBoxesSetTheFlagsAndShowRepaints()
    {
        AppHarness h;
        h.ui.openPath = fixture();
        QVERIFY(h.trigger(CmdImportSpatch));
        CSpatchObj* o = h.doc().currentObject();
        ObjectPage* page = panel(h)->page();
        const int before = h.viewport(0)->fullRepaintCount();
        // Show starts ticked, so this click clears it and stores 0. Export below works the same
        // way.
        tick(page->box(ObjectBox::Show));
        QCOMPARE(o->shown, 0);
        QVERIFY(h.viewport(0)->fullRepaintCount() > before);
        // Ticking this box stores 0, because the field says whether editing is allowed. NoShadow,
        // in contrast, is stored as it is shown.
        tick(page->box(ObjectBox::DisableEdit));
        QCOMPARE(o->editable, 0);
        tick(page->box(ObjectBox::NoShadow));
        QCOMPARE(o->noShadow, 1);
        tick(page->box(ObjectBox::Export));
        QCOMPARE(o->exportEnabled, 0);
    }

    void etcOpensTheObjectSetMenuUnderTheButton()
    {
        AppHarness h;
        ObjectPanel* p = panel(h);
        QMenu* menu = h.frame().paneMenu(PaneMenuObjectEtc);
        QPoint shownAt;
        // Armed before the click because an open menu may hold the program in its own loop. The
        // position is read before close(), while the menu is still on screen.
        QTimer::singleShot(50, [&] {
            shownAt = menu->geometry().topRight();
            menu->close();
        });
        click(p->button(TreeListPanel::EtcButton));
        // Keeps the event loop running until the timer has fired, in case the click returns while
        // the menu is still open.
        QTRY_VERIFY(!shownAt.isNull());
        QPushButton* etc = p->button(TreeListPanel::EtcButton);
        // The point just past the button's lower right corner, where the menu's top right corner
        // should be. QRect::topRight() is one pixel short of left + width, so for a button ending
        // at x = 160 an exactly aligned menu reports 159. The allowance of 2 covers that.
        const QPoint corner = etc->mapToGlobal(QPoint(etc->width(), etc->height()));
        QVERIFY2((shownAt - corner).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                                                                           .arg(shownAt.x())
                                                                           .arg(shownAt.y())
                                                                           .arg(corner.x())
                                                                           .arg(corner.y())));
    }

    void objectSetCommandsBlendAllAndNewReachThePanel()
    {
        AppHarness h;
        ObjectPanel* p = panel(h);
        for (int i = 0; i < 3; ++i)
            click(p->button(TreeListPanel::NewButton));
        ObjectPage* page = p->page();
        // Turns the current object's three settings away from their defaults, so that each command
        // below has something to put back. The page must show the change without the object being
        // chosen again.
        tick(page->box(ObjectBox::Show));
        tick(page->box(ObjectBox::Export));
        tick(page->box(ObjectBox::DisableEdit));
        QVERIFY(h.trigger(CmdShowAllObjects));
        QVERIFY(page->box(ObjectBox::Show)->isChecked());
        QVERIFY(h.trigger(CmdExportOnlySelected));
        QVERIFY(page->box(ObjectBox::Export)->isChecked());
        QVERIFY(h.trigger(CmdEditOnlySelected));
        QVERIFY(!page->box(ObjectBox::DisableEdit)->isChecked());
        // The first object was exported by default; the command has to switch off the objects that
        // are not current as well as switching on the current one.
        QCOMPARE(h.doc().objects[0]->exportEnabled, 0);

        clickItem(h, "patch_obj_01");
        // Merges the three objects into one that keeps the name of the current object, which is
        // why patch_obj_01 is chosen first and not left at the last one made.
        QVERIFY(h.trigger(CmdBlendAllObjects));
        QCOMPARE(treeNames(h), QStringList{"patch_obj_01"});
        QCOMPARE(h.doc().objects.size(), size_t(1));
        QCOMPARE(p->tree()->selectedItems().value(0)->text(0), QStringLiteral("patch_obj_01"));

        // File > New empties the tree and hides the page.
        QVERIFY(h.trigger(CmdFileNew));
        QCOMPARE(p->tree()->topLevelItemCount(), 0);
        QVERIFY(!page->isVisible());
        // Numbering looks at the names in use, so an emptied scene starts again at 00.
        click(p->button(TreeListPanel::NewButton));
        QCOMPARE(treeNames(h), QStringList{"patch_obj_00"});
    }

    void materialPanelNamesNewMaterialsAndIgnoresItsOtherButtons()
    {
        AppHarness h;
        auto* dialog = findWidgetAs<TreeTabDialog>(h.doc(), kRoleTabDialog);
        // The tab must be in front before its buttons are clicked.
        dialog->selectTab(TreeTabDialog::MaterialTab);
        auto* materials = static_cast<TreeListPanel*>(dialog->panel(TreeTabDialog::MaterialTab));
        // A light takes the first default name, so the materials must begin at 01.
        h.doc().newLight()->name = "material_00";
        click(materials->button(TreeListPanel::NewButton));
        click(materials->button(TreeListPanel::NewButton));
        QCOMPARE(materials->tree()->names(), (QStringList{"material_01", "material_02"}));
        QCOMPARE(materials->tree()->selectedItems().value(0)->text(0), QStringLiteral("material_02"));
        // Unlike the object panel, these buttons show no message here and change nothing, even
        // with a material selected.
        for (auto b : {TreeListPanel::CopyButton, TreeListPanel::DeleteButton, TreeListPanel::EtcButton})
            click(materials->button(b));
        QCOMPARE(h.doc().materials.size(), size_t(2));
        QCOMPARE(materials->tree()->topLevelItemCount(), 2);
        QVERIFY(h.ui.messages.empty());
        QVERIFY(h.trigger(CmdFileNew));
        QCOMPARE(materials->tree()->topLevelItemCount(), 0);
    }

private:
    template <class W>
    static W* control(QWidget* parent, int id)
    {
        // Gives null when the id belongs to a control of another class, so W has to name the
        // control's real class or a base of it.
        return qobject_cast<W*>(findControl(parent, id));
    }
};

QUON_GUI_TEST_MAIN(ObjectPanelGuiTest)
#include "object_panel_gui_test.moc"
