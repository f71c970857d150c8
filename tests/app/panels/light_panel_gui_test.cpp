// The Light panel and its page in the running program: the list buttons with
// their names and messages, the page's enabling and ordering rules, renaming,
// and a new light reaching the lit preview and the POV-Ray export.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/commands/command_ids.h"
#include "app/frame/tree_dialog_bar.h"
#include "app/panels/change_name_dialog.h"
#include "app/panels/light_icons.h"
#include "app/panels/light_page.h"
#include "app/panels/light_panel.h"
#include "app/panels/name_tree.h"
#include "app/support/app_harness.h"
#include "app/widget_window.h"
#include "panel_input.h"
#include "support/cage_builder.h"
#include "widgets/control_id.h"
#include "widgets/my_edit.h"
#include "widgets/scroll_indicator.h"

// Each test builds its own harness, so it starts with a document without lights. Actions go
// through the real buttons, radios and edits; results are read from the document's lights as well
// as from the widgets, so that the two cannot drift apart unnoticed.
class LightPanelGuiTest : public QObject {
    Q_OBJECT

    static LightPanel* panel(AppHarness& h)
    {
        // The Light tab is brought to the front first, because the visibility checks would fail on
        // a panel lying behind another tab.
        findWidgetAs<TreeTabDialog>(h.doc(), kRoleTabDialog)->selectTab(TreeTabDialog::LightTab);
        return findWidgetAs<LightPanel>(h.doc(), kRoleLightPanel);
    }
    // Document order, which is the order of creation here; the tree sorts its names instead.
    static QStringList lightNames(AppHarness& h)
    {
        QStringList names;
        for (const auto& l : h.doc().lights)
            names << QString::fromStdString(l->name);
        return names;
    }
    // The cast is unchecked, so pass only fields whose control is a text edit; flags such as
    // UseFade are check boxes.
    static CMyEdit* edit(LightPage* page, LightField field) { return static_cast<CMyEdit*>(page->control(field)); }
private slots:
    void newCopyAndDeleteWithTheirNamesAndMessages()
    {
        AppHarness h;
        LightPanel* p = panel(h);
        QVERIFY(p && p->isVisible());
        QVERIFY(!p->page()->isVisible());

        // With no light selected, Copy and Delete report an error and leave the list alone. The
        // two texts differ in the case of one letter, and the comparison is exact.
        p->button(TreeListPanel::CopyButton)->click();
        QCOMPARE(h.ui.lastText(), QStringLiteral("unselect Light"));
        QCOMPARE(h.ui.lastCaption(), QStringLiteral("error"));
        p->button(TreeListPanel::DeleteButton)->click();
        QCOMPARE(h.ui.lastText(), QStringLiteral("unselect light"));
        QCOMPARE(h.ui.lastCaption(), QStringLiteral("error"));
        QVERIFY(h.doc().lights.empty());

        p->button(TreeListPanel::NewButton)->click();
        // The second light becomes current and the first loses its flag, so one light at a time is
        // current.
        p->button(TreeListPanel::NewButton)->click();
        QCOMPARE(lightNames(h), (QStringList{"light_00", "light_01"}));
        QCOMPARE(QString::fromStdString(h.doc().currentLight()->name), QStringLiteral("light_01"));
        QCOMPARE(h.doc().lights[0]->current, 0);
        QVERIFY(p->page()->isVisible());
        QVERIFY(p->indicator()->isVisible());
        QCOMPARE(p->page()->nameEdit()->text(), QStringLiteral("light_01"));
        QCOMPARE(edit(p->page(), LightField::PositionX)->text(), QStringLiteral("5.000"));

        // Copies keep the kind and show it as the item's image.
        h.doc().currentLight()->kind = kAreaLight;
        p->button(TreeListPanel::CopyButton)->click();
        // The first copy has become the current light, so this copies the copy and its name gets
        // the suffix twice.
        p->button(TreeListPanel::CopyButton)->click();
        QCOMPARE(lightNames(h), (QStringList{"light_00", "light_01", "light_01(copy)", "light_01(copy)(copy)"}));
        QCOMPARE(h.doc().currentLight()->kind, int(kAreaLight));
        QCOMPARE(p->tree()->names(),
                 (QStringList{"light_00", "light_01", "light_01(copy)", "light_01(copy)(copy)"}));

        // No keeps the light; Yes deletes it and the neighbour becomes current.
        const size_t messagesBefore = h.ui.messages.size();
        // Only one answer is queued. The later deletions go through without another, so the
        // harness agrees by default.
        h.ui.answers = {MessageAnswer::No};
        p->button(TreeListPanel::DeleteButton)->click();
        QCOMPARE(h.ui.messages.size(), messagesBefore + 1);
        QCOMPARE(h.ui.lastText(), QStringLiteral("delete light_01(copy)(copy)?"));
        QCOMPARE(h.ui.lastCaption(), QStringLiteral("check"));
        QCOMPARE(h.doc().lights.size(), size_t(4));
        // The deleted light was last in the list, so the neighbour that takes over is the one
        // before it.
        p->button(TreeListPanel::DeleteButton)->click();
        QCOMPARE(lightNames(h), (QStringList{"light_00", "light_01", "light_01(copy)"}));
        QCOMPARE(QString::fromStdString(h.doc().currentLight()->name), QStringLiteral("light_01(copy)"));
        QVERIFY(p->page()->isVisible());
        // Three lights remain; removing the last one must hide the page and the scroll indicator
        // too.
        for (int i = 0; i < 3; ++i)
            p->button(TreeListPanel::DeleteButton)->click();
        QVERIFY(h.doc().lights.empty());
        QVERIFY(!p->page()->isVisible());
        QVERIFY(!p->indicator()->isVisible());
    }

    // Each kind has its own 16 x 16 image, and the item follows the Type radios.
    void theItemShowsTheIconOfItsLightsKind()
    {
        AppHarness h;
        LightPanel* p = panel(h);
        p->button(TreeListPanel::NewButton)->click();
        // Icons have no comparison of their own, so they are drawn at 16 x 16 and compared pixel
        // by pixel.
        const auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
        QTreeWidgetItem* item = p->tree()->findName("light_00");
        // Consecutive entries differ, so from one round to the next the item has to change its
        // image.
        for (int kind : {kSpotLight, kCylinderLight, kAreaLight, kPointLight}) {
            static_cast<QRadioButton*>(p->page()->kindRadio(kind))->click();
            QCOMPARE(h.doc().currentLight()->kind, kind);
            QCOMPARE(image(item->icon(0)), image(lightKindIcon(kind)));
            QCOMPARE(lightKindIcon(kind).availableSizes().value(0), QSize(16, 16));
            // Compares against the other kinds, numbered 0 to 3, so that two kinds sharing one
            // picture would be noticed.
            for (int other = 0; other < 4; ++other)
                if (other != kind)
                    QVERIFY(image(lightKindIcon(kind)) != image(lightKindIcon(other)));
        }
    }

    void theTreeChoosesTheCurrentLightAndFileNewEmptiesIt()
    {
        AppHarness h;
        LightPanel* p = panel(h);
        p->button(TreeListPanel::NewButton)->click();
        p->button(TreeListPanel::NewButton)->click();
        QTreeWidgetItem* first = p->tree()->findName("light_00");
        // An item view takes mouse input on its viewport, and visualItemRect() is in the
        // viewport's coordinates.
        QTest::mouseClick(p->tree()->viewport(), Qt::LeftButton, {}, p->tree()->visualItemRect(first).center());
        QCOMPARE(h.doc().currentLight(), h.doc().lights[0].get());
        QCOMPARE(h.doc().lights[1]->current, 0);
        QCOMPARE(p->page()->nameEdit()->text(), QStringLiteral("light_00"));

        QVERIFY(h.trigger(CmdFileNew));
        QCOMPARE(p->tree()->topLevelItemCount(), 0);
        QVERIFY(!p->page()->isVisible());
        // Numbering starts over in the new document: the name is light_00 again, not light_02.
        p->button(TreeListPanel::NewButton)->click();
        QCOMPARE(lightNames(h), QStringList{"light_00"});
    }

    void pageEnablingFollowsTypeFadeAndSpotlight()
    {
        AppHarness h;
        LightPanel* p = panel(h);
        p->button(TreeListPanel::NewButton)->click();
        LightPage* page = p->page();
        const auto enabled = [page](LightField f) { return page->control(f)->isEnabled(); };
        // A new light starts with the cone, look-at, area and fade fields off; the following
        // clicks switch them on group by group.
        QVERIFY(!enabled(LightField::Radius) && !enabled(LightField::LookAtX) && !enabled(LightField::AreaStepsU));
        QVERIFY(!enabled(LightField::FadeDistance) && !enabled(LightField::AreaSpotlight));
        QVERIFY(static_cast<QCheckBox*>(page->control(LightField::MediaInteraction))->isChecked());
        QVERIFY(!static_cast<QCheckBox*>(page->control(LightField::MediaAttenuation))->isChecked());

        // A spotlight has a cone and a target, so those fields open while the area vectors stay
        // closed.
        static_cast<QRadioButton*>(page->kindRadio(kSpotLight))->click();
        QCOMPARE(h.doc().currentLight()->kind, int(kSpotLight));
        QVERIFY(enabled(LightField::Radius) && enabled(LightField::Tightness) && enabled(LightField::LookAtZ));
        QVERIFY(!enabled(LightField::AreaVX));

        static_cast<QRadioButton*>(page->kindRadio(kAreaLight))->click();
        QVERIFY(enabled(LightField::AreaStepsU) && enabled(LightField::Adaptive) && enabled(LightField::Jitter));
        // Changing the kind must also close the fields that the previous kind had opened.
        QVERIFY(!enabled(LightField::Radius));
        // This flag gives an area light a cone, so Radius and Falloff open again although the kind
        // is still area.
        static_cast<QCheckBox*>(page->control(LightField::AreaSpotlight))->click();
        QCOMPARE(h.doc().currentLight()->areaSpotlight, 1);
        QVERIFY(enabled(LightField::Radius) && enabled(LightField::Falloff));

        static_cast<QCheckBox*>(page->control(LightField::UseFade))->click();
        QVERIFY(enabled(LightField::FadeDistance) && enabled(LightField::FadePower));

        static_cast<QCheckBox*>(page->control(LightField::MediaAttenuation))->click();
        QCOMPARE(h.doc().currentLight()->mediaAttenuation, 1);
        // The two media flags are independent: switching attenuation on leaves interaction as it
        // was.
        QCOMPARE(h.doc().currentLight()->mediaInteraction, 1);
    }

    void editsCommitOnFocusLossKeepingRadiusAndFalloffOrdered()
    {
        AppHarness h;
        LightPanel* p = panel(h);
        p->button(TreeListPanel::NewButton)->click();
        LightPage* page = p->page();
        static_cast<QRadioButton*>(page->kindRadio(kSpotLight))->click();
        // The reference is kept for the whole test, which works because no light is added, deleted
        // or undone after this point.
        SceneLight& light = *h.doc().currentLight();

        // Radius may not exceed falloff. The value being entered wins and the other follows, so
        // falloff is raised to 50 and its edit shows it.
        typeAndLeave(edit(page, LightField::Radius), QStringLiteral("50"));
        QCOMPARE(light.radius, 50.0f);
        QCOMPARE(light.falloff, 50.0f);
        QCOMPARE(edit(page, LightField::Falloff)->text(), QStringLiteral("50.000"));

        // The same rule from the other side: lowering falloff to 20 pulls radius down from 50.
        typeAndLeave(edit(page, LightField::Falloff), QStringLiteral("20"));
        QCOMPARE(light.radius, 20.0f);
        QCOMPARE(edit(page, LightField::Radius)->text(), QStringLiteral("20.000"));

        // Positions stop at -10000. The edit is rewritten with the limited value, so it does not
        // go on showing what was typed.
        typeAndLeave(edit(page, LightField::PositionY), QStringLiteral("-25000"));
        QCOMPARE(light.position.y, -10000.0f);
        QCOMPARE(edit(page, LightField::PositionY)->text(), QStringLiteral("-10000.000"));

        static_cast<QRadioButton*>(page->kindRadio(kAreaLight))->click();
        // Step counts have a limit of their own: 70 becomes 50.
        typeAndLeave(edit(page, LightField::AreaStepsU), QStringLiteral("70"));
        QCOMPARE(light.areaStepsU, 50);
    }

    // A value typed but not yet left is committed before a button of the
    // panel acts: clicking moves the focus, as leaving the edit would.
    void aTypedValueIsCommittedBeforeCopyOrNewActs()
    {
        AppHarness h;
        // A widget gets keyboard focus only in an active window; without the wait, the focus
        // checks below could fail at random.
        h.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.frame()));
        LightPanel* p = panel(h);
        p->button(TreeListPanel::NewButton)->click();
        const struct {
            TreeListPanel::Button button;
            const char* typed;
            float original, made;  // position x of the light typed into and of the one the button makes
        } cases[] = {
            {TreeListPanel::CopyButton, "2", 2.0f, 2.0f},
            {TreeListPanel::NewButton, "-3", -3.0f, 5.0f},
        };
        // The rounds build on each other. The first types 2 into light_00 and copies it, so the
        // copy also has 2. The second types -3 into that copy, and the new light starts at the
        // default 5.
        for (const auto& c : cases) {
            // The document holds its lights by pointer, so this one stays valid when the list
            // grows.
            SceneLight* typedInto = h.doc().currentLight();
            CMyEdit* x = edit(p->page(), LightField::PositionX);
            x->setFocus();
            QTRY_VERIFY(x->hasFocus());
            // With the old text selected, the typed characters replace it instead of being added
            // to it.
            x->selectAll();
            QTest::keyClicks(x, QString::fromLatin1(c.typed));
            // A real mouse click is needed: the button's click() would act without moving the
            // focus, and the typed value would not be committed by leaving the edit.
            QTest::mouseClick(p->button(c.button), Qt::LeftButton);
            QCOMPARE(typedInto->position.x, c.original);
            QVERIFY(h.doc().currentLight() != typedInto);
            QCOMPARE(h.doc().currentLight()->position.x, c.made);
            QCOMPARE(x->text(), QString::number(double(c.made), 'f', 3));
        }
    }

    // Undo and Redo keep their keys in a field: Ctrl+U takes back the value
    // just entered instead of being the field's own "delete the line".
    void undoAndRedoKeysWalkTheHistoryFromAField()
    {
        AppHarness h;
        h.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.frame()));
        LightPanel* p = panel(h);
        p->button(TreeListPanel::NewButton)->click();
        SceneLight* light = h.doc().currentLight();
        CMyEdit* x = edit(p->page(), LightField::PositionX);
        x->setFocus();
        QTRY_VERIFY(x->hasFocus());
        x->selectAll();
        QTest::keyClicks(x, QStringLiteral("1"));
        // Return commits the value while the focus stays in the field, which makes it a step that
        // can be undone.
        QTest::keyClick(x, Qt::Key_Return);
        QCOMPARE(light->position.x, 1.0f);
        QApplication::processEvents();  // the menu items follow the new step

        QTest::keyClick(x, Qt::Key_U, Qt::ControlModifier);
        // Fetched again, since the light may be a different object after an undo; the old pointer
        // must not be used. The edit is looked up anew below for the same reason.
        light = h.doc().currentLight();
        QVERIFY(light);
        QCOMPARE(light->position.x, 5.0f);
        QCOMPARE(edit(p->page(), LightField::PositionX)->text(), QStringLiteral("5.000"));
        QApplication::processEvents();
        // Sent to whichever widget has the focus now, as undo may have moved it away from the
        // edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(h.doc().currentLight()->position.x, 1.0f);
    }

    void renamingRefusesNamesInUseAndResortsTheTree()
    {
        AppHarness h;
        // An object, not a light: the dialog must refuse its name too, because objects and lights
        // share one set of names.
        cage::addObject(h.doc(), "ball");
        LightPanel* p = panel(h);
        p->button(TreeListPanel::NewButton)->click();
        p->button(TreeListPanel::NewButton)->click();

        // Starts as true, so the check after the dialog fails if the callback never gets as far as
        // trying the taken name.
        bool okForTaken = true;
        // Queued before the click, because the button opens a modal dialog and does not return
        // until that is closed.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ChangeNameDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(controlId(dialog), 142);
            QCOMPARE(controlId(dialog->edit()), 1093);
            QVERIFY(!dialog->okButton()->isEnabled());  // the name it has
            dialog->edit()->selectAll();
            QTest::keyClicks(dialog->edit(), QStringLiteral("ball"));
            okForTaken = dialog->okButton()->isEnabled();
            dialog->edit()->selectAll();
            QTest::keyClicks(dialog->edit(), QStringLiteral("a_lamp"));
            dialog->okButton()->click();
        });
        p->page()->changeNameButton()->click();
        QVERIFY(!okForTaken);
        QCOMPARE(QString::fromStdString(h.doc().currentLight()->name), QStringLiteral("a_lamp"));
        // The renamed light was light_01 and stood second; its new name sorts before light_00, so
        // the item moves to the top and must stay the current one.
        QCOMPARE(p->tree()->names(), (QStringList{"a_lamp", "light_00"}));
        QCOMPARE(p->page()->nameEdit()->text(), QStringLiteral("a_lamp"));
        QCOMPARE(NameTree::nameOf(p->tree()->currentItem()), std::string("a_lamp"));
    }

    void aNewLightLightsThePreviewAndIsExported()
    {
        AppHarness h;
        CQuonDoc& doc = h.doc();
        // A horizontal grey patch under window A's top camera, lit for preview.
        CSpatchObj& patch = cage::addObject(doc, "patch", 200, 200, 200);
        patch.current = 1;
        // The corners are given in order round the square, so that joining them in a loop yields
        // its four edges and no diagonal.
        std::vector<PatchVertex*> corners = {patch.addVertex(-2.5f, 1, -2.5f), patch.addVertex(2.5f, 1, -2.5f),
                                             patch.addVertex(2.5f, 1, 2.5f), patch.addVertex(-2.5f, 1, 2.5f)};
        cage::loopOfEdges(patch, corners);
        patch.updateTangents();
        // The points were added by hand, so the surface is marked out of date and gets built at
        // the next drawing.
        patch.surfacesDirty = 1;
        doc.settings.showSurfaces[0] = 1;
        // Curves and points are switched off so that the pixel read in the middle belongs to the
        // lit surface.
        doc.settings.showCurves[0] = 0;
        doc.settings.showVertices[0] = 0;
        doc.settings.previewLight[0] = 1;
        doc.redrawViewports();
        GlViewport* a = h.viewport(0);
        const auto centre = [a] {
            // Lets pending updates run before the picture is taken, so the pixel reflects the
            // latest change to the light.
            QApplication::processEvents();
            const QImage image = a->grabFramebuffer();
            return image.pixel(image.width() / 2, image.height() / 2);
        };
        const QRgb withDefaultLights = centre();
        // The starting point: without lights in the scene the grey stays nearly neutral, within 10
        // levels.
        QVERIFY(std::abs(qRed(withDefaultLights) - qGreen(withDefaultLights)) < 10);

        LightPanel* p = panel(h);
        p->button(TreeListPanel::NewButton)->click();
        // x = 0 and z = 0 put the light over the middle of the patch, where the pixel is read; its
        // height stays at the default.
        p->page()->commit(LightField::PositionX, 0);
        p->page()->commit(LightField::PositionZ, 0);
        // commit() takes a number for any field, so the packed colour is passed as a double.
        p->page()->commit(LightField::Color, double(packColour(255, 0, 0)));
        const QRgb withRedLight = centre();
        // A margin of 60 is far above the 10 allowed before, so a slight tint would not pass as
        // red light.
        QVERIFY2(qRed(withRedLight) > qGreen(withRedLight) + 60, qPrintable(QString::number(withRedLight, 16)));

        // Must outlive the reading of the exported file, as the folder belongs to this object.
        fixtures::ScratchFolder out("light-export");
        h.ui.savePath = QDir(QString::fromStdString(out.path)).filePath(QStringLiteral("scene.pov"));
        QVERIFY(h.trigger(CmdExportPov));
        QFile file(h.ui.savePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pov = file.readAll();
        // Checks the name comment, the block's opening and the first digit of the position, x = 0.
        // Stopping there leaves the number of decimals open, and likewise below, where red 255 is
        // written as 1.
        QVERIFY2(pov.contains("//name : light_00\nlight_source{\n\t<0"), pov.constData());
        QVERIFY(pov.contains("rgb<1"));
    }
};

QUON_GUI_TEST_MAIN(LightPanelGuiTest)
#include "light_panel_gui_test.moc"
