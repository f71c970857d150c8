// File > Export through the running program writes the same bytes as
// quonpatch-convert does for the same scene.
#include <QDir>
#include <QFile>
#include <QProcess>

#include "app/commands/command_ids.h"
#include "app/support/app_harness.h"
#include "document/quon_doc.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"
#include "support/without_write_times.h"

namespace {

QString fixture()
{
    return QString::fromStdString(testDataPath("app/fixtures/two_layers.spt"));
}

// Runs the converter on the fixture (or `input`); the output's name is
// `file` in `folder`.
QByteArray convert(const QString& folder, const QString& file, const QStringList& options,
                   const QString& input = fixture())
{
    // The program takes its options first, then the input, then the output. An empty result stands
    // for a failed run as well as for an unreadable output file, so a caller that compares results
    // has to rule out two empty ones.
    const QString out = QDir(folder).filePath(file);
    QProcess process;
    // The arguments go to the process as a list, without a shell, so paths with spaces need no
    // quotes.
    process.start(QString::fromStdString(binaryDirPath("quonpatch-convert")), options + QStringList{input, out});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << "quonpatch-convert failed:" << process.readAllStandardError();
        return {};
    }
    QFile f(out);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A missing file and an empty one both give an empty array.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class ExportGuiTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs an export command, with the answers given to its dialog, with the converter
    // options that ask for the same output. The values after << must follow the order of the
    // columns.
    void exportsMatchTheConverter_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exportAll");
        QTest::addColumn<bool>("createAll");
        QTest::newRow("pov") << int(CmdExportPov) << "scene.pov" << QStringList{} << 0 << false;
        // Two commands write scene.pov, so this row names the format with --to instead of leaving
        // it to the file name.
        QTest::newRow("megapov") << int(CmdExportMegaPov) << "scene.pov" << QStringList{"--to", "megapov"} << 0
                                 << false;
        QTest::newRow("rib") << int(CmdExportRib) << "scene.rib" << QStringList{} << 0 << false;
        QTest::newRow("lightflow") << int(CmdExportLightflow) << "scene.py" << QStringList{} << 0 << false;
        QTest::newRow("obj current") << int(CmdExportObj) << "scene.obj" << QStringList{} << 0 << false;
        // exportAll = 1 in the dialog's answer corresponds to --all-objects; the row above leaves
        // both out.
        QTest::newRow("obj all") << int(CmdExportObj) << "scene.obj" << QStringList{"--all-objects"} << 1 << false;
        QTest::newRow("mqo") << int(CmdExportMqo) << "scene.mqo" << QStringList{} << 0 << false;
        QTest::newRow("pyg current") << int(CmdExportPyg) << "scene.pyg" << QStringList{} << 0 << false;
        QTest::newRow("pyg all, all surfaces")
            << int(CmdExportPyg) << "scene.pyg" << QStringList{"--all-objects", "--create-all-surfaces"} << 1
            << true;
        QTest::newRow("spt") << int(CmdExportSpatch) << "scene.spt" << QStringList{} << 0 << false;
        // The surface meshes at the active window's subdivision; 3MF is a zip
        // archive whose entries carry the time, so it is read back below instead.
        QTest::newRow("glb") << int(CmdExportMeshGlb) << "scene.glb" << QStringList{} << 0 << false;
        QTest::newRow("stl") << int(CmdExportMeshStl) << "scene.stl" << QStringList{} << 0 << false;
        QTest::newRow("ply") << int(CmdExportMeshPly) << "scene.ply" << QStringList{} << 0 << false;
        QTest::newRow("dae") << int(CmdExportMeshDae) << "scene.dae" << QStringList{} << 0 << false;
    }

    void exportsMatchTheConverter()
    {
        QFETCH(int, command);
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(int, exportAll);
        QFETCH(bool, createAll);

        AppHarness h;
        // The paths and answers are put into h.ui before the trigger, because the command asks for
        // them while it runs.
        h.ui.openPath = fixture();
        QVERIFY(h.trigger(CmdImportSpatch));
        QCOMPARE(h.doc().objects.size(), size_t(2));

        // Two folders keep the converter's output from overwriting the program's file of the same
        // name.
        fixtures::ScratchFolder app("export-app"), cli("export-cli");
        // The same file name in both: the Lightflow script names its image after it.
        h.ui.savePath = QDir(QString::fromStdString(app.path)).filePath(file);
        h.ui.exportSetAnswer.exportAll = exportAll;
        h.ui.exportSetAnswer.createAllSurfaces = createAll;
        QVERIFY(h.state(command).enabled);
        QVERIFY(h.trigger(command));
        // Only the note of a surface mesh export that left out the third,
        // surfaceless layer.
        QVERIFY2(h.ui.messages.empty() || h.ui.lastCaption() == QStringLiteral("Surface Mesh"),
                 qPrintable(h.ui.lastText()));
        QCOMPARE(h.ui.saveChoosers.size(), size_t(1));
        // section('.', -1) is the part after the last dot, so for scene.pov the proposed name has
        // to end in pov.
        QVERIFY(h.ui.saveChoosers[0].initialName.endsWith(file.section('.', -1)));

        const QByteArray written = readAll(h.ui.savePath);
        // Checked for both sides, because two failed writes would give two empty arrays that
        // compare equal.
        QVERIFY(!written.isEmpty());
        const QByteArray expected = convert(QString::fromStdString(cli.path), file, options);
        QVERIFY(!expected.isEmpty());
        // A COLLADA file holds the second it was written: the two writes may
        // fall into different ones.
        QCOMPARE(QByteArray::fromStdString(withoutWriteTimes(written.toStdString())),
                 QByteArray::fromStdString(withoutWriteTimes(expected.toStdString())));
    }

    // The dialog's crease angle is the converter's --crease-angle; Cancel
    // writes nothing and asks for no file name.
    void surfaceMeshTakesTheDialogsCreaseAngle()
    {
        // The library's cube, whose edges are creases at 90 degrees.
        fixtures::ScratchFolder app("export-crease-app"), cli("export-crease-cli");
        const QString cliFolder = QString::fromStdString(cli.path);
        const QString cube = QDir(cliFolder).filePath(QStringLiteral("cube.spt"));
        // The library shape is first converted to cube.spt, so that the program and the converter
        // then export from the very same input file.
        QVERIFY(!convert(cliFolder, "cube.spt", {"--version1"}, QStringLiteral(QUON_DATA_DIR "/Clip Shapes/cube"))
                     .isEmpty());
        AppHarness h;
        h.ui.openPath = cube;
        QVERIFY(h.trigger(CmdImportSpatch));
        h.ui.savePath = QDir(QString::fromStdString(app.path)).filePath(QStringLiteral("scene.glb"));
        // 120 lies above the cube's 90 degree edges, so the answer has a visible effect on the
        // output.
        h.ui.surfaceMeshAnswer.creaseAngle = 120;
        QVERIFY(h.trigger(CmdExportMeshGlb));
        QCOMPARE(h.ui.surfaceMeshAsked, 1);
        const QByteArray smooth = readAll(h.ui.savePath);
        QCOMPARE(smooth, convert(cliFolder, "scene.glb", {"--crease-angle", "120"}, cube));
        // Proves that the angle matters: if both sides ignored it, the comparison above would pass
        // as well.
        QVERIFY(smooth != convert(cliFolder, "scene.glb", {}, cube));

        // The first export's file is removed, so that a file found below could only come from the
        // cancelled export.
        QFile::remove(h.ui.savePath);
        h.ui.acceptSurfaceMesh = false;
        h.trigger(CmdExportMeshGlb);
        QVERIFY(!QFile::exists(h.ui.savePath));
        // Still the one chooser of the first export: the cancelled one did not get as far as
        // asking for a name.
        QCOMPARE(h.ui.saveChoosers.size(), size_t(1));
    }

    // The subdivision of the window last clicked is the one exported; objects
    // without surfaces are named after the file is written.
    void surfaceMeshFollowsTheActiveWindowAndNamesWhatIsLeftOut()
    {
        AppHarness h;
        h.ui.openPath = fixture();
        QVERIFY(h.trigger(CmdImportSpatch));
        // One vertex and no surface: an object that a surface mesh export has to leave out.
        CSpatchObj* wire = h.doc().addNewObject();
        wire->addVertex(0, 0, 0);
        h.doc().activeWindow = 2;
        // Set for window 2 only, the active one, and matched by --smoothness 7 below; taking
        // another window's value would change the mesh.
        h.doc().settings.surfaceSmoothness[2] = 7;
        fixtures::ScratchFolder app("export-mesh-app"), cli("export-mesh-cli");
        h.ui.savePath = QDir(QString::fromStdString(app.path)).filePath(QStringLiteral("scene.stl"));
        QVERIFY(h.trigger(CmdExportMeshStl));
        QCOMPARE(h.ui.lastCaption(), QStringLiteral("Surface Mesh"));
        QVERIFY2(h.ui.lastText().contains(QString::fromStdString("\"" + wire->name + "\"")),
                 qPrintable(h.ui.lastText()));
        // The converter reads the fixture, which does not have the extra object. Equal bytes
        // therefore also show that the object left no trace in the file.
        QCOMPARE(readAll(h.ui.savePath),
                 convert(QString::fromStdString(cli.path), "scene.stl", {"--smoothness", "7"}));

        h.ui.savePath = QDir(QString::fromStdString(app.path)).filePath(QStringLiteral("scene.3mf"));
        QVERIFY(h.trigger(CmdExportMesh3mf));
        // A zip archive begins with PK; the bytes are not compared with the converter's because of
        // the times stored in the entries.
        QVERIFY(readAll(h.ui.savePath).startsWith("PK"));
    }

    void surfaceMeshOfASceneWithoutSurfacesWritesNothing()
    {
        AppHarness h;
        CSpatchObj* wire = h.doc().addNewObject();
        wire->addVertex(0, 0, 0);
        fixtures::ScratchFolder folder("export-mesh-none");
        h.ui.savePath = QDir(QString::fromStdString(folder.path)).filePath(QStringLiteral("scene.glb"));
        // The command is enabled even though nothing can be exported, and trigger returns true;
        // the refusal reaches the user as a message.
        QVERIFY(h.state(CmdExportMeshGlb).enabled);
        QVERIFY(h.trigger(CmdExportMeshGlb));
        QCOMPARE(h.ui.lastCaption(), QStringLiteral("error"));
        QVERIFY2(h.ui.lastText().contains(QStringLiteral("no surface to export")), qPrintable(h.ui.lastText()));
        QVERIFY(!QFile::exists(h.ui.savePath));
    }

    void overwritingAsksAndNoKeepsTheFile()
    {
        AppHarness h;
        h.ui.openPath = fixture();
        h.trigger(CmdImportSpatch);
        fixtures::ScratchFolder folder("export-overwrite");
        h.ui.savePath = QDir(QString::fromStdString(folder.path)).filePath(QStringLiteral("scene.mqo"));
        // The file has to exist before the export, or there would be nothing to ask about. Its
        // content tells afterwards whether it was replaced.
        writeWholeFile(h.ui.savePath.toStdString(), "keep me");
        h.ui.answers = {MessageAnswer::No};
        // True with the answer No as well: the result says that the command ran, not that a file
        // was written.
        QVERIFY(h.trigger(CmdExportMqo));
        QCOMPARE(h.ui.lastText(), QStringLiteral("Save As OK？"));
        QCOMPARE(h.ui.lastCaption(), QStringLiteral("Check"));
        QCOMPARE(readAll(h.ui.savePath), QByteArray("keep me"));
        h.ui.answers = {MessageAnswer::Yes};
        QVERIFY(h.trigger(CmdExportMqo));
        QVERIFY(readAll(h.ui.savePath).startsWith("Metasequoia Document"));
    }
};

QUON_GUI_TEST_MAIN(ExportGuiTest)
#include "export_gui_test.moc"
