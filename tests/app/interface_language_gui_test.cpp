// The running program in Japanese and in English: the menus, a command's
// tool tip, the pane headers, the panels' tabs and the mouse status all
// show the installed translation, and the C locale's texts come back
// without one; message boxes' buttons too.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include "app/commands/command_ids.h"
#include "app/frame/mouse_status_dialog.h"
#include "app/panes/menu_button.h"
#include "app/qt_ui_services.h"
#include "app/support/app_harness.h"
#include "app/ui/ui_language.h"

namespace {

// Looks only at direct children of the application, where an installed translator is expected to
// hang. findChildren returns a separate list, so deleting translators inside the loop does not
// disturb the walk.
void removeTranslations()
{
    for (QTranslator* t : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Taken out of the application first, then deleted, so that no text lookup goes through a
        // translator that is being destroyed.
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Top-level titles only, in menu bar order, so index 0 is the File menu.
QStringList menuTitles(CMainFrame& frame)
{
    QStringList titles;
    for (QAction* a : frame.menuBar()->actions())
        titles << a->text();
    return titles;
}

// The same button text can occur in several pane headers. Repeats are dropped, which keeps the
// joined text of a failure message short.
QStringList menuButtonTexts(CMainFrame& frame)
{
    QStringList texts;
    for (CMenuButton* b : frame.findChildren<CMenuButton*>())
        if (!texts.contains(b->text()))
            texts << b->text();
    return texts;
}

QStringList tabTexts(CMainFrame& frame)
{
    QStringList texts;
    for (QTabWidget* tabs : frame.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    return texts;
}

}  // namespace

class InterfaceLanguageGuiTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after each data row as well as after each plain test. Translators belong to
    // the application, which outlives the harness, so without this a Japanese row would colour
    // whatever runs next.
    void cleanup() { removeTranslations(); }

    void theWholeInterfaceFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("shiftTip");
        QTest::addColumn<QString>("viewButton");
        QTest::addColumn<QString>("objectTab");
        QTest::addColumn<QString>("leftMouse");
        // The source and English rows expect identical texts: choosing English must not alter what
        // the program shows untranslated.
        QTest::newRow("source") << int(UiLanguage::Source) << "&File"
                                << "Move the selection's centre or edge to 0"
                                << "View↓"
                                << "Object"
                                << " L : (Patch) Translate";
        QTest::newRow("English") << int(UiLanguage::English) << "&File"
                                 << "Move the selection's centre or edge to 0"
                                 << "View↓"
                                 << "Object"
                                 << " L : (Patch) Translate";
        QTest::newRow("Japanese") << int(UiLanguage::Japanese) << "ファイル(&F)"
                                  << "選択部分の中心または端を0に移動します"
                                  << "ビュー↓"
                                  << "オブジェクト"
                                  << " L : (パッチ) 移動";
    }

    void theWholeInterfaceFollowsTheLanguage()
    {
        QFETCH(int, language);
        // Must come before the harness is built, so that the frame's widgets already find the
        // translation when they ask for their texts.
        QVERIFY(installUiLanguage(*qApp, UiLanguage(language)));
        AppHarness h;
        QVERIFY(h.exposed);
        QFETCH(QString, fileMenu);
        // value(0) gives an empty string when the bar has no menus, so that case ends as a failed
        // comparison instead of an out-of-range access.
        QCOMPARE(menuTitles(h.frame()).value(0), fileMenu);
        QFETCH(QString, shiftTip);
        QCOMPARE(h.actions().action(CmdShiftPosition)->statusTip(), shiftTip);
        QFETCH(QString, viewButton);
        QVERIFY2(menuButtonTexts(h.frame()).contains(viewButton),
                 qPrintable(menuButtonTexts(h.frame()).join('|')));
        QFETCH(QString, objectTab);
        QVERIFY2(tabTexts(h.frame()).contains(objectTab), qPrintable(tabTexts(h.frame()).join('|')));
        QFETCH(QString, leftMouse);
        QCOMPARE(h.frame().mouseStatus()->leftText(), leftMouse);
    }

    // The standard buttons of a question, whether Qt's own translations are
    // installed on the machine or not.
    void messageBoxButtonsAreJapaneseToo()
    {
        QVERIFY(installUiLanguage(*qApp, UiLanguage::Japanese));
        QtUiServices ui;
        QStringList texts;
        // message() blocks until the box is answered. The zero timer is therefore queued
        // beforehand and fires in the box's own event loop, when the box is the active modal
        // widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* b : box->buttons())
                texts << b->text();
            // Closes the box, which lets message() return; the answer compared below comes from
            // this click.
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(ui.message(nullptr, QStringLiteral("?"), QStringLiteral("quonPatch"), MessageButtons::YesNo,
                            MessageIcon::Question),
                 MessageAnswer::No);
        // Button order depends on the platform's style, so the texts are sorted and the expected
        // list is written in sorted order.
        texts.sort();
        QCOMPARE(texts, (QStringList{"いいえ(&N)", "はい(&Y)"}));
    }
};

QUON_GUI_TEST_MAIN(InterfaceLanguageGuiTest)
#include "interface_language_gui_test.moc"
