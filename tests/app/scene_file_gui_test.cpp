// Undo, the scene file and unsaved work in the running program: a translate
// drag taken back with Ctrl+U (vertices and picture), Ctrl+S and the
// title's mark, the question when a window with changes closes, and the
// recovery file a crash leaves behind.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstring>
#include <string>

#include "app/commands/command_ids.h"
#include "app/panels/name_tree.h"
#include "app/panels/object_panel.h"
#include "app/scene/scene_watch.h"
#include "app/support/app_harness.h"
#include "app/widget_window.h"
#include "io/scene/scene_file.h"
#include "io/spatch/spatch_writer.h"
#include "support/cage_builder.h"
#include "support/gui/front_view_gui_test.h"
#include "support/test_paths.h"

namespace {

bool sameBits(const Vector3& a, const Vector3& b)
{
    return std::memcmp(&a.x, &b.x, sizeof a.x) == 0 && std::memcmp(&a.y, &b.y, sizeof a.y) == 0 &&
           std::memcmp(&a.z, &b.z, sizeof a.z) == 0;
}

}  // namespace

class SceneFileGuiTest : public FrontViewGuiTest {
    Q_OBJECT

    // A 3 x 3 grid in window A's front view, taken into a fresh history.
    void buildScene()
    {
        CQuonDoc& doc = h->doc();
        CSpatchObj& o = cage::addObject(doc, "grid", 200, 40, 40);
        cage::buildGrid(o, 3, 3, -1, -1, 0, 1);
        o.current = 1;
        object = &o;
        lookFromFront();
        doc.settings.showSurfaces[0] = 1;
        doc.history.reset(doc);
        doc.showReplacedScene();
        windowA()->repaintNow();
        QApplication::processEvents();
    }

    std::vector<Vector3> positions() const
    {
        std::vector<Vector3> p;
        for (const auto& v : object->vertices)
            p.push_back(*v);
        return p;
    }

    void translateCentre()
    {
        QVERIFY(h->trigger(CmdToolTranslate));
        drag(screenOf(4), screenOf(4) + QPoint(40, -25));
        QVERIFY(object->vertexAt(4)->x > 0.1f);
    }

    // Ctrl+key in the main window, once the menu states caught up with the
    // last input (a disabled action takes no key).
    void pressKeys(Qt::Key key)
    {
        h->frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h->frame()));
        QApplication::processEvents();
        QTest::keyClick(&h->frame(), key, Qt::ControlModifier);
    }

    fixtures::ScratchFolder files{"scene-files"};  // outlives each harness
    QString scratchFile(const char* name) const { return QString::fromStdString(files.path) + "/" + name; }

private slots:
    void init()
    {
        h = std::make_unique<AppHarness>();
        QVERIFY(h->exposed);
        buildScene();
    }

    void cleanup() { h.reset(); }

    void ctrlUTakesBackATranslateDragAndItsPicture()
    {
        const std::vector<Vector3> start = positions();
        const QImage before = grab();
        translateCentre();
        QVERIFY(grab() != before);
        h->app->sceneWatch().check();
        QVERIFY(h->frame().isWindowModified());

        pressKeys(Qt::Key_U);
        QApplication::processEvents();
        const std::vector<Vector3> back = positions();
        QCOMPARE(back.size(), start.size());
        for (size_t i = 0; i < start.size(); ++i)
            QVERIFY(sameBits(back[i], start[i]));
        QCOMPARE(h->doc().currentObject(), object);
        QCOMPARE(grab(), before);
        h->app->sceneWatch().check();
        QVERIFY(!h->frame().isWindowModified());
        QCOMPARE(h->actions().action(CmdEditRedo)->text(), QStringLiteral("&Redo Translate"));

        pressKeys(Qt::Key_Y);
        QApplication::processEvents();
        QVERIFY(object->vertexAt(4)->x > 0.1f);
        QVERIFY(grab() != before);
    }

    void undoGivesTheTreeItsDeletedObjectBack()
    {
        auto* panel = findWidgetAs<ObjectPanel>(h->doc(), kRoleObjectPanel);
        QVERIFY(panel);
        QCOMPARE(panel->tree()->topLevelItemCount(), 1);
        h->ui.answers = {MessageAnswer::Yes};  // "delete grid?"
        panel->deleteObject();
        QCOMPARE(panel->tree()->topLevelItemCount(), 0);
        QCOMPARE(h->state(CmdEditUndo).text, std::string("&Undo Delete Object"));

        QVERIFY(h->trigger(CmdEditUndo));
        QCOMPARE(panel->tree()->topLevelItemCount(), 1);
        QCOMPARE(panel->tree()->topLevelItem(0)->text(0), QStringLiteral("grid"));
        QVERIFY(panel->tree()->topLevelItem(0)->isSelected());
        QCOMPARE(h->doc().currentObject()->name, std::string("grid"));
        QVERIFY(h->trigger(CmdEditRedo));
        QCOMPARE(panel->tree()->topLevelItemCount(), 0);
    }

    void ctrlSWritesTheSceneAndClearsTheMark()
    {
        translateCentre();
        h->ui.savePath = scratchFile("grid");  // the extension is added
        pressKeys(Qt::Key_S);
        QCOMPARE(h->ui.saveChoosers.size(), size_t(1));
        const QString path = scratchFile("grid.qps");
        QVERIFY(QFile::exists(path));
        h->app->sceneWatch().check();
        QCOMPARE(h->frame().windowTitle(), QStringLiteral("grid.qps[*] - quonPatch"));
        QVERIFY(!h->frame().isWindowModified());

        // Undo leaves the saved state, redo comes back to it.
        QVERIFY(h->trigger(CmdEditUndo));
        h->app->sceneWatch().check();
        QVERIFY(h->frame().isWindowModified());
        QVERIFY(h->trigger(CmdEditRedo));
        h->app->sceneWatch().check();
        QVERIFY(!h->frame().isWindowModified());

        // A second save goes to the same file without asking.
        QVERIFY(h->trigger(CmdFileSave));
        QCOMPARE(h->ui.saveChoosers.size(), size_t(1));

        // "quonpatch grid.qps" opens it as it was.
        const std::vector<Vector3> saved = positions();
        h.reset();
        h = std::make_unique<AppHarness>(QStringList{QStringLiteral("quonpatch"), path});
        QVERIFY(h->exposed);
        QVERIFY2(h->ui.messages.empty(), qPrintable(h->ui.lastText()));
        QCOMPARE(h->doc().objects.size(), size_t(1));
        object = h->doc().objects[0].get();
        QCOMPARE(object->name, std::string("grid"));
        const std::vector<Vector3> opened = positions();
        QCOMPARE(opened.size(), saved.size());
        for (size_t i = 0; i < saved.size(); ++i)
            QVERIFY2(sameBits(opened[i], saved[i]), qPrintable(QString("%1: %2 %3 %4 / %5 %6 %7")
                                                                   .arg(i)
                                                                   .arg(opened[i].x)
                                                                   .arg(opened[i].y)
                                                                   .arg(opened[i].z)
                                                                   .arg(saved[i].x)
                                                                   .arg(saved[i].y)
                                                                   .arg(saved[i].z)));
        QCOMPARE(h->doc().currentObject(), object);
        h->app->sceneWatch().check();
        QCOMPARE(h->frame().windowTitle(), QStringLiteral("grid.qps[*] - quonPatch"));
        QVERIFY(!h->frame().isWindowModified());
        QVERIFY(!h->state(CmdEditUndo).enabled);
    }

    void closingWithChangesAsksAndCancelKeepsTheWindow()
    {
        QVERIFY(h->frame().close());  // nothing changed: no question
        QVERIFY(h->ui.messages.empty());
        h.reset();
        h = std::make_unique<AppHarness>();
        buildScene();
        translateCentre();

        h->ui.answers = {MessageAnswer::Cancel};
        QVERIFY(!h->frame().close());
        QVERIFY(h->frame().isVisible());
        QCOMPARE(h->ui.lastText(), QStringLiteral("Save changes to Untitled?"));
        QVERIFY(h->ui.messages.back().buttons == MessageButtons::SaveDiscardCancel);

        // File > New asks too; Cancel keeps the scene.
        h->ui.answers = {MessageAnswer::Cancel};
        QVERIFY(h->trigger(CmdFileNew));
        QCOMPARE(h->doc().objects.size(), size_t(1));

        // Save, with the chooser cancelled, keeps the window as well.
        h->ui.answers = {MessageAnswer::Save};
        h->ui.savePath.clear();
        QVERIFY(!h->frame().close());

        h->ui.answers = {MessageAnswer::Save};
        h->ui.savePath = scratchFile("kept.qps");
        QVERIFY(h->frame().close());
        QVERIFY(QFile::exists(scratchFile("kept.qps")));
    }

    void aRecoveryFileIsWrittenAndOfferedAtTheNextStart()
    {
        translateCentre();
        const QString recovery = h->app->sceneWatch().recoveryPath();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recovery), 20000);
        const std::string bytes = readWholeFile(recovery.toStdString());
        QVERIFY(!bytes.empty());
        const float movedX = object->vertexAt(4)->x;

        // The program is killed: nothing takes the file away.
        h.reset();
        QVERIFY(!QFile::exists(recovery));  // an orderly end removes it
        writeWholeFile(recovery.toStdString(), bytes);

        h = std::make_unique<AppHarness>();
        QVERIFY(h->exposed);
        QVERIFY(!h->ui.messages.empty());
        QVERIFY(h->ui.messages.front().text.contains(QStringLiteral("did not end properly")));
        QCOMPARE(h->doc().objects.size(), size_t(1));
        QCOMPARE(h->doc().objects[0]->vertexAt(4)->x, movedX);
        h->app->sceneWatch().check();
        QVERIFY(h->frame().isWindowModified());  // still not saved anywhere

        // Declined, the file goes and is not offered again.
        h.reset();
        writeWholeFile(recovery.toStdString(), bytes);
        h = std::make_unique<AppHarness>(QStringList{QStringLiteral("quonpatch")}, std::string(),
                                         std::deque<MessageAnswer>{MessageAnswer::No});
        QVERIFY(h->doc().objects.empty());
        QVERIFY(!QFile::exists(recovery));
    }

    // "quonpatch model.spt", as the file manager starts it: the window is
    // named after the file, nothing is unsaved, Save proposes model.qps.
    void startingWithAnSpatchFileNamesTheWindowAfterIt()
    {
        const QString model = scratchFile("model.spt");
        std::string error;
        QVERIFY2(writeSpatchFile(model.toStdString(), {object}, error), error.c_str());
        h.reset();
        h = std::make_unique<AppHarness>(QStringList{QStringLiteral("quonpatch"), model});
        QVERIFY(h->exposed);
        QVERIFY2(h->ui.messages.empty(), qPrintable(h->ui.lastText()));
        QCOMPARE(h->doc().objects.size(), size_t(1));
        h->app->sceneWatch().check();
        QCOMPARE(h->frame().windowTitle(), QStringLiteral("model.spt[*] - quonPatch"));
        QVERIFY(!h->frame().isWindowModified());

        h->ui.savePath.clear();  // the chooser is cancelled
        QVERIFY(!h->trigger(CmdFileSave) || h->ui.saveChoosers.size() == 1);
        QCOMPARE(h->ui.saveChoosers.size(), size_t(1));
        QCOMPARE(h->ui.saveChoosers[0].initialName, scratchFile("model.qps"));
        QVERIFY(h->frame().close());  // nothing to lose: no question
        QVERIFY2(h->ui.messages.empty(), qPrintable(h->ui.lastText()));
    }

    // A recovered scene keeps the name of the scene file it was kept for,
    // and Save writes there once the user agrees to write over it.
    void aRecoveredSceneKeepsItsFileName()
    {
        const QString scene = scratchFile("scene1.qps");
        h->ui.savePath = scene;
        pressKeys(Qt::Key_S);
        QVERIFY(QFile::exists(scene));
        translateCentre();
        const QString recovery = h->app->sceneWatch().recoveryPath();
        const QString origin = recovery + QStringLiteral(".origin");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recovery) && QFile::exists(origin), 20000);
        const std::string bytes = readWholeFile(recovery.toStdString());
        const std::string originBytes = readWholeFile(origin.toStdString());
        const float movedX = object->vertexAt(4)->x;

        // Killed: the files stay for the next start.
        h.reset();
        QVERIFY(!QFile::exists(origin));  // an orderly end removes both
        writeWholeFile(recovery.toStdString(), bytes);
        writeWholeFile(origin.toStdString(), originBytes);
        h = std::make_unique<AppHarness>(QStringList{QStringLiteral("quonpatch")}, std::string(),
                                         std::deque<MessageAnswer>{MessageAnswer::Yes});
        QVERIFY(h->exposed);
        h->app->sceneWatch().check();
        QCOMPARE(h->frame().windowTitle(), QStringLiteral("scene1.qps (recovered)[*] - quonPatch"));
        QVERIFY(h->frame().isWindowModified());

        h->ui.messages.clear();
        h->ui.answers = {MessageAnswer::Yes};
        QVERIFY(h->trigger(CmdFileSave));
        QVERIFY(h->ui.saveChoosers.empty());
        QCOMPARE(h->ui.lastText(), QStringLiteral("Save As OK？"));
        h->app->sceneWatch().check();
        QCOMPARE(h->frame().windowTitle(), QStringLiteral("scene1.qps[*] - quonPatch"));
        QVERIFY(!h->frame().isWindowModified());
        SceneFileContents contents;
        std::string error;
        QVERIFY2(readSceneFilePath(scene.toStdString(), contents, error), error.c_str());
        h.reset();
        h = std::make_unique<AppHarness>(QStringList{QStringLiteral("quonpatch"), scene});
        QCOMPARE(h->doc().objects.size(), size_t(1));
        QCOMPARE(h->doc().objects[0]->vertexAt(4)->x, movedX);
    }

    // A second program started while the first runs keeps a recovery file of
    // its own: it neither offers the first one's unsaved scene as a crash's
    // leftover nor takes that file away when it ends.
    void aSecondProgramLeavesTheFirstOnesRecoveryAlone()
    {
        translateCentre();
        const QString first = h->app->sceneWatch().recoveryPath();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(first), 20000);

        auto second = std::make_unique<AppHarness>();
        QVERIFY(second->exposed);
        QVERIFY(second->ui.messages.empty());
        QVERIFY(second->doc().objects.empty());
        const QString own = second->app->sceneWatch().recoveryPath();
        QVERIFY(!own.isEmpty());
        QVERIFY(own != first);
        second.reset();
        QVERIFY(QFile::exists(first));

        // Once the first has gone (killed: its file stays), the next start offers it.
        h->app->sceneWatch().check();
        const std::string bytes = readWholeFile(first.toStdString());
        QVERIFY(!bytes.empty());
        h.reset();
        writeWholeFile(first.toStdString(), bytes);
        h = std::make_unique<AppHarness>(QStringList{QStringLiteral("quonpatch")}, std::string(),
                                         std::deque<MessageAnswer>{MessageAnswer::No});
        QVERIFY(!h->ui.messages.empty());
        QVERIFY(h->ui.messages.front().text.contains(QStringLiteral("did not end properly")));
    }

    // A program killed while another ran leaves its file in a slot of a
    // higher number, with its lock: the next program to start takes that
    // slot, though a lower one is free, and offers the file.
    void aLeftoverInAnySlotIsOfferedAtTheNextStart()
    {
        translateCentre();
        const QString first = h->app->sceneWatch().recoveryPath();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(first), 20000);
        const std::string bytes = readWholeFile(first.toStdString());
        QVERIFY(!bytes.empty());
        h.reset();

        const QString folder = QFileInfo(first).absolutePath();
        const QString slot = QStringLiteral("recovery-%1").arg(SceneWatch::kRecoverySlots);
        const QString leftover = folder + "/" + slot + ".qps";
        QVERIFY(leftover != first);
        writeWholeFile(leftover.toStdString(), bytes);
        // The lock names the killed program's process, which is gone.
        QProcess killed;
        killed.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(killed.waitForStarted());
        const qint64 pid = killed.processId();
        killed.kill();
        QVERIFY(killed.waitForFinished());
        writeWholeFile((folder + "/" + slot + ".lock").toStdString(), std::to_string(pid) + "\nquonpatch\n\n");

        h = std::make_unique<AppHarness>(QStringList{QStringLiteral("quonpatch")}, std::string(),
                                         std::deque<MessageAnswer>{MessageAnswer::No});
        QCOMPARE(h->app->sceneWatch().recoveryPath(), leftover);
        QVERIFY(!h->ui.messages.empty());
        QVERIFY(h->ui.messages.front().text.contains(QStringLiteral("did not end properly")));
        QVERIFY(!QFile::exists(leftover));  // declined
    }
};

QUON_GUI_TEST_MAIN(SceneFileGuiTest)
#include "scene_file_gui_test.moc"
