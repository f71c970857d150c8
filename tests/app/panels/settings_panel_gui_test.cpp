// The settings panel and its five pages in the running program: which tree
// item shows which page, and each page's immediate effect on the document,
// the mouse status bar, the editing windows and quon.ini.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <sys/stat.h>

#include "app/commands/command_ids.h"
#include "app/frame/mouse_status_dialog.h"
#include "app/frame/tree_dialog_bar.h"
#include "app/panels/color_setting_page.h"
#include "app/panels/etc_setting_page.h"
#include "app/panels/megapov_setting_page.h"
#include "app/panels/mouse_setting_page.h"
#include "app/panels/path_setting_page.h"
#include "app/panels/settings_panel.h"
#include "app/support/app_harness.h"
#include "app/widget_window.h"
#include "files/shift_jis.h"
#include "panel_input.h"
#include "settings/settings_file.h"
#include "support/test_paths.h"
#include "widgets/color_button.h"
#include "widgets/control_id.h"
#include "widgets/my_edit.h"
#include "widgets/scroll_indicator.h"

// Drives the settings pages as a user would and checks the effect in the document, the status bar,
// the editing windows and the saved file. Qt Test runs each private slot as a test of its own, and
// each builds its own AppHarness, so no setting carries over from one to the next. A test first
// reaches its page through the tree, then clicks or types, then reads the document's settings. The
// two tests about quon.ini also end the program by resetting the harness's app, and look at the
// file or the messages afterwards.
class SettingsPanelGuiTest : public QObject {
    Q_OBJECT

    static SettingsPanel* panel(AppHarness& h)
    {
        // The tab has to come first: a widget counts as visible only when its ancestors are shown
        // too, so a page on an unselected tab would fail each isVisible check below.
        findWidgetAs<TreeTabDialog>(h.doc(), kRoleTabDialog)->selectTab(TreeTabDialog::SettingsTab);
        return findWidgetAs<SettingsPanel>(h.doc(), kRoleEtcPanel);
    }
    // Goes through the tree item rather than straight to the page, so the item's link to its page
    // is tested along the way. Gives null when the item can't be selected, or when the page isn't
    // found or isn't visible, which lets a caller stop at a QVERIFY.
    template <class Page>
    static Page* show(AppHarness& h, const char* item, int role)
    {
        SettingsPanel* p = panel(h);
        if (!p->selectItem(QString::fromLatin1(item)))
            return nullptr;
        auto* page = findWidgetAs<Page>(h.doc(), role);
        return page && page->isVisible() ? page : nullptr;
    }
private slots:
    void eachConfigurationItemShowsItsPageAndTheOthersNone()
    {
        AppHarness h;
        SettingsPanel* p = panel(h);
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->tree()->topLevelItemCount(), 2);
        // These items have a page each. The caption of the shown page must equal the item's text,
        // so a page wired to the wrong item is caught.
        for (const char* item :
             {"Color Setting", "Path Setting", "Mouse Setting", "MegaPov Setting", "Etc. Setting"}) {
            QVERIFY(p->selectItem(QString::fromLatin1(item)));
            QVERIFY(p->shownPage());
            QCOMPARE(QString::fromLatin1(p->shownPage()->entry().caption), QString::fromLatin1(item));
            QVERIFY(p->shownPage()->isVisible());
            QVERIFY(p->indicator()->isVisible());
            // Counting over all pages catches a previous page left showing under the new one,
            // which the checks on shownPage() alone would miss.
            int visible = 0;
            for (SettingsPage* page : p->pages())
                visible += page->isVisible() ? 1 : 0;
            QCOMPARE(visible, 1);
        }
        // These items can be selected but own no page. The loop starts with the last page of the
        // loop above still showing, so it also proves that the page and its scroll indicator are
        // taken away.
        for (const char* item : {"Configuration", "Scene Setting", "background", "include", "camera"}) {
            QVERIFY(p->selectItem(QString::fromLatin1(item)));
            QVERIFY(!p->shownPage());
            QVERIFY(!p->indicator()->isVisible());
            for (SettingsPage* page : p->pages())
                QVERIFY(!page->isVisible());
        }

        // File > New selects the first root: no page.
        QVERIFY(p->selectItem(QStringLiteral("Mouse Setting")));
        // A page is showing just before this, so the empty shownPage() afterwards is the result of
        // the command and not left over from the loop.
        QVERIFY(h.trigger(CmdFileNew));
        QCOMPARE(p->tree()->currentItem()->text(0), QStringLiteral("Configuration"));
        QVERIFY(!p->shownPage());
    }

    // A radio's index is one more than the mode it stores: Middle radio 4 stores 3, Both radio 11
    // stores 10, and Right radio 0 stores -1. The expected values below all follow from this.
    void mouseRadiosGoThroughTheSettersAndTheStatusBarFollows()
    {
        AppHarness h;
        auto* page = show<MouseSettingPage>(h, "Mouse Setting", kRoleMousePage);
        QVERIFY(page);
        MouseStatusDialog* status = h.frame().mouseStatus();
        QVERIFY(page->radio(MouseButtonGroup::Middle, 3)->isChecked());  // Pan, the default
        // Every text is whole and inside the page ("Only Popup Menu" is the longest).
        for (MouseButtonGroup g : {MouseButtonGroup::Right, MouseButtonGroup::Middle, MouseButtonGroup::Both})
            for (int i = 0; i < kMouseRadioCount; ++i) {
                QAbstractButton* r = page->radio(g, i);
                // The right() of a QRect is x + width - 1, the last column inside it, so a radio
                // that just fits has right() equal to the page width less one. The message gives
                // the measured sizes, as they depend on the font and style.
                QVERIFY2(r->width() >= r->sizeHint().width() && r->geometry().right() < page->width(),
                         qPrintable(QStringLiteral("%1: %2 of %3 from %4 in %5")
                                        .arg(r->text())
                                        .arg(r->width())
                                        .arg(r->sizeHint().width())
                                        .arg(r->x())
                                        .arg(page->width())));
            }

        page->radio(MouseButtonGroup::Middle, 4)->click();
        QCOMPARE(h.doc().settings.middleMode, 3);
        QCOMPARE(status->middleText(), QStringLiteral(" M : (Camera) Zoom"));
        page->radio(MouseButtonGroup::Middle, 3)->click();
        QCOMPARE(h.doc().settings.middleMode, 2);
        QCOMPARE(status->middleText(), QStringLiteral(" M : (Camera) Pan"));

        // "Only Popup Menu" is for the right button only.
        for (MouseButtonGroup g : {MouseButtonGroup::Middle, MouseButtonGroup::Both}) {
            QVERIFY(!page->radio(g, 0)->isEnabled());
            // A disabled radio ignores clicks, so choose() is called directly to show that the
            // choice is refused there as well. Were it taken, the mode would become 0 - 1 = -1.
            page->choose(g, 0);
        }
        QCOMPARE(h.doc().settings.middleMode, 2);
        QCOMPARE(h.doc().settings.bothMode, 3);
        QVERIFY(page->radio(MouseButtonGroup::Middle, 3)->isChecked());
        page->radio(MouseButtonGroup::Right, 0)->click();
        QCOMPARE(h.doc().settings.rightMode, -1);
        page->radio(MouseButtonGroup::Both, 11)->click();
        QCOMPARE(h.doc().settings.bothMode, 10);

        // The Ctrl keys of the right button move its radios.
        const struct {
            int command;
            int index;
        } keys[] = {{CmdKeyRightPan, 3}, {CmdKeyRightZoom, 4}, {CmdKeyRightAngle, 5}, {CmdKeyRightRotate1, 1}};
        // The order of the rows matters: the last one leaves the right button on radio 1, mode 0,
        // which the status text and the group checks below expect.
        for (const auto& k : keys) {
            QVERIFY(h.trigger(k.command));
            QCOMPARE(h.doc().settings.rightMode, k.index - 1);
            QVERIFY(page->radio(MouseButtonGroup::Right, k.index)->isChecked());
        }
        QCOMPARE(status->rightText(), QStringLiteral(" R : (Camera) Rotate1"));

        // Screen readers are told they are radio buttons, and each button's
        // group stays its own: choosing in one leaves the others' choices.
        for (MouseButtonGroup g : {MouseButtonGroup::Right, MouseButtonGroup::Middle, MouseButtonGroup::Both}) {
            QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(page->radio(g, 2));
            QVERIFY(radio);
            QCOMPARE(radio->role(), QAccessible::RadioButton);
        }
        // Middle is the only group touched here. Right must still be on radio 1 from the last key,
        // and Both on radio 11 from the earlier click, in the radios as well as in the stored
        // modes.
        page->radio(MouseButtonGroup::Middle, 2)->click();
        QVERIFY(page->radio(MouseButtonGroup::Right, 1)->isChecked());
        QVERIFY(page->radio(MouseButtonGroup::Both, 11)->isChecked());
        QCOMPARE(h.doc().settings.rightMode, 0);
        QCOMPARE(h.doc().settings.bothMode, 10);
    }

    // Each value is committed by the focus leaving the edit. Out of range input is moved to the
    // nearest limit and not refused: 500 becomes 100, 12 becomes 10, 0.1 becomes 0.3 and 0.5
    // becomes 0.4.
    void typedValuesAreClampedAndStored()
    {
        AppHarness h;
        auto* etc = show<EtcSettingPage>(h, "Etc. Setting", kRoleEtcSettingsPage);
        QVERIFY(etc);
        QCOMPARE(etc->latheEdit()->text(), QStringLiteral("8"));
        typeAndLeave(etc->latheEdit(), QStringLiteral("500"));
        QCOMPARE(h.doc().settings.latheSegments, 100);
        // The edit itself must show the limit as well, or the user would go on seeing 500 while
        // 100 is in force.
        QCOMPARE(etc->latheEdit()->text(), QStringLiteral("100"));
        typeAndLeave(etc->rotationSpeedEdit(), QStringLiteral("12"));
        QCOMPARE(h.doc().settings.cameraRotationSpeed, 10.0f);
        typeAndLeave(etc->vertexSizeEdit(), QStringLiteral("6.5"));
        QCOMPARE(h.doc().settings.vertexSize, 6.5f);
        etc->selectOptions()->button(0)->click();
        QCOMPARE(h.doc().settings.vertexSelectOption, 0);

        auto* megaPov = show<MegaPovSettingPage>(h, "MegaPov Setting", kRoleMegaPovPage);
        QVERIFY(megaPov);
        QCOMPARE(megaPov->versionEdit()->text(), QStringLiteral("0.4"));
        typeAndLeave(megaPov->versionEdit(), QStringLiteral("0.1"));
        // QCOMPARE compares floats with a small relative tolerance, so the stored value need not
        // match 0.3f to the last bit.
        QCOMPARE(h.doc().settings.megaPovVersion, 0.3f);
        QCOMPARE(megaPov->versionEdit()->text(), QStringLiteral("0.3"));
        typeAndLeave(megaPov->versionEdit(), QStringLiteral("0.5"));
        QCOMPARE(h.doc().settings.megaPovVersion, 0.4f);
        QCOMPARE(megaPov->versionEdit()->text(), QStringLiteral("0.4"));
    }

    void aBackgroundColourRepaintsTheWindowsAndAGridColourOnlyTheGrid()
    {
        AppHarness h;
        auto* page = show<ColorSettingPage>(h, "Color Setting", kRoleColorPage);
        QVERIFY(page);
        GlViewport* a = h.viewport(0);
        auto* background = qobject_cast<CColorButton*>(findControl(page, 1091));
        QVERIFY(background);
        QCOMPARE(uint32_t(background->GetColor()), h.doc().settings.bg_color);
        // The chooser returns its colour at once, so the click below runs to its end without
        // waiting for a user.
        background->setChooser([](int, QWidget*) { return std::optional<int>(packColour(10, 20, 200)); });
        // Read just before the click, since the window has been painted before. The later check
        // asks only for more than this, as the exact number of repaints doesn't matter.
        const int repaints = a->fullRepaintCount();
        QTest::mouseClick(background, Qt::LeftButton);
        QCOMPARE(h.doc().settings.bg_color, packColour(10, 20, 200));
        QVERIFY(a->fullRepaintCount() > repaints);
        // Lets waiting paint events run before the image is taken.
        QApplication::processEvents();
        // The mask drops the alpha byte, which qRgb sets to 255, and leaves red, green and blue:
        // 0x0A14C8 for (10, 20, 200).
        QCOMPARE(a->grabFramebuffer().pixel(5, 5) & 0xFFFFFF, qRgb(10, 20, 200) & 0xFFFFFF);

        auto* grid = qobject_cast<CColorButton*>(findControl(page, 1490));
        grid->setChooser([](int, QWidget*) { return std::optional<int>(packColour(255, 0, 255)); });
        // Counted afresh, because the background change has raised the number. Here it must stay
        // exactly the same.
        const int before = a->fullRepaintCount();
        QTest::mouseClick(grid, Qt::LeftButton);
        QCOMPARE(h.doc().settings.grid_color, packColour(255, 0, 255));
        QCOMPARE(a->fullRepaintCount(), before);  // drawn over the image, not repainted
    }

    // Three answers to the file chooser are tried: a file without execute permission, a cancel,
    // and a real program. Only the last may change a path, and only the path whose button was
    // pressed.
    void pathSetTakesOnlyAnExecutableFile()
    {
        AppHarness h;
        auto* page = show<PathSettingPage>(h, "Path Setting", kRolePathPage);
        QVERIFY(page);
        const std::string old = h.doc().settings.povRayPath;
        QCOMPARE(page->pathEdit(PathSettingPage::PovRay)->text(), QString::fromStdString(old));
        const std::string text = h.start.path + "/notes.txt";
        writeWholeFile(text, "not a program");
        // The space in the name is on purpose: the path must be stored and shown whole, without
        // quotes or a cut at the space.
        const std::string program = h.start.path + "/my povray";
        writeWholeFile(program, "#!/bin/sh\n");
        ::chmod(program.c_str(), 0755);
        auto* set = qobject_cast<QPushButton*>(findControl(page, 1119));

        h.ui.openPath = QString::fromStdString(text);
        set->click();
        QCOMPARE(h.ui.openChoosers.size(), size_t(1));
        // Programs on a system with chmod are known by their permission and rarely end in .exe, so
        // such a filter would hide them.
        QVERIFY(!h.ui.openChoosers[0].filter.contains(QStringLiteral(".exe")));
        QCOMPARE(h.ui.openChoosers[0].initialName, QString::fromStdString(old));  // opens where the program is
        QVERIFY(h.ui.lastText().contains(QStringLiteral("not an executable")));
        QCOMPARE(h.doc().settings.povRayPath, old);

        h.ui.openPath.clear();  // cancelled
        // The refusal above has already left a message, so the count is compared instead of asking
        // for an empty list.
        const size_t messages = h.ui.messages.size();
        set->click();
        QCOMPARE(h.doc().settings.povRayPath, old);
        QCOMPARE(h.ui.messages.size(), messages);

        h.ui.openPath = QString::fromStdString(program);
        qobject_cast<QPushButton*>(findControl(page, 1256))->click();
        QCOMPARE(h.doc().settings.bmrtPath, program);
        QCOMPARE(page->pathEdit(PathSettingPage::Bmrt)->text(), QString::fromStdString(program));
        QCOMPARE(h.doc().settings.povRayPath, old);
    }

    void aSettingChangedOnAPageIsInQuonIniAfterExit()
    {
        AppHarness h;
        auto* etc = show<EtcSettingPage>(h, "Etc. Setting", kRoleEtcSettingsPage);
        QVERIFY(etc);
        typeAndLeave(etc->latheEdit(), QStringLiteral("12"));
        auto* mouse = show<MouseSettingPage>(h, "Mouse Setting", kRoleMousePage);
        mouse->radio(MouseButtonGroup::Middle, 5)->click();
        const std::string folder = h.start.path;
        // Has to come before the file is read below, as the changes are looked for in what the
        // ending program wrote.
        h.app.reset();  // the program ends: quon.ini is written

        // A fresh object holds the defaults, 8 segments and middle mode 2, so 12 and 4 can only
        // have come from the file. Radio 5 stores mode 4.
        AppSettings read;
        QCOMPARE(LoadSettingsFile(folder, read), std::string());
        QCOMPARE(read.latheSegments, 12);
        QCOMPARE(read.middleMode, 4);
    }

    // A hand-edited file with a word for its last value: the user sees what
    // was wrong at start, the rest of the file is in force, and a save that
    // fails at exit is shown too.
    void aFaultySettingsFileIsShownAtStartAndAFailedSaveAtExit()
    {
        AppSettings custom;
        custom.povRayPath = "/opt/pov ray/povray";
        std::string text = formatSettingsText(custom);
        // Searches from the end, so that the last value is the one spoiled. If no such ending were
        // there, rfind would give npos and replace would throw, so the test can't go on with an
        // unspoiled file.
        text.replace(text.rfind(" 2\n"), 3, " two\n");
        // The text is handed over at construction because the settings are read as the program
        // starts. The message is therefore already there on the next line.
        AppHarness h({QStringLiteral("quonpatch")}, utf8ToShiftJis(text));
        QCOMPARE(h.ui.messages.size(), size_t(1));
        QVERIFY2(h.ui.lastText().contains(QStringLiteral("\"two\"")), qPrintable(h.ui.lastText()));
        QCOMPARE(h.doc().settings.povRayPath, custom.povRayPath);

        h.doc().settings.latheSegments = 20;  // a change: the file is to be replaced
        // A folder of the same name takes the file's place. Unlike a write-protected file, this
        // stops the save even for a user whom permissions don't hold back.
        QFile::remove(h.startPath("quon.ini"));
        QVERIFY(QDir().mkdir(h.startPath("quon.ini")));  // which now cannot be
        h.app.reset();
        // One message from the start and one from the failed save. The scripted ui belongs to the
        // harness and not to the app, so it can still be read after the reset.
        QCOMPARE(h.ui.messages.size(), size_t(2));
        QVERIFY2(h.ui.lastText().contains(QStringLiteral("could not be saved")), qPrintable(h.ui.lastText()));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the code moc generates for it is included
// below, after the full class.
QUON_GUI_TEST_MAIN(SettingsPanelGuiTest)
#include "settings_panel_gui_test.moc"
