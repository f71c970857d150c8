// The settings panel's rules without a window: the tree and its pages, the
// colour table, the mouse radio groups, storing typed values in their
// ranges, and the check of a chosen renderer program.
#include "settings/settings_pages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "settings/renderer_path.h"
#include "support/test_paths.h"

namespace {

// Captions are the link between the tree and the pages, so renaming one side alone would leave an
// item without its page. A caption with no page gives null, which callers have to expect.
TEST(SettingsPagesTest, TreeItemsShowThePageOfTheirCaptionOrNone)
{
    const auto& tree = settingsTree();
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_STREQ(tree[0].text, "Configuration");
    EXPECT_STREQ(tree[1].text, "Scene Setting");
    int pages = 0;
    for (const char* child : tree[0].children) {
        const SettingsPageEntry* page = pageForTreeItem(child);
        ASSERT_NE(page, nullptr) << child;
        EXPECT_STREQ(page->caption, child);
        ++pages;
    }
    // The loop would also pass over an empty list, so the count is checked on its own.
    EXPECT_EQ(pages, 5);
    for (const char* none : {"Configuration", "Scene Setting", "background", "include", "camera"})
        EXPECT_EQ(pageForTreeItem(none), nullptr) << none;
    EXPECT_EQ(pageForTreeItem("MegaPov Setting")->dialogId, 189);
}

TEST(SettingsPagesTest, EachColourControlWritesItsFieldAndNamesItsRedraw)
{
    AppSettings s;
    struct Case {
        int control;
        // A pointer to member lets one loop check each rule against the field it should write.
        uint32_t AppSettings::*field;
        ColourUse use;
    } cases[] = {
        {1091, &AppSettings::bg_color, ColourUse::Background},
        {1094, &AppSettings::select_obj_color, ColourUse::Curves},
        {1098, &AppSettings::unselect_obj_color, ColourUse::Curves},
        {1150, &AppSettings::invisible_color, ColourUse::Curves},
        {1261, &AppSettings::select_vertex_color, ColourUse::Points},
        {1269, &AppSettings::unselect_vertex_color, ColourUse::Points},
        {1490, &AppSettings::grid_color, ColourUse::Grid},
    };
    // This has to stop the test when it fails, because the loop indexes both lists by the same
    // number and relies on their order being equal.
    ASSERT_EQ(colourSettingRules().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const ColourSettingRule& rule = colourSettingRules()[i];
        EXPECT_EQ(rule.controlId, cases[i].control);
        // No rule here belongs to material_axis_color, so it serves as a witness that storing one
        // colour leaves other fields alone.
        const uint32_t before = s.material_axis_color;
        // The first value 0x01020304 is stored as 0x020304. Adding i gives each field its own
        // colour, so a rule that writes its neighbour's field is caught.
        EXPECT_EQ(storeColourSetting(s, rule, 0x01020304u + uint32_t(i)), cases[i].use);
        EXPECT_EQ(s.*cases[i].field, 0x020304u + i);  // the top byte is dropped
        EXPECT_EQ(s.material_axis_color, before);
    }
}

TEST(SettingsPagesTest, MouseRadiosAreModePlusOneAndPopupIsForTheRightButtonOnly)
{
    // The radio index is the mode plus 1: mode 2 is radio 3, mode -1 is radio 0 and mode 10 is
    // radio 11. Modes outside -1 to 10 give -1, so check the result before using it as an index.
    EXPECT_STREQ(mouseRadioTexts()[mouseRadioOfMode(2)], "Pan");
    EXPECT_STREQ(mouseRadioTexts()[mouseRadioOfMode(-1)], "Only Popup Menu");
    EXPECT_STREQ(mouseRadioTexts()[mouseRadioOfMode(10)], "look_atZ");
    EXPECT_EQ(mouseModeOfRadio(4), 3);
    EXPECT_EQ(mouseRadioOfMode(302), -1);  // a patch tool has no radio here
    EXPECT_EQ(mouseRadioOfMode(-2), -1);

    EXPECT_TRUE(canChooseMouseRadio(MouseButtonGroup::Right, 0));
    EXPECT_FALSE(canChooseMouseRadio(MouseButtonGroup::Middle, 0));
    EXPECT_FALSE(canChooseMouseRadio(MouseButtonGroup::Both, 0));
    // Radios 1 to 11 are open to the three groups alike; 12 is past the last one and must be
    // refused.
    for (auto g : {MouseButtonGroup::Right, MouseButtonGroup::Middle, MouseButtonGroup::Both}) {
        EXPECT_TRUE(canChooseMouseRadio(g, 1));
        EXPECT_TRUE(canChooseMouseRadio(g, 11));
        EXPECT_FALSE(canChooseMouseRadio(g, 12));
    }

    AppSettings s;
    // Comparing addresses shows which field a rule points to, whatever values the fields hold. The
    // order is right, middle, both.
    EXPECT_EQ(&(s.*mouseGroupRules()[0].mode), &s.rightMode);
    EXPECT_EQ(&(s.*mouseGroupRules()[1].mode), &s.middleMode);
    EXPECT_EQ(&(s.*mouseGroupRules()[2].mode), &s.bothMode);
    EXPECT_STREQ(mouseGroupRules()[2].caption, "Left + Right Button");
}

TEST(SettingsPagesTest, TypedValuesAreStoredInTheirRanges)
{
    AppSettings s;
    // The store functions return the value they kept, so the panel can show 100 after 500 was
    // typed. Lathe segments stay within 3 to 100.
    EXPECT_EQ(storeLatheSegments(s, 500), 100);
    EXPECT_EQ(s.latheSegments, 100);
    EXPECT_EQ(storeLatheSegments(s, 2), 3);
    EXPECT_EQ(storeLatheSegments(s, 12), 12);

    // The version has a limit at each end: 0.5 comes down to 0.4 and 0.1 goes up to 0.3.
    EXPECT_FLOAT_EQ(storeMegaPovVersion(s, 0.5f), 0.4f);
    EXPECT_FLOAT_EQ(s.megaPovVersion, 0.4f);
    EXPECT_FLOAT_EQ(storeMegaPovVersion(s, 0.1f), 0.3f);
    EXPECT_FLOAT_EQ(storeMegaPovVersion(s, 0.33f), 0.3f);  // one decimal, as the edit shows it

    // The rotation speed may be 0 but the vertex size may not: their ranges are 0 to 10 and 1 to
    // 10. Values inside, such as 2.5 and 7.25, are kept without rounding.
    EXPECT_FLOAT_EQ(storeCameraRotationSpeed(s, 12), 10);
    EXPECT_FLOAT_EQ(storeCameraRotationSpeed(s, -1), 0);
    EXPECT_FLOAT_EQ(storeCameraRotationSpeed(s, 2.5f), 2.5f);
    EXPECT_FLOAT_EQ(storeVertexSize(s, 0), 1);
    EXPECT_FLOAT_EQ(storeVertexSize(s, 7.25f), 7.25f);
    EXPECT_FLOAT_EQ(s.vertexSize, 7.25f);

    EXPECT_EQ(storeVertexSelectOption(s, 1), 1);
    EXPECT_EQ(storeVertexSelectOption(s, 5), 2);
}

class RendererPathTest : public ::testing::Test {
protected:
    std::string folder = makeScratchDir("renderer-path");
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string makeFile(const char* name, mode_t mode)
    {
        const std::string path = folder + "/" + name;
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // the mode changes. A file created this way has no execute permission until chmod grants
        // it.
        std::ofstream(path) << "#!/bin/sh\n";
        ::chmod(path.c_str(), mode);
        return path;
    }
};

TEST_F(RendererPathTest, OnlyAnExecutableRegularFileIsAccepted)
{
    // An empty result means the program is accepted. The second argument is the path in use so
    // far, which the refusal text names.
    EXPECT_EQ(rendererProgramProblem(makeFile("povray", 0755), "/old"), "");
    // Any name will do: programs here carry no extension.
    EXPECT_EQ(rendererProgramProblem(makeFile("render.exe", 0700), "/old"), "");

    const std::string text = rendererProgramProblem(makeFile("notes.txt", 0644), "/usr/bin/povray");
    EXPECT_NE(text.find("not an executable"), std::string::npos) << text;
    EXPECT_NE(text.find("/usr/bin/povray"), std::string::npos) << text;
    // Folders usually carry execute permission as well, so testing that alone would accept one;
    // the check for a regular file is needed too.
    EXPECT_NE(rendererProgramProblem(folder, "/old").find("not a file"), std::string::npos);
    EXPECT_NE(rendererProgramProblem(folder + "/missing", "/old").find("does not exist"), std::string::npos);
    EXPECT_NE(rendererProgramProblem("", "/old"), "");
}

}  // namespace
