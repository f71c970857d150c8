// The light panel's list operations on a document: names in the shared name
// space, copies, deletion, the current light, renaming and redraws.
#include "document/light_list.h"

#include <gtest/gtest.h>

#include "document/document_fixture.h"
#include "document/object_edits.h"

namespace {

// Names come in list order, so tests can check the order along with the names.
std::vector<std::string> lightNames(const CQuonDoc& doc)
{
    std::vector<std::string> names;
    for (const auto& l : doc.lights)
        names.push_back(l->name);
    return names;
}

TEST(LightListTest, NewLightsAreNamedInTheSharedNameSpace)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    SceneLight& first = addNewLight(doc);
    // Numbers start at 0 and are padded to two digits.
    EXPECT_EQ(first.name, "light_00");
    EXPECT_EQ(first.color, 0xFFFFFFu);
    EXPECT_EQ(first.kind, kPointLight);
    EXPECT_EQ(first.current, 0);
    EXPECT_EQ(addNewLight(doc).name, "light_01");

    // An object or material holding the next name pushes the light past it.
    doc.newObject()->name = "light_02";
    doc.newMaterial()->name = "light_03";
    // The object holds 02 and the material 03, so 04 is the first number free among all three
    // kinds.
    EXPECT_EQ(addNewLight(doc).name, "light_04");
    // Takes 05 to 09, which brings the next name to the step from one digit to two.
    for (int i = 5; i <= 9; ++i)
        addNewLight(doc);
    EXPECT_EQ(addNewLight(doc).name, "light_10");

    // A free slot is reused.
    doc.lights.erase(doc.lights.begin());
    // The search starts again from 0 and does not continue from the last number given. The
    // reference to the first light is dead after the erase.
    EXPECT_EQ(addNewLight(doc).name, "light_00");
}

TEST(LightListTest, CopiesTakeEveryFieldButNameAndCurrent)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    SceneLight& source = addNewLight(doc);
    source.kind = kAreaLight;
    source.position = Vector3(1, 2, 3);
    source.radius = 12;
    source.areaStepsV = 7;
    source.jitter = 1;
    source.color = 0x0000FF;
    // The source is made current so that a copy which took over the flag would be caught.
    source.current = 1;

    SceneLight& copy = addLightCopy(doc, source);
    EXPECT_EQ(copy.name, "light_00(copy)");
    EXPECT_EQ(copy.current, 0);
    EXPECT_EQ(copy.kind, kAreaLight);
    EXPECT_TRUE(copy.position.sameComponents(Vector3(1, 2, 3)));
    EXPECT_EQ(copy.radius, 12.0f);
    EXPECT_EQ(copy.areaStepsV, 7);
    EXPECT_EQ(copy.jitter, 1);
    EXPECT_EQ(copy.color, 0x0000FFu);

    // The plain copy name is taken by now, so a number is appended to it.
    EXPECT_EQ(addLightCopy(doc, source).name, "light_00(copy)01");
    EXPECT_EQ(lightNames(doc), (std::vector<std::string>{"light_00", "light_00(copy)", "light_00(copy)01"}));
    // Copying does not move the current light on to the copy.
    EXPECT_EQ(doc.currentLight(), &source);
}

TEST(LightListTest, SelectionMakesExactlyTheNamedLightsCurrent)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    SceneLight& a = addNewLight(doc);
    SceneLight& b = addNewLight(doc);
    EXPECT_EQ(selectLightsNamed(doc, "light_01"), &b);
    EXPECT_EQ(a.current, 0);
    // Choosing one light has to clear the other, which the call before made current.
    EXPECT_EQ(selectLightsNamed(doc, "light_00"), &a);
    EXPECT_EQ(b.current, 0);
    EXPECT_EQ(selectLightsNamed(doc, ""), nullptr);
    EXPECT_EQ(a.current + b.current, 0);
}

TEST(LightListTest, DeleteRemovesOnlyThatLight)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addNewLight(doc);
    SceneLight& b = addNewLight(doc);
    addNewLight(doc);
    EXPECT_TRUE(deleteLight(doc, b));
    // The remaining lights keep their order and names; the gap at 01 is not closed up. The
    // reference b must not be used after the deletion.
    EXPECT_EQ(lightNames(doc), (std::vector<std::string>{"light_00", "light_02"}));
    // This light was never put in the document's list, so there is nothing to delete and the list
    // keeps its 2 entries.
    SceneLight stranger;
    EXPECT_FALSE(deleteLight(doc, stranger));
    EXPECT_EQ(doc.lights.size(), 2u);
    EXPECT_EQ(deleteQuestion("light_02"), "delete light_02?");
}

TEST(LightListTest, RenamingNeedsANewNonEmptyName)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    SceneLight& light = addNewLight(doc);
    doc.newObject()->name = "patch_obj_00";
    doc.newMaterial()->name = "material_00";
    // The light's own name is in the list too: renaming a light to the name it already has counts
    // as a refusal.
    for (const char* refused : {"", "light_00", "patch_obj_00", "material_00"}) {
        EXPECT_FALSE(isNameAcceptable(doc, refused)) << refused;
        // renameLight() refuses on its own, so a caller that skips isNameAcceptable() cannot
        // create a duplicate.
        EXPECT_FALSE(renameLight(doc, light, refused));
    }
    EXPECT_EQ(light.name, "light_00");
    EXPECT_TRUE(isNameAcceptable(doc, "Light_00"));  // names are case-sensitive
    EXPECT_TRUE(renameLight(doc, light, "sun"));
    EXPECT_EQ(light.name, "sun");
    // The rename has released the old name for the next new light.
    EXPECT_EQ(firstFreeLightName(doc), "light_00");
}

TEST(LightListTest, RedrawReachesOnlyWindowsThatShowLights)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    FakePanel windows[kWindowCount];
    for (int i = 0; i < kWindowCount; ++i)
        doc.registerWindow(&windows[i], viewportRole(i));
    // The switches are indexed like the windows, so this one turns lights off in window 2 alone.
    doc.viewSwitches.showLights[2] = 0;
    SceneLight& light = addNewLight(doc);

    redrawLightWindows(doc, light);
    EXPECT_EQ(windows[0].redraws, 1);
    EXPECT_EQ(windows[1].redraws, 1);
    EXPECT_EQ(windows[2].redraws, 0);
    EXPECT_EQ(windows[3].redraws, 1);

    // A hidden light causes no redraw, so the count stays at 1 from the call before. Code that
    // hides a light cannot use this function afterwards to clear it from the windows.
    light.shown = 0;
    redrawLightWindows(doc, light);
    EXPECT_EQ(windows[0].redraws, 1);
}

}  // namespace
