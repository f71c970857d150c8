// The scene commands with their dialogs answered by a script: export flow,
// import, shape insertion, the point keys, help and the document counts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <filesystem>
#include <sys/stat.h>

#include "app/quon_app.h"
#include "app/scene/document_counts.h"
#include "app/scene/export_command.h"
#include "app/scene/help_command.h"
#include "app/scene/import_command.h"
#include "app/scene/scene_file_commands.h"
#include "app/scene/shape_insert.h"
#include "app/scene/shortcut_commands.h"
#include "app/support/scripted_ui.h"
#include "document/quon_doc.h"
#include "io/scene/scene_file.h"
#include "io/spatch/spatch_import.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace {

// Runs the scene commands on a batch document in a scratch folder, with a scripted UI standing in
// for the choosers, dialogs and message boxes. A test first sets the script (paths, answers,
// accept flags), then calls a command with a null parent widget, and last checks the return value,
// the requests the script recorded, and the document or the files on disk. The records pile up
// within a test, so one that runs several commands clears the messages, replaces the whole script
// or counts on from the earlier runs.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}
QString fixture(const char* name)
{
    return q(testDataPath(std::string("app/fixtures/") + name));
}

// Each test gets its own fixture object, so files, objects and recorded dialogs do not carry over
// from one test to the next.
class SceneCommands : public ::testing::Test {
protected:
    fixtures::ScratchFolder scratch{"scene-commands"};
    // Built from scratch.path, so scratch has to stay declared above it: members are constructed
    // in declaration order and destroyed in reverse, which also keeps the folder until the
    // document is gone.
    CQuonDoc doc{DocumentMode::Batch, scratch.path};
    ScriptedUi ui;

    void SetUp() override { doc.onNewDocument(); }
    QString path(const char* name) const { return q(scratch.path + "/" + name); }

    // Adds a square of 4 vertices and 1 quad and marks it current; other totals here, such as 4 +
    // 16 and 12, build on that size. It sets the flag directly and does not clear it on other
    // objects, so call it only while no other object is current. The document owns the object; the
    // reference is for use within the test.
    CSpatchObj& currentSquare()
    {
        CSpatchObj& object = cage::addObject(doc, "square", 10, 20, 30);
        cage::buildSquare(object, 0, 0, 0, 1);
        object.current = 1;
        return object;
    }
};

// --- export flow

TEST_F(SceneCommands, ExportAsksNothingWhileDisabled)
{
    // The document is still empty here. runExport makes the same check itself and returns before
    // any chooser opens, so it does not rely on a disabled menu item.
    EXPECT_FALSE(exportEnabled(doc, ExportFormat::Pov));
    EXPECT_FALSE(runExport(doc, ui, nullptr, ExportFormat::Pov));
    EXPECT_TRUE(ui.saveChoosers.empty());
}

TEST_F(SceneCommands, ExportEnableRules)
{
    CSpatchObj& object = cage::addObject(doc, "a", 1, 2, 3);
    // The object is not current yet: these formats need only some object in the document.
    for (ExportFormat f : {ExportFormat::Pov, ExportFormat::MegaPov, ExportFormat::Rib, ExportFormat::Lightflow,
                           ExportFormat::Mqo, ExportFormat::Spatch})
        EXPECT_TRUE(exportEnabled(doc, f));
    // The cage formats export the current object, so they need one.
    EXPECT_FALSE(exportEnabled(doc, ExportFormat::Obj));
    EXPECT_FALSE(exportEnabled(doc, ExportFormat::Pyg));
    object.current = 1;
    EXPECT_TRUE(exportEnabled(doc, ExportFormat::Obj));
    EXPECT_TRUE(exportEnabled(doc, ExportFormat::Pyg));
}

// The filters are pairs of label and pattern split by "|" and closed by "||". Both POV formats
// share one extension and one filter, so the chosen file name alone cannot tell them apart.
TEST_F(SceneCommands, ExportChoosersCarryTheFormatsFilters)
{
    const struct {
        ExportFormat f;
        const char* ext;
        const char* filter;
    } table[] = {
        {ExportFormat::Pov, "pov", "POV-Rayﾌｧｲﾙ(*.pov)|*.pov||"},
        {ExportFormat::MegaPov, "pov", "POV-Rayﾌｧｲﾙ(*.pov)|*.pov||"},
        {ExportFormat::Rib, "rib", "RenderManﾌｧｲﾙ(*.rib)|*.rib||"},
        {ExportFormat::Lightflow, "py", "Lightflowﾌｧｲﾙ(*.py)|*.py||"},
        {ExportFormat::Obj, "obj", "Wavefrontﾌｧｲﾙ(*.obj)|*.obj||"},
        {ExportFormat::Mqo, "mqo", "mqoﾌｧｲﾙ(*.mqo)|*.mqo||"},
        {ExportFormat::Pyg, "pyg", "pygﾌｧｲﾙ(*.pyg)|*.pyg||"},
        {ExportFormat::Spatch, "spt", "sptﾌｧｲﾙ(*.spt)|*.spt||"},
    };
    for (const auto& row : table) {
        const FileChooserRequest request = exportChooser(row.f);
        EXPECT_EQ(request.defaultExtension, QString::fromUtf8(row.ext));
        // The chooser opens with a wildcard as its name, for example "*.pov", and not with a name
        // taken from the scene.
        EXPECT_EQ(request.initialName, QStringLiteral("*.") + QString::fromUtf8(row.ext));
        EXPECT_EQ(request.filter, QString::fromUtf8(row.filter));
    }
}

TEST_F(SceneCommands, ExportOverAnExistingFileAsksFirst)
{
    currentSquare();
    const QString target = path("scene.pov");
    // The text "old" is a marker: finding it afterwards proves the file was not touched, and
    // losing it proves the export wrote over it.
    writeWholeFile(target.toStdString(), "old");
    ui.savePath = target;

    ui.answers = {MessageAnswer::No};
    EXPECT_FALSE(runExport(doc, ui, nullptr, ExportFormat::Pov));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Save As OK？"));
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Check"));
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(readWholeFile(target.toStdString()), "old");

    // The first run used up its own answer, so the second run gets a new one. The message of the
    // first run is still recorded, which is why the count is not checked again.
    ui.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(runExport(doc, ui, nullptr, ExportFormat::Pov));
    EXPECT_NE(readWholeFile(target.toStdString()), "old");
}

TEST_F(SceneCommands, ExportToANewFileAsksNoQuestionAndCancelWritesNothing)
{
    currentSquare();
    ui.savePath = path("new.spt");
    EXPECT_TRUE(runExport(doc, ui, nullptr, ExportFormat::Spatch));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(QFile::exists(ui.savePath));

    // An empty path is how the script plays a cancelled chooser. The same convention holds for
    // openPath.
    ui.savePath.clear();  // cancelled
    EXPECT_FALSE(runExport(doc, ui, nullptr, ExportFormat::Mqo));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SceneCommands, CageFormatsAskTheExportSetDialogFirst)
{
    currentSquare();
    ui.savePath = path("cage.obj");
    // Declining this dialog has to end the export by itself: savePath already holds a usable name,
    // so a file would appear if the command went on.
    ui.acceptExportSet = false;
    EXPECT_FALSE(runExport(doc, ui, nullptr, ExportFormat::Obj));
    EXPECT_TRUE(ui.saveChoosers.empty());  // cancelled before the file dialog

    ui.acceptExportSet = true;
    EXPECT_TRUE(runExport(doc, ui, nullptr, ExportFormat::Obj));
    ui.savePath = path("cage.pyg");
    // The script notes one offer for each time the dialog opens, declined or not: the declined Obj
    // run, the accepted Obj run and this Pyg run give false, false, true.
    EXPECT_TRUE(runExport(doc, ui, nullptr, ExportFormat::Pyg));
    // Only Pygmalion offers "Create all surfaces".
    EXPECT_EQ(ui.exportSetOffers, (std::vector<bool>{false, false, true}));
    // The others never ask.
    ui.savePath = path("scene.rib");
    EXPECT_TRUE(runExport(doc, ui, nullptr, ExportFormat::Rib));
    // Still 3 after the Rib export, so that run did not open the dialog.
    EXPECT_EQ(ui.exportSetOffers.size(), 3u);
}

TEST_F(SceneCommands, ExportThatCannotWriteSaysSo)
{
    currentSquare();
    // The missing folder makes the write fail. As the target does not exist either, no overwrite
    // question comes up, and the single message counted below is the error itself.
    ui.savePath = path("no-such-folder/scene.pov");
    EXPECT_FALSE(runExport(doc, ui, nullptr, ExportFormat::Pov));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastCaption(), QStringLiteral("error"));
    EXPECT_FALSE(QFile::exists(ui.savePath));
}

TEST_F(SceneCommands, ExportOverAReadOnlyFileSaysWhyAndKeepsIt)
{
    currentSquare();
    ui.savePath = path("kept.pov");
    writeWholeFile(ui.savePath.toStdString(), "old");
    // Mode 0444 takes the write permission from everybody, the owner included. The ASSERT stops
    // the test if the mode cannot be set, since the checks below would then mean nothing.
    ASSERT_EQ(::chmod(ui.savePath.toLocal8Bit().constData(), 0444), 0);
    EXPECT_FALSE(runExport(doc, ui, nullptr, ExportFormat::Pov));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("\"%1\": the file is read-only").arg(ui.savePath)))
        << ui.lastText().toStdString();
    EXPECT_EQ(readWholeFile(ui.savePath.toStdString()), "old");
}

// --- saving a scene

// A scene whose file may not be written: Save says why and offers Save As;
// Save As refuses such a name and asks again. The read-only file is kept.
TEST_F(SceneCommands, SaveOverAReadOnlyFileSaysWhyAndOffersAnotherName)
{
    currentSquare();
    const QString readOnly = path("kept.qps"), other = path("other.qps");
    writeWholeFile(readOnly.toStdString(), "old");
    ASSERT_EQ(::chmod(readOnly.toLocal8Bit().constData(), 0444), 0);
    const std::string reason = "Cannot replace \"" + readOnly.toStdString() + "\": the file is read-only";
    // One row per command: run is the command, chosen holds the names its choosers return in
    // order, and choosers is how many of them must open.
    struct Case {
        const char* how;
        bool (*run)(CQuonDoc&, UiServices&, QWidget*);
        std::deque<QString> chosen;
        size_t choosers;
    };
    // Save starts from the document's own path, fails on it and opens one chooser, which returns
    // the other name. Save As opens its chooser first, is given the read-only name, refuses it and
    // opens a second one. Either way there is exactly one message.
    const Case cases[] = {
        {"Save", runSave, {other}, 1},
        {"Save As", runSaveAs, {readOnly, other}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A new script drops the messages and choosers recorded for the previous row, so the
        // counts below start from zero.
        ui = ScriptedUi();
        // The previous row saved to this name. Left in place, the file would make the existence
        // check below pass without a save, and the next save would meet an existing file.
        QFile::remove(other);
        // A successful save moves sceneFilePath to the other name, so each row has to point it
        // back at the read-only file.
        doc.sceneFilePath = readOnly.toStdString();
        ui.savePaths = c.chosen;
        ASSERT_TRUE(c.run(doc, ui, nullptr));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.lastText().toStdString(),
                  "The scene could not be saved to " + readOnly.toStdString() + ".\n" + reason);
        ASSERT_EQ(ui.saveChoosers.size(), c.choosers);
        // The last chooser still proposes the refused path, so the user can edit that name instead
        // of typing a new one.
        EXPECT_EQ(ui.saveChoosers.back().initialName, readOnly);
        EXPECT_EQ(doc.sceneFilePath, other.toStdString());
        EXPECT_TRUE(QFile::exists(other));
        EXPECT_EQ(readWholeFile(readOnly.toStdString()), "old");
    }
}

// --- import

TEST_F(SceneCommands, ImportNamesColoursAndSelectsTheLayers)
{
    ui.openPath = fixture("two_layers.spt");
    ASSERT_TRUE(runImport(doc, ui, nullptr));
    // The dialog opened with the layer colours of the table.
    ASSERT_EQ(ui.importDefaultsSeen.size(), 1u);
    EXPECT_EQ(ui.importDefaultsSeen[0].layerColours[0], packColour(234, 252, 190));
    EXPECT_EQ(ui.importDefaultsSeen[0].layerColours[7], packColour(193, 193, 193));
    EXPECT_FALSE(ui.importDefaultsSeen[0].shiftCenter);
    ASSERT_EQ(ui.openChoosers.size(), 1u);
    EXPECT_EQ(ui.openChoosers[0].filter, QStringLiteral("sptﾌｧｲﾙ(*.spt)|*.spt||"));

    ASSERT_EQ(doc.objects.size(), 2u);
    EXPECT_EQ(doc.objects[0]->name, "two_layers[Layer1]");
    // The number in the name is the layer's number in the file, not the object's place in the
    // document: Layer3 arrives as the second object.
    EXPECT_EQ(doc.objects[1]->name, "two_layers[Layer3]");
    EXPECT_EQ(doc.objects[1]->colour, packColour(186, 170, 242));
    // With no current object before the import, the first imported one becomes current. The second
    // import below finds one and leaves it alone.
    EXPECT_EQ(doc.currentObject(), doc.objects[0].get());
    EXPECT_EQ(doc.objects[0]->surfaces.size(), 1u);
    // Zero means that each start of the wait cursor was matched by an end. The refused imports and
    // failed inserts further down check the same, as an early return could leave it on.
    EXPECT_EQ(ui.waitCursorDepth, 0);

    // The same file again: new names, the current object stays.
    ASSERT_TRUE(runImport(doc, ui, nullptr));
    ASSERT_EQ(doc.objects.size(), 4u);
    EXPECT_EQ(doc.objects[2]->name, "two_layers[Layer1] _01");
    EXPECT_EQ(doc.currentObject(), doc.objects[0].get());
}

TEST_F(SceneCommands, ImportTakesTheDialogsColoursAndShift)
{
    // Makes the dialog return importAnswer. That starts from the defaults, so only the first
    // colour and the shift differ from a plain import.
    ui.overrideImportSetting = true;
    ui.importAnswer = importDialogDefaults();
    ui.importAnswer.layerColours[0] = packColour(1, 2, 3);
    ui.importAnswer.shiftCenter = true;
    ui.openPath = fixture("two_layers.spt");
    ASSERT_TRUE(runImport(doc, ui, nullptr));
    EXPECT_EQ(doc.objects[0]->colour, packColour(1, 2, 3));
    // The file spans x from -2 to 4: its centre x = 1 moves to the origin.
    EXPECT_FLOAT_EQ(doc.objects[0]->vertices[0]->x, -3.0f);
}

TEST_F(SceneCommands, ImportCancelledOrRefusedAddsNothing)
{
    ui.acceptImportSetting = false;
    ui.openPath = fixture("two_layers.spt");
    EXPECT_FALSE(runImport(doc, ui, nullptr));
    // The settings dialog comes before the file chooser, so declining it means no file is ever
    // asked for.
    EXPECT_TRUE(ui.openChoosers.empty());

    ui.acceptImportSetting = true;
    ui.openPath.clear();
    EXPECT_FALSE(runImport(doc, ui, nullptr));

    const struct {
        QString file;
        bool exactText;
    } refused[] = {
        {path("scene.SPT"), true},  // the extension is compared exactly
        {fixture("not_spatch.spt"), false},
        {path("missing.spt"), false},
    };
    // The content is a valid model that imports under its own name, so the refusal can only come
    // from the upper-case extension.
    QFile::copy(fixture("two_layers.spt"), path("scene.SPT"));
    for (const auto& r : refused) {
        ui.messages.clear();
        // Called directly, past both dialogs, so the one message counted is the refusal.
        EXPECT_FALSE(importSpatchFile(doc, ui, nullptr, r.file, importDialogDefaults()));
        ASSERT_EQ(ui.messages.size(), 1u) << r.file.toStdString();
        EXPECT_EQ(ui.lastCaption(), QStringLiteral("エラー"));
        if (r.exactText) {
            EXPECT_EQ(ui.lastText(), QStringLiteral("sPatchのファイルではありません"));
        }
        EXPECT_EQ(ui.waitCursorDepth, 0);
    }
    // The messages are cleared on each pass, so this looks at the last row, the missing file.
    // Reordering the table changes what is checked here.
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("could not be read")));
    EXPECT_TRUE(doc.objects.empty());
}

// The program name in front is skipped, and so is whatever starts with a dash. Only "--language"
// in its two-word form also takes the next argument with it; after "-style" the next argument is
// already the file.
TEST(StartupArguments, TheFirstNonOptionNamesTheFile)
{
    EXPECT_EQ(startupFileArgument({"quonpatch"}), QString());
    EXPECT_EQ(startupFileArgument({"quonpatch", "scene.spt"}), QStringLiteral("scene.spt"));
    EXPECT_EQ(startupFileArgument({"quonpatch", "-style", "scene.spt"}), QStringLiteral("scene.spt"));
    // The language option's value is no file.
    EXPECT_EQ(startupFileArgument({"quonpatch", "--language", "ja", "scene.spt"}), QStringLiteral("scene.spt"));
    EXPECT_EQ(startupFileArgument({"quonpatch", "--language=ja", "scene.spt"}), QStringLiteral("scene.spt"));
}

// --- shape library

TEST_F(SceneCommands, InsertAppendsTheShapeAndSelectsOnlyIt)
{
    EXPECT_FALSE(shapeInsertEnabled(doc));
    CSpatchObj& object = currentSquare();
    EXPECT_TRUE(shapeInsertEnabled(doc));
    // Selected beforehand to show that inserting a shape drops the old selection.
    object.selectVertex(object.vertices[0].get(), 1);

    // The scratch program folder has no shapes: the installed ones are used.
    ASSERT_TRUE(insertShape(doc, ui, nullptr, LibraryShape::Box));
    ASSERT_TRUE(insertShape(doc, ui, nullptr, LibraryShape::Box));
    // Each box adds 8 vertices to the 4 of the square. Both went into the current object, so
    // indices 4 to 11 are the first box and 12 to 19 the second, the only ones left selected.
    ASSERT_EQ(object.vertices.size(), 4u + 16u);
    for (size_t i = 0; i < object.vertices.size(); ++i)
        EXPECT_EQ(object.vertices[i]->selected, i >= 12 ? 1 : 0) << i;
    EXPECT_EQ(doc.objects.size(), 1u);
    EXPECT_TRUE(ui.messages.empty());

    object.editable = 0;
    EXPECT_FALSE(shapeInsertEnabled(doc));
    // Set back before shown is cleared, so that each flag is seen to disable insertion on its own.
    object.editable = 1;
    object.shown = 0;
    EXPECT_FALSE(shapeInsertEnabled(doc));
}

TEST_F(SceneCommands, InsertReportsMissingAndBrokenShapeFiles)
{
    CSpatchObj& object = currentSquare();
    // A shape folder in the program folder takes precedence over the installed one.
    QDir(q(scratch.path)).mkpath(QStringLiteral("Clip Shapes/cube"));  // a folder, not a file
    // This file can be opened but ends after its version line. So the box fails at reading the
    // file and the sphere at building the model, and the two give different messages. Neither may
    // leave vertices behind in the object.
    writeWholeFile(scratch.path + "/Clip Shapes/sphere", "sPatches\nversion 2\n");

    EXPECT_FALSE(insertShape(doc, ui, nullptr, LibraryShape::Box));
    EXPECT_EQ(ui.lastText(), QStringLiteral("fail to create"));
    EXPECT_EQ(ui.lastCaption(), QStringLiteral("error"));

    EXPECT_FALSE(insertShape(doc, ui, nullptr, LibraryShape::Sphere));
    EXPECT_EQ(ui.lastText(), QStringLiteral("モデルの作成に失敗しました"));
    EXPECT_EQ(ui.lastCaption(), QStringLiteral("エラー"));
    EXPECT_EQ(object.vertices.size(), 4u);
    EXPECT_EQ(ui.waitCursorDepth, 0);
}

// --- the point keys C, Enter and Delete

TEST_F(SceneCommands, PointKeysNeedACurrentObject)
{
    for (PointCommand c :
         {PointCommand::SelectConnected, PointCommand::UnselectAll, PointCommand::DeleteSelected}) {
        ui.messages.clear();
        runPointCommand(doc, ui, c);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.lastText(), QStringLiteral("オブジェクトが選択されていません"));
        EXPECT_EQ(ui.lastCaption(), QStringLiteral("エラー"));
    }
}

TEST_F(SceneCommands, PointKeysActOnTheSelection)
{
    CSpatchObj& object = currentSquare();
    runPointCommand(doc, ui, PointCommand::DeleteSelected);  // nothing selected: nothing happens
    EXPECT_EQ(object.vertices.size(), 4u);

    object.selectVertex(object.vertices[0].get(), 1);
    // The selection spreads from the one selected vertex along the square to all 4.
    runPointCommand(doc, ui, PointCommand::SelectConnected);
    EXPECT_EQ(object.countSelected(), 4);
    runPointCommand(doc, ui, PointCommand::UnselectAll);
    EXPECT_EQ(object.countSelected(), 0);
    object.selectVertex(object.vertices[1].get(), 1);
    runPointCommand(doc, ui, PointCommand::DeleteSelected);
    EXPECT_EQ(object.vertices.size(), 3u);
    EXPECT_TRUE(ui.messages.empty());
}

// --- help

TEST_F(SceneCommands, HelpOpensThePageOrSaysItIsMissing)
{
    openHelp(doc, ui, nullptr, QStringList());
    EXPECT_EQ(ui.lastText(), QStringLiteral("ヘルプが見つかりませんでした"));
    EXPECT_TRUE(ui.opened.empty());

    writeWholeFile(scratch.path + "/help.html", "<html></html>");
    ui.messages.clear();
    openHelp(doc, ui, nullptr, QStringList());
    ASSERT_EQ(ui.opened.size(), 1u);
    EXPECT_EQ(ui.opened[0], path("help.html"));
    EXPECT_TRUE(ui.messages.empty());

    // Without a viewer on the desktop the page shows in a window of our own.
    ui.desktopOpens = false;
    openHelp(doc, ui, nullptr, QStringList());
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(ui.helpPages.size(), 1u);
    EXPECT_EQ(ui.helpPages[0], path("help.html"));
}

// The program folder has no help page in this test, so the search goes on to the folders passed in
// the list.
TEST_F(SceneCommands, HelpFallsBackToTheInstalledPage)
{
    const std::string installed = scratch.path + "/share";
    std::filesystem::create_directories(installed);
    writeWholeFile(installed + "/help.html", "<html></html>");
    openHelp(doc, ui, nullptr, QStringList{q(installed)});
    ASSERT_EQ(ui.opened.size(), 1u);
    EXPECT_EQ(ui.opened[0], q(installed + "/help.html"));
}

// --- the Document dialog's numbers

TEST_F(SceneCommands, DocumentCountsAllObjectsAndTheCurrentOne)
{
    EXPECT_EQ(countDocument(doc).allVertices, 0);
    CSpatchObj& first = cage::addObject(doc, "first", 1, 1, 1);
    cage::buildGrid(first, 4, 2, 0, 0, 0, 1);  // 8 vertices, 3 quads
    CSpatchObj& second = currentSquare();      // 4 vertices, 1 quad
    second.selectVertex(second.vertices[0].get(), 1);
    second.selectVertex(second.vertices[1].get(), 1);
    // Hidden vertices stay in the totals: currentVertices below is still 4, with this one counted
    // once more in currentHidden.
    second.vertices[3]->hidden = 1;

    const DocumentCounts n = countDocument(doc);
    EXPECT_EQ(n.allVertices, 12);
    EXPECT_EQ(n.allSurfaces, 4);  // rebuilt first: both objects were stale
    // An edge shared by two quads counts once: the 4 by 2 grid has 2 rows of 3 edges and 4 edges
    // across, 6 + 4 = 10, and the square adds its 4.
    EXPECT_EQ(n.allCurves, 10 + 4);
    EXPECT_EQ(n.currentVertices, 4);
    EXPECT_EQ(n.currentSurfaces, 1);
    EXPECT_EQ(n.currentSelected, 2);
    EXPECT_EQ(n.currentHidden, 1);
}

}  // namespace

// --- reference pictures at open

TEST_F(SceneCommands, AMissingReferencePictureGivesOneNoteAndTheSceneOpens)
{
    currentSquare();
    const std::string picture = scratch.path + "/front.png";
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(q(picture)));
    }
    // Two slots point at missing files and one at a real picture, so a note per missing file would
    // show up as a second message.
    doc.referencePictures[0].path = scratch.path + "/gone.png";
    doc.referencePictures[2].path = picture;
    doc.referencePictures[3].path = scratch.path + "/also gone.jpg";
    std::string error;
    ASSERT_TRUE(writeSceneFile(scratch.path + "/vase.qps", doc, error)) << error;

    // The scene is opened in a second document, so what is checked came from the file and not from
    // the document that wrote it.
    CQuonDoc other(DocumentMode::Batch, scratch.path);
    other.onNewDocument();
    ASSERT_TRUE(openSceneOrImport(other, ui, nullptr, path("vase.qps")));
    ASSERT_EQ(ui.messages.size(), 1u);
    const QString& note = ui.messages[0].text;
    EXPECT_TRUE(note.contains(q(scratch.path + "/gone.png"))) << note.toStdString();
    EXPECT_TRUE(note.contains(q(scratch.path + "/also gone.jpg"))) << note.toStdString();
    EXPECT_FALSE(note.contains(q(picture))) << "the picture that is there is not named";
    EXPECT_EQ(other.objects.size(), 1u);
    // The path stays in the document although nothing could be loaded from it, so saving the scene
    // again does not lose the reference.
    EXPECT_EQ(other.referencePictures[0].path, scratch.path + "/gone.png") << "kept for when it comes back";

    ui.messages.clear();
    // Opening over a scene that was just opened and not changed raises no question about unsaved
    // work, so the note stays the only message.
    ASSERT_TRUE(openSceneOrImport(other, ui, nullptr, path("vase.qps")));
    EXPECT_EQ(ui.messages.size(), 1u) << "the same note again, and no other question";
}
