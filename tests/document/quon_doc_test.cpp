/*
 * Follows a document through its life: construction reads or creates the settings file,
 * onNewDocument resets cameras and scene, and destruction saves the settings. Tests of the saving
 * put the document in an inner block, so that its end triggers the save, and then read the file
 * back from the fixture's scratch folder. Most tests of lists, names and windows use batch mode,
 * which leaves that file alone. The remaining tests cover the name counter, the random colours and
 * the pointer to the active document.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "document/active_document.h"
#include "document/quon_doc.h"
#include "document/random_colour.h"
#include "document/unique_name.h"
#include "document_fixture.h"
#include "files/shift_jis.h"
#include "settings/settings_file.h"

namespace {

namespace fs = std::filesystem;

TEST_F(DocumentTest, ConstructionGivesTheInitialValues)
{
    // The scratch folder holds no settings file yet, so the settings checked below are the
    // built-in defaults and there is no message to report.
    CQuonDoc doc(DocumentMode::Desktop, folder);
    const int switches[8] = {1, 1, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(doc.quadSearchSwitches.s[i], switches[i]);
    EXPECT_TRUE(doc.objects.empty() && doc.lights.empty() && doc.materials.empty() && doc.windows.empty());
    EXPECT_TRUE(doc.clipboard.vertices.empty());
    EXPECT_EQ(doc.nearDistance, 0.05f);
    EXPECT_EQ(doc.programFolder, folder);
    EXPECT_EQ(doc.activeWindow, 0);
    EXPECT_EQ(doc.axisLockX + doc.axisLockY + doc.axisLockZ, 3);
    EXPECT_EQ(doc.englishMessages, 1);
    for (int i = 0; i < kWindowCount; ++i) {
        // Both sets of cameras start at the same place; the separate position of each window comes
        // only with onNewDocument.
        EXPECT_TRUE(doc.viewCameras[i].location.sameComponents(Vector3(0, 0, -10)));
        EXPECT_TRUE(doc.memoCameras[i].location.sameComponents(Vector3(0, 0, -10)));
    }
    EXPECT_EQ(doc.settings.leftMode, 302);
    EXPECT_EQ(doc.settings.povRayPath, "/usr/bin/povray");
    EXPECT_EQ(doc.settingsMessage, "");
}

TEST_F(DocumentTest, FirstStartWritesTheSettingsFileAndLaterStartsReadIt)
{
    {
        CQuonDoc doc(DocumentMode::Desktop, folder);
        // The file exists as soon as the constructor returns, not only after the save at the end.
        // It is stored as Shift-JIS, so the formatted text is converted before the bytes are
        // compared.
        EXPECT_EQ(readWholeFile(folder + "/quon.ini"), utf8ToShiftJis(formatSettingsText(AppSettings())));
        doc.settings.leftMode = MouseMode::Select;
        // The space in the path has to survive writing and reading.
        doc.settings.bmrtPath = "/opt/bmrt 2.6/rendrib";
    }  // destruction saves
    CQuonDoc again(DocumentMode::Desktop, folder);
    EXPECT_EQ(again.settings.leftMode, MouseMode::Select);
    EXPECT_EQ(again.settings.bmrtPath, "/opt/bmrt 2.6/rendrib");
}

TEST_F(DocumentTest, ASettingsFileWithOneBadValueKeepsTheRestAndIsNotOverwrittenAtExit)
{
    AppSettings custom;
    custom.povRayPath = "/opt/povray 3.7/bin/povray";
    custom.bg_color = packColour(10, 20, 30);
    std::string text = formatSettingsText(custom);
    // This relies on the formatted text having a line that ends in 2. If there were none, rfind
    // would return npos and replace would throw.
    text.replace(text.rfind(" 2\n"), 3, " two\n");  // the last value is a word
    const std::string bytes = utf8ToShiftJis(text);
    writeWholeFile(folder + "/quon.ini", bytes);
    {
        CQuonDoc doc(DocumentMode::Desktop, folder);
        // The message quotes the rejected word, while values that could be read, such as the path
        // and the colour, are still taken over.
        EXPECT_NE(doc.settingsMessage.find("\"two\""), std::string::npos) << doc.settingsMessage;
        EXPECT_EQ(doc.settings.povRayPath, custom.povRayPath);
        EXPECT_EQ(doc.settings.bg_color, custom.bg_color);
    }
    // The document has been destroyed by now, yet the file is the same to the byte: a save would
    // have replaced the user's faulty line with a default.
    EXPECT_EQ(readWholeFile(folder + "/quon.ini"), bytes);
    EXPECT_FALSE(fs::exists(folder + "/quon.ini.bak"));
}

TEST_F(DocumentTest, TheStartFolderIsTheCurrentDirectory)
{
    // The working directory belongs to the whole process. It is put back below, before TearDown
    // deletes the scratch folder, so that later tests do not run in a directory that is gone.
    const std::string previous = currentDirectory();
    ASSERT_EQ(::chdir(folder.c_str()), 0);
    {
        CQuonDoc doc;
        // Both sides are resolved because the scratch path may run through a symbolic link, which
        // the current directory reports in its resolved form.
        EXPECT_EQ(fs::canonical(doc.programFolder), fs::canonical(folder));
        EXPECT_TRUE(fs::exists(folder + "/quon.ini"));
        doc.settings.vertexSelectOption = 1;
    }
    ASSERT_EQ(::chdir(previous.c_str()), 0);
    AppSettings read;
    EXPECT_EQ(LoadSettingsFile(folder, read), "");
    EXPECT_EQ(read.vertexSelectOption, 1);
}

TEST_F(DocumentTest, DestructionSavesTheSettings)
{
    {
        auto doc = makeDocument();
        // The constructor has already written a file with the defaults, so the 77 read back below
        // can come only from the save at destruction.
        doc->settings.gridCount[3] = 77;
        FakeViewportWindow window;
        doc->registerWindow(&window, 11);
    }
    AppSettings read;
    EXPECT_EQ(LoadSettingsFile(folder, read), "");
    EXPECT_EQ(read.gridCount[3], 77);
}

TEST_F(DocumentTest, BatchDocumentsTouchNoFile)
{
    // The file says 1, the default is 302 and the document is later set to 5. Seeing 302 shows
    // that the file was not read, and unchanged bytes show that the 5 was not written.
    writeWholeFile(folder + "/quon.ini", utf8ToShiftJis(formatSettingsText([] {
                       AppSettings s;
                       s.leftMode = 1;
                       return s;
                   }())));
    const std::string before = readWholeFile(folder + "/quon.ini");
    {
        CQuonDoc doc(DocumentMode::Batch, folder);
        EXPECT_EQ(doc.settings.leftMode, 302);
        doc.settings.leftMode = 5;
    }
    EXPECT_EQ(readWholeFile(folder + "/quon.ini"), before);
}

TEST_F(DocumentTest, NewDocumentSetsTheWindowCamerasAndEmptiesTheScene)
{
    CQuonDoc doc(DocumentMode::Desktop, folder);
    // Gives every camera values that differ from those of a new document, to tell the fields that
    // are reset (look_at, angle, roll) from those that are kept (viewWidth, and fixedAspect
    // outside window B).
    for (ViewCamera& c : doc.viewCameras) {
        c.look_at.set(1, 2, 3);
        c.angle = 70;
        c.roll = 30;
        c.fixedAspect = 1;
        c.viewWidth = 300;
    }
    doc.memoCameras[2].location.set(4, 4, 4);
    doc.newObject();
    doc.newLight();
    doc.newMaterial();
    ASSERT_TRUE(doc.onNewDocument());

    // Windows 0, 2 and 3 look along an axis, from the top, the front and the right, with
    // projection 1. Window 1 looks at the origin from a corner with projection 0.
    const struct {
        Vector3 location;
        int projection;
    } expected[kWindowCount] = {{{0, 10, 0}, 1}, {{10, 10, -10}, 0}, {{0, 0, -10}, 1}, {{10, 0, 0}, 1}};
    for (int i = 0; i < kWindowCount; ++i) {
        SCOPED_TRACE(i);
        const ViewCamera& c = doc.viewCameras[i];
        EXPECT_TRUE(c.location.sameComponents(expected[i].location));
        EXPECT_TRUE(c.look_at.sameComponents(Vector3(0, 0, 0)));
        EXPECT_EQ(c.projection, expected[i].projection);
        EXPECT_EQ(c.angle, 40.0f);
        EXPECT_EQ(c.roll, 0.0f);
        EXPECT_EQ(c.fixedAspect, 1) << "A, C and D keep theirs, B gets 1";
        EXPECT_EQ(c.viewWidth, 300);
    }
    // All cameras above had fixedAspect 1, which cannot show whether B was set or merely kept its
    // value. In an untouched document A stays at 0 while B becomes 1.
    CQuonDoc fresh(DocumentMode::Batch, folder);
    fresh.onNewDocument();
    EXPECT_EQ(fresh.viewCameras[0].fixedAspect, 0);
    EXPECT_EQ(fresh.viewCameras[1].fixedAspect, 1);
    EXPECT_TRUE(fresh.viewCameras[0].isTopView());
    EXPECT_TRUE(fresh.viewCameras[2].isFrontView());
    EXPECT_TRUE(fresh.viewCameras[3].isRightView());

    // The memo cameras are not part of the reset and keep what was stored in them.
    EXPECT_TRUE(doc.memoCameras[2].location.sameComponents(Vector3(4, 4, 4)));
    EXPECT_TRUE(doc.objects.empty() && doc.lights.empty() && doc.materials.empty());
}

TEST_F(DocumentTest, NewDocumentRedrawsTheViewportsAndEmptiesThePanelsAfterTheFirstTime)
{
    CQuonDoc doc(DocumentMode::Batch, folder);
    FakeViewportWindow viewports[kWindowCount];
    FakePanel panels[4];  // roles 27-30
    FakePanel propertyPage;
    for (int i = 0; i < kWindowCount; ++i)
        doc.registerWindow(&viewports[i], viewportRole(i));
    for (int i = 0; i < 4; ++i)
        doc.registerWindow(&panels[i], kRoleObjectPanel + i);
    // Registered to show that the clearing is limited to the four panel roles; a property page
    // must not be cleared with them.
    doc.registerWindow(&propertyPage, kRoleObjectPage);

    doc.onNewDocument();
    for (const FakeViewportWindow& v : viewports)
        EXPECT_EQ(v.repaints, 1);
    for (const FakePanel& p : panels)
        EXPECT_EQ(p.clears, 0) << "at start-up the panels are already empty";

    // The counts run on from the first call: a second repaint for each viewport, but the first
    // clear for each panel. Viewports are repainted and never cleared.
    doc.onNewDocument();
    for (const FakeViewportWindow& v : viewports) {
        EXPECT_EQ(v.repaints, 2);
        EXPECT_EQ(v.clears, 0);
    }
    for (const FakePanel& p : panels)
        EXPECT_EQ(p.clears, 1);
    EXPECT_EQ(propertyPage.clears, 0);
    // Four viewports, four panels and one property page.
    EXPECT_EQ(doc.windows.size(), 9u) << "the registry survives";
}

TEST_F(DocumentTest, ListsNumberingAndCurrentItems)
{
    CQuonDoc doc(DocumentMode::Batch, folder);
    CSpatchObj* a = doc.newObject();
    CSpatchObj* b = doc.newObject();
    CSpatchObj* c = doc.newObject();
    EXPECT_EQ(doc.objects.back().get(), c);
    EXPECT_EQ(a->name, "spatch_obj");
    EXPECT_EQ(a->colour, 51400u);
    EXPECT_EQ(doc.currentObject(), nullptr);
    // Two objects are flagged on purpose: currentObject returns the first one in list order, so b
    // wins over c.
    b->current = 1;
    c->current = 1;
    EXPECT_EQ(doc.currentObject(), b);
    doc.numberObjects();
    // The sum of 3 together with c at 2 leaves 0 and 1 for the other two, so no index is given
    // twice.
    EXPECT_EQ(a->index + b->index + c->index, 0 + 1 + 2);
    EXPECT_EQ(c->index, 2);

    SceneLight* l0 = doc.newLight();
    SceneLight* l1 = doc.newLight();
    EXPECT_EQ(doc.currentLight(), nullptr);
    l1->current = 1;
    EXPECT_EQ(doc.currentLight(), l1);
    doc.numberLights();
    EXPECT_EQ(l0->index, 0);
    EXPECT_EQ(l1->index, 1);

    doc.newMaterial();
    SceneMaterial* m = doc.newMaterial();
    doc.numberMaterials();
    EXPECT_EQ(m->index, 1);

    doc.clearObjects();
    doc.clearLights();
    doc.clearMaterials();
    EXPECT_TRUE(doc.objects.empty() && doc.lights.empty() && doc.materials.empty());
}

// The base name is tried first as it stands. If it is taken, a number of at least two digits is
// appended to the counted part, starting at 01, and the first free result wins: with 01 and 03 in
// use the answer is 02.
TEST(UniqueNameTest, CounterRule)
{
    struct Case {
        std::vector<std::string> used;
        const char* base;
        // The part the number is appended to. It differs from the base when the base already ends
        // in a number: "patch_obj_00" goes on as "patch_obj_01", not "patch_obj_0001".
        const char* counted;
        const char* expected;
    } cases[] = {
        {{}, "patch_obj_00", "patch_obj_", "patch_obj_00"},
        {{"patch_obj_00"}, "patch_obj_00", "patch_obj_", "patch_obj_01"},
        {{"patch_obj_00", "patch_obj_01", "patch_obj_02", "patch_obj_03", "patch_obj_04", "patch_obj_05",
          "patch_obj_06", "patch_obj_07", "patch_obj_08", "patch_obj_09"},
         "patch_obj_00",
         "patch_obj_",
         "patch_obj_10"},
        {{"box(copy)"}, "box(copy)", "box(copy)", "box(copy)01"},
        {{"box(copy)", "box(copy)01", "box(copy)03"}, "box(copy)", "box(copy)", "box(copy)02"},
        {{"Box(copy)"}, "box(copy)", "box(copy)", "box(copy)"},  // case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto used = [&](const std::string& n) {
            return std::find(c.used.begin(), c.used.end(), n) != c.used.end();
        };
        EXPECT_EQ(uniqueName(c.base, c.counted, used), c.expected);
    }
    std::vector<std::string> many;
    // Takes m01 to m10, padded as uniqueName pads them, so the search has to run on past the first
    // two-digit number to m11.
    for (int i = 1; i <= 10; ++i)
        many.push_back("m" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    many.push_back("m");
    EXPECT_EQ(
        uniqueName("m", "m",
                   [&](const std::string& n) { return std::find(many.begin(), many.end(), n) != many.end(); }),
        "m11");
}

TEST_F(DocumentTest, NamesAreSharedByObjectsLightsAndMaterials)
{
    CQuonDoc doc(DocumentMode::Batch, folder);
    EXPECT_FALSE(doc.isNameUsed("lamp"));
    doc.newLight()->name = "lamp";
    doc.newMaterial()->name = "patch_obj_00";
    doc.newObject()->name = "box";
    EXPECT_TRUE(doc.isNameUsed("lamp"));
    EXPECT_TRUE(doc.isNameUsed("box"));
    EXPECT_FALSE(doc.isNameUsed("Lamp"));
    // With one argument the name itself is the counted part. The two-argument form below gives the
    // prefix separately.
    EXPECT_EQ(doc.makeUniqueName("lamp"), "lamp01");
    EXPECT_EQ(doc.makeUniqueName("patch_obj_00", "patch_obj_"), "patch_obj_01");
}

TEST_F(DocumentTest, NewObjectsFromThePanelGetUniqueNamesAndRandomColours)
{
    CQuonDoc doc(DocumentMode::Batch, folder);
    std::srand(11);
    const CSpatchObj* first = doc.addNewObject();
    const CSpatchObj* second = doc.addNewObject();
    const CSpatchObj* third = doc.addNewObject();
    EXPECT_EQ(first->name, "patch_obj_00");
    EXPECT_EQ(second->name, "patch_obj_01");
    EXPECT_EQ(third->name, "patch_obj_02");
    EXPECT_EQ(doc.objects.size(), 3u);

    // The same seed replays the draws made for the first object. Its colour must use the first
    // three, in the order red, green, blue; another call to rand before them in addNewObject would
    // break the comparison.
    std::srand(11);
    const int r = std::rand() % 255, g = std::rand() % 255, b = std::rand() % 255;
    EXPECT_EQ(first->colour, packColour(r, g, b));
}

// Each component is a remainder of division by 255, so it runs from 0 to 254 and full 255 does not
// occur. The top byte of the packed colour stays zero.
TEST(RandomColourTest, ComponentsStayBelow255)
{
    std::srand(3);
    for (int i = 0; i < 2000; ++i) {
        const uint32_t c = randomColour();
        ASSERT_LE(colourRed(c), 254);
        ASSERT_LE(colourGreen(c), 254);
        ASSERT_LE(colourBlue(c), 254);
        ASSERT_EQ(c >> 24, 0u);
    }
}

TEST_F(DocumentTest, WindowRegistry)
{
    CQuonDoc doc(DocumentMode::Batch, folder);
    FakeViewportWindow a, a2;
    FakePanel panel;
    EXPECT_EQ(doc.findWindow(11), nullptr);
    doc.registerWindow(&a, 11);
    // A role may be registered twice. Lookups and redraws then reach only the first window, and
    // the second takes over once the first is unregistered.
    doc.registerWindow(&a2, 11);
    doc.registerWindow(&panel, 27);
    EXPECT_EQ(doc.findWindow(11), &a) << "the first with the role";
    EXPECT_EQ(doc.findWindow(27), &panel);
    EXPECT_EQ(findViewport(doc, 0), &a);
    EXPECT_EQ(findViewport(doc, 1), nullptr);
    // An index past the last viewport gives null, just as a viewport that is not registered does.
    EXPECT_EQ(findViewport(doc, 4), nullptr);

    doc.redrawViewports();
    EXPECT_EQ(a.repaints, 1);
    EXPECT_EQ(a2.repaints, 0);
    EXPECT_EQ(panel.redraws, 0);

    doc.unregisterWindow(&a);
    EXPECT_EQ(doc.findWindow(11), &a2);
    doc.clearWindows();
    EXPECT_EQ(doc.findWindow(27), nullptr);
}

TEST_F(DocumentTest, ActiveDocumentIsForgottenWhenItsDocumentGoes)
{
    // The active document is shared by the whole process, so this also requires that no earlier
    // test has left one set.
    EXPECT_EQ(ActiveDocument(), nullptr);
    {
        CQuonDoc doc(DocumentMode::Batch, folder);
        setActiveDocument(&doc);
        EXPECT_EQ(ActiveDocument(), &doc);
    }
    // The destructor has to clear the pointer itself, since nothing here resets it; otherwise
    // callers would get the address of a destroyed document.
    EXPECT_EQ(ActiveDocument(), nullptr);
}

}  // namespace
