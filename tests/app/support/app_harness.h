// The whole desktop program started for a GUI test: a scratch start-up
// folder (its quon.ini), a scratch temporary folder, scripted dialogs.
#pragma once

#include <QApplication>
#include <QSurfaceFormat>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/commands/command_actions.h"
#include "app/commands/command_router.h"
#include "app/frame/main_frame.h"
#include "app/quon_app.h"
#include "app/support/scripted_ui.h"
#include "app/view/quon_view.h"
#include "document/quon_doc.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"
#include "view/gl/gl_viewport.h"

// Puts TMPDIR back as it was when the harness goes.
class TmpDirRestorer {
public:
    TmpDirRestorer()
    {
        if (const char* t = std::getenv("TMPDIR")) {
            had_ = true;
            old_ = t;
        }
    }
    void restore() const
    {
        if (had_)
            qputenv("TMPDIR", QByteArray::fromStdString(old_));
        else
            qunsetenv("TMPDIR");
    }

private:
    bool had_ = false;
    std::string old_;
};

class AppHarness {
    TmpDirRestorer tmpDir_;  // first: it must see TMPDIR before the folders are made

public:
    fixtures::ScratchFolder start{"gui-start"};
    fixtures::ScratchFolder temp{"gui-tmp"};
    ScriptedUi ui;
    std::unique_ptr<CQuonApp> app;

    // `iniBytes`, when given, is the quon.ini the program finds at start;
    // `startAnswers` answer the message boxes of the start itself.
    explicit AppHarness(const QStringList& arguments = {QStringLiteral("quonpatch")},
                        const std::string& iniBytes = {}, std::deque<MessageAnswer> startAnswers = {})
    {
        ui.answers = std::move(startAnswers);
        // Render files of the test go to a folder of its own.
        // Through Qt, whose lock the test watchdog's reads of the
        // environment take as well (a bare setenv races with them).
        qputenv("TMPDIR", QByteArray::fromStdString(temp.path));
        if (!iniBytes.empty())
            writeWholeFile(start.path + "/quon.ini", iniBytes);
        app = std::make_unique<CQuonApp>(ui, start.path);
        initialised = app->initInstance(arguments);
        if (initialised)
            exposed = QTest::qWaitForWindowExposed(&frame());
    }
    ~AppHarness()
    {
        app.reset();
        tmpDir_.restore();
    }

    bool initialised = false;
    bool exposed = false;

    CMainFrame& frame() { return *app->frame(); }
    CQuonDoc& doc() { return app->document(); }
    CommandActions& actions() { return frame().actions(); }
    bool trigger(int id) { return actions().trigger(id); }
    CommandState state(int id) { return app->router().query(id); }
    GlViewport* viewport(int index) { return qobject_cast<GlViewport*>(frame().view()->editWindow(index)); }
    QString startPath(const char* name) const { return QString::fromStdString(start.path + "/" + name); }
};

// Qt Test's main for the GUI tests: the OpenGL format before the application.
#define QUON_GUI_TEST_MAIN(TestClass)                                                                             \
    int main(int argc, char** argv)                                                                               \
    {                                                                                                             \
        const std::string userFolders = makeScratchDir("user");                                                   \
        isolateUserFolders(userFolders);                                                                          \
        QSurfaceFormat::setDefaultFormat(GlViewport::surfaceFormat());                                            \
        QApplication application(argc, argv);                                                                     \
        int result = 0;                                                                                           \
        {                                                                                                         \
            TestClass test;                                                                                       \
            result = QTest::qExec(&test, argc, argv);                                                             \
        }                                                                                                         \
        removeTree(userFolders);                                                                                  \
        return result;                                                                                            \
    }
