#include <gtest/gtest.h>

#include "export/golden.h"
#include "export/rib_writer.h"
#include "files/text_out.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"

using namespace cage;
using fixtures::expectGolden;

namespace {

// Window B's new-scene camera at 320 x 240, the four fixed lights, a red
// square, an object with its "Export" box clear and one without surfaces.
TEST(RibWriter, NewSceneCameraFixedLightsAndObjects)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    doc.onNewDocument();
    addSquareObject(doc, "square").colour = packColour(255, 0, 0);
    addTriangleObject(doc, "skipped").exportEnabled = 0;
    addObject(doc, "empty");

    // Through the export step, which brings the stale surfaces up to date.
    const fixtures::ScratchFolder scratch("rib");
    const std::string path = scratch.path + "/scene.rib";
    std::string message;
    ASSERT_TRUE(exportRibFile(path, doc, message)) << message;
    expectGolden(readWholeFile(path), "rib_new_scene.rib");
}

// Looking straight down gives pitch 90 and heading 0 (written as -0.000).
// Every light becomes a distant light, exported or not; point lights have
// no line end, so two of them share a line with WorldBegin, and the second
// light's handle 1 is the ambient light's.
TEST(RibWriter, LightsShareLinesAndHandles)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    ViewCamera& b = doc.viewCameras[1];
    b.location = Vector3(0, 10, 0);
    b.look_at = Vector3(0, 0, 0);
    b.angle = 40;

    SceneLight& spot = addLight(doc);
    spot.kind = kSpotLight;
    spot.position = Vector3(0, 5, 0);
    spot.color = packColour(255, 128, 0);
    addLight(doc);
    SceneLight& hidden = addLight(doc);
    hidden.position = Vector3(1, 2, -3);
    hidden.color = packColour(0, 255, 0);
    hidden.exported = 0;
    hidden.index = 99;  // numbering must overwrite stale handles

    expectGolden(ribSceneText(doc, 640, 240), "rib_lights.rib");
}

TEST(RibWriter, CylinderLightEndsItsLineAreaLightDoesNot)
{
    SceneLight cylinder;
    cylinder.kind = kCylinderLight;
    SceneLight area;
    area.kind = kAreaLight;
    TextOut out;
    writeRibLight(out, cylinder, 3);
    writeRibLight(out, area, 4);
    EXPECT_EQ(out.text,
              "LightSource \"distantlight\" 3  \"intensity\" [1 ]  \"lightcolor\" [1.000 1.000 1.000]  "
              "\"from\" [5.000 5.000 5.000]  \"to\" [0.000 0.000 0.000]\n"
              "LightSource \"distantlight\" 4  \"intensity\" [1 ]  \"lightcolor\" [1.000 1.000 1.000]  "
              "\"from\" [5.000 5.000 5.000] ");
}

// The stored angle counts as horizontal whatever fixedAspect says; a zero
// height must not break the stream.
TEST(RibWriter, FieldOfViewFollowsTheImageSize)
{
    struct Case {
        int fixedAspect, width, height;
        const char* line;
    };
    const Case cases[] = {
        {1, 320, 240, "Projection \"perspective\" \"fov\" [30.537 ]\n"},
        {0, 320, 240, "Projection \"perspective\" \"fov\" [30.537 ]\n"},
        {0, 240, 240, "Projection \"perspective\" \"fov\" [40.000 ]\n"},
        {0, 100, 0, "Format 100 1 1\n"},
    };
    for (const Case& c : cases) {
        CQuonDoc doc(DocumentMode::Batch, ".");
        doc.onNewDocument();
        doc.viewCameras[1].fixedAspect = c.fixedAspect;
        const std::string text = ribSceneText(doc, c.width, c.height);
        EXPECT_NE(text.find(c.line), std::string::npos) << c.width << "x" << c.height << "\n" << text;
    }
}

}  // namespace
