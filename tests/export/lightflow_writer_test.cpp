#include <gtest/gtest.h>

#include "export/golden.h"
#include "export/lightflow_writer.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"

using namespace cage;
using fixtures::expectGolden;

namespace {

// Every z negated (so a zero z shows as -0.000), the lights of each kind,
// and objects with and without surfaces.
TEST(LightflowWriter, SceneWithLightsAndObjects)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    doc.onNewDocument();

    SceneLight& faded = addLight(doc);
    faded.useFade = 1;
    faded.fadeDistance = 10;
    faded.exported = 0;  // written all the same
    SceneLight& spot = addLight(doc);
    spot.kind = kSpotLight;
    spot.position = Vector3(0, 5, 0);
    spot.shadowless = 1;
    SceneLight& area = addLight(doc);
    area.kind = kAreaLight;
    area.position = Vector3(1, 2, 3);
    area.color = packColour(255, 0, 0);
    area.shadowless = 1;  // area lights have no shadows piece
    area.useFade = 1;
    area.fadeDistance = 2.5f;
    addLight(doc).kind = 7;  // unknown kind: only the empty line

    addSquareObject(doc, "square").colour = packColour(255, 0, 0);
    addTriangleObject(doc, "skipped").exportEnabled = 0;
    addObject(doc, "empty");

    // Through the export step, which brings the stale surfaces up to date;
    // the image is named after the script.
    const fixtures::ScratchFolder scratch("lightflow");
    const std::string path = scratch.path + "/scene.py";
    std::string message;
    ASSERT_TRUE(exportLightflowFile(path, doc, message)) << message;
    expectGolden(readWholeFile(path), "lightflow_scene.py");
}

TEST(LightflowWriter, SceneWithoutLightsGetsThreeDefaultLights)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    doc.onNewDocument();
    expectGolden(lightflowScriptText(doc, "empty"), "lightflow_default_lights.py");
}

TEST(LightflowWriter, ImageTitleIsTheFileNameWithoutFolderAndExtension)
{
    EXPECT_EQ(lightflowImageTitle("scene.py"), "scene");
    EXPECT_EQ(lightflowImageTitle("/tmp/out/scene.py"), "scene");
    EXPECT_EQ(lightflowImageTitle("/tmp/my.render/take.2.py"), "take.2");
    EXPECT_EQ(lightflowImageTitle("/tmp/noext"), "noext");
}

// The title lands in a Python string: a file name must not be able to end it.
TEST(LightflowWriter, TitleCannotBreakOutOfItsString)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    const std::string text = lightflowScriptText(doc, "a\"b\\c\nd");
    EXPECT_NE(text.find("[ \"file\", \"a\\\"b\\\\c\\x0ad.tga\" ]"), std::string::npos) << text;
}

}  // namespace
