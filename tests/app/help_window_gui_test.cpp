// Help on a desktop that has no viewer for web pages: the guide opens in
// the program's own window, whose links, Back and Forward work, and no
// "not found" message shows while the page is there.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

#include "app/frame/help_window.h"
#include "app/qt_ui_services.h"
#include "app/scene/help_command.h"
#include "document/quon_doc.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace {

// Clicks the link whose text is `text` in the browser.
void clickLink(QTextBrowser* browser, const QString& text)
{
    // The search returns a cursor that selects the first match, or a null cursor when the page
    // lacks the text, so a missing link fails here by name.
    const QTextCursor found = browser->document()->find(text);
    QVERIFY2(!found.isNull(), qPrintable(text));
    QTextCursor inside = found;
    // Moving the position drops the selection and leaves a bare caret halfway through the link.
    // "The keys" has eight characters, so the caret sits after the fourth, well away from the
    // link's edges.
    inside.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    // The caret rectangle is in viewport coordinates, so the click has to go to the viewport
    // rather than to the browser widget around it.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(inside).center());
}

}  // namespace

// Qt Test runs initTestCase once before the other slots, so each test starts with a PATH that
// holds no opener. A test that changes PATH has to put the empty folder back.
class HelpWindowGuiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No launcher to be found: an empty PATH and no browser named.
        ::setenv("PATH", emptyPath.path.c_str(), 1);
        ::unsetenv("BROWSER");
        ::unsetenv("DEFAULT_BROWSER");
    }

    void guideOpensInOurOwnWindowWithWorkingLinks()
    {
        fixtures::ScratchFolder start("help-start");
        writeWholeFile(start.path + "/help.html",
                       "<html><head><title>Guide</title></head><body><h1>Guide</h1>"
                       "<p><a href=\"keys.html\">The keys</a></p></body></html>");
        writeWholeFile(start.path + "/keys.html",
                       "<html><head><title>Keys</title></head><body><p>Press T to translate.</p></body></html>");
        CQuonDoc doc(DocumentMode::Batch);
        doc.programFolder = start.path;
        QWidget frame;
        frame.show();
        QtUiServices ui;

        bool messageShown = false;
        // A modal box runs its own event loop inside openHelp, and this zero timer fires there to
        // note the box and close it; without it the test would hang. With no box, it fires at a
        // later event wait and finds nothing.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messageShown = true;
                box->close();
            }
        });
        openHelp(doc, ui, &frame, QStringList());
        QVERIFY(!messageShown);

        auto* help = frame.findChild<HelpWindow*>();
        QVERIFY2(help, "the guide shows in a help window of our own");
        // The click is aimed by on-screen layout, so the window has to be showing first.
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTextBrowser* browser = help->browser();
        QCOMPARE(browser->source(), QUrl::fromLocalFile(QString::fromStdString(start.path + "/help.html")));
        QCOMPARE(help->windowTitle(), QStringLiteral("Guide"));
        QVERIFY(!help->backButton()->isEnabled());

        clickLink(browser, QStringLiteral("The keys"));
        QTRY_COMPARE(browser->source().fileName(), QStringLiteral("keys.html"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Press T")));
        QVERIFY(help->backButton()->isEnabled());

        QTest::mouseClick(help->backButton(), Qt::LeftButton);
        QCOMPARE(browser->source().fileName(), QStringLiteral("help.html"));
        QVERIFY(help->forwardButton()->isEnabled());
        QTest::mouseClick(help->forwardButton(), Qt::LeftButton);
        QCOMPARE(browser->source().fileName(), QStringLiteral("keys.html"));

        // Help again: the same window, back at the guide's start.
        openHelp(doc, ui, &frame, QStringList());
        QCOMPARE(frame.findChildren<HelpWindow*>().size(), qsizetype(1));
        QCOMPARE(browser->source().fileName(), QStringLiteral("help.html"));
        // A disabled Back shows that asking for help again starts the history afresh instead of
        // adding a third page to it.
        QVERIFY(!help->backButton()->isEnabled());
    }

    // A stand-in for xdg-open on PATH: one that finds no viewer (as
    // xdg-open does on a desktop without a browser) and one that works.
    void aFailingOpenerFallsBackToOurWindowAndAWorkingOneDoesNot()
    {
        fixtures::ScratchFolder start("help-opener");
        writeWholeFile(start.path + "/help.html",
                       "<html><head><title>Guide</title></head><body>Guide</body></html>");
        CQuonDoc doc(DocumentMode::Batch);
        doc.programFolder = start.path;
        const std::string asked = start.path + "/opened-with";
        // PATH will hold just the script's folder, so the scripts use an absolute /bin/sh and
        // shell built-ins. They cover a non-zero exit, death by a signal with no exit code, and a
        // success that records its first argument without a newline, so the text compares exactly.
        const struct {
            const char* script;
            bool ownWindow;
        } cases[] = {
            {"#!/bin/sh\necho \"xdg-open: no method available\" >&2\nexit 3\n", true},
            {"#!/bin/sh\nkill -9 $$\n", true},
            {"#!/bin/sh\nprintf %s \"$1\" > '%ASKED%'\nexit 0\n", false},
        };
        for (const auto& c : cases) {
            fixtures::ScratchFolder bin("help-opener-bin");
            std::string script = c.script;
            // Just the last script holds the seven-character placeholder; for the others find
            // gives npos and the text stays as it is.
            const size_t at = script.find("%ASKED%");
            if (at != std::string::npos)
                script.replace(at, 7, asked);
            writeWholeFile(bin.path + "/xdg-open", script);
            // The written file needs the owner's execute bit before it can be started as a
            // program.
            QFile::setPermissions(QString::fromStdString(bin.path + "/xdg-open"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            ::setenv("PATH", bin.path.c_str(), 1);
            // A new frame for each case keeps findChild from seeing a help window left by the case
            // before.
            QWidget frame;
            frame.show();
            {
                QtUiServices ui;
                openHelp(doc, ui, &frame, QStringList());
                if (c.ownWindow) {
                    // The opener is a process of its own: give a busy machine time.
                    QTRY_VERIFY2_WITH_TIMEOUT(frame.findChild<HelpWindow*>(), c.script, 20000);
                } else {
                    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(readWholeFile(asked)),
                                              QString::fromStdString(start.path + "/help.html"), 20000);
                    // The script writes its file before it exits, so the match above can come
                    // while it still runs. The extra wait gives a wrong fallback window time to
                    // appear.
                    QTest::qWait(200);
                    QVERIFY2(!frame.findChild<HelpWindow*>(), "the desktop showed the guide");
                }
            }
            ::setenv("PATH", emptyPath.path.c_str(), 1);
        }
    }

    void aMissingGuideIsStillReported()
    {
        fixtures::ScratchFolder start("help-missing");
        CQuonDoc doc(DocumentMode::Batch);
        doc.programFolder = start.path;
        QtUiServices ui;
        QString text;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The text is copied before the box closes; if no box shows, it stays empty and
                // the comparison below fails.
                text = box->text();
                box->close();
            }
        });
        openHelp(doc, ui, nullptr, QStringList());
        QCOMPARE(text, QStringLiteral("ヘルプが見つかりませんでした"));
    }

private:
    // As a member, the folder exists before initTestCase reads its path and lasts as long as the
    // test object.
    fixtures::ScratchFolder emptyPath{"help-path"};
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    HelpWindowGuiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "help_window_gui_test.moc"
