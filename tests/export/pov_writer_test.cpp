/*
 * Checks the POV-Ray text the writers produce, from a whole exported file down to a single camera
 * block. Complete scenes come from exportPovFile or povSceneText and are compared with golden
 * files; writePovLights, writePovObject and writePovCamera are called on a TextOut of their own
 * and compared with literal strings, so tabs, blank lines and three-decimal rounding all count.
 * The camera is written in two forms: the export form, with the stored angle, and the render form,
 * which adds the window's proportions and a horizontal angle.
 */
#include <gtest/gtest.h>

#include "export/golden.h"
#include "export/pov_writer.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace {

using cage::addObject;

// Window B's new-scene camera, no lights, and three objects: a red square
// just behind z = 0 (its z prints as -0.000), an object whose "Export" box
// is clear, and one without surfaces.
TEST(PovWriter, ExportFileWithDefaultLightsSkipsNonExportedObjects)
{
    CQuonDoc doc(DocumentMode::Batch);
    ASSERT_TRUE(doc.onNewDocument());  // window B: (10, 10, -10), angle 40
    CSpatchObj& red = addObject(doc, "red_square", 255, 0, 0);
    cage::buildSquare(red, -1, -1, -0.0002f, 2);
    red.noShadow = 1;
    CSpatchObj& hidden = addObject(doc, "not_exported", 0, 255, 0);
    cage::buildSquare(hidden, 5, 5, 5, 1);
    hidden.exportEnabled = 0;
    addObject(doc, "empty", 200, 200, 0);

    const fixtures::ScratchFolder scratch("pov");
    const std::string path = scratch.path + "/scene.pov";
    std::string message;
    ASSERT_TRUE(exportPovFile(doc, path, message)) << message;
    fixtures::expectGolden(readWholeFile(path), "pov_export_scene.pov");
    // The flag is read from the document's own object: the export brings that object up to date in
    // place and does not work on a copy.
    EXPECT_EQ(red.surfacesDirty, 0) << "stale surfaces are rebuilt before writing";
}

TEST(PovWriter, EveryKindOfLightAndTheOrthographicLine)
{
    CQuonDoc doc(DocumentMode::Batch);
    ViewCamera& b = doc.viewCameras[1];
    // The tiny z rounds away at three decimals but keeps its sign.
    b.location = Vector3(0, 10, -0.0001f);
    b.look_at = Vector3(0, 0, 0);
    b.angle = 30;
    b.projection = 1;

    // Each light is held by its own unique_ptr, so the references returned here stay valid while
    // later calls make the vector grow.
    auto add = [&](const char* name, int kind) -> SceneLight& {
        doc.lights.push_back(std::make_unique<SceneLight>());
        SceneLight& l = *doc.lights.back();
        l.name = name;
        l.kind = kind;
        return l;
    };
    SceneLight& key = add("キーライト", kPointLight);
    key.color = packColour(255, 128, 0);
    SceneLight& spot = add("spot", kSpotLight);
    spot.position = Vector3(1, 2, -3);
    spot.pointAt = Vector3(0, 0.5f, 0);
    spot.useFade = 1;
    spot.fadeDistance = 7.25f;
    spot.fadePower = 2.5f;
    SceneLight& cylinder = add("cylinder", kCylinderLight);
    cylinder.shadowless = 1;
    cylinder.mediaAttenuation = 1;
    cylinder.mediaInteraction = 0;
    SceneLight& area = add("area_spot", kAreaLight);
    area.areaStepsU = 3;
    area.areaStepsV = 4;
    area.adaptive = 2;
    area.jitter = 1;
    area.areaSpotlight = 1;
    add("area_plain", kAreaLight);
    add("switched_off", kPointLight).exported = 0;

    // The text is made directly from the document, with no file and no export step; no object is
    // added, so no surfaces have to be brought up to date first.
    const TextOut out = povSceneText(doc, b, PovCameraForm::exportForm());
    fixtures::expectGolden(out.text, "pov_lights.pov");
}

// A list whose lights are all switched off is not the same as an empty list: the default lights do
// not step in, and only the closing newline is left.
TEST(PovWriter, LightsThatAreAllSwitchedOffLeaveOnlyTheEmptyLine)
{
    CQuonDoc doc(DocumentMode::Batch);
    doc.lights.push_back(std::make_unique<SceneLight>());
    doc.lights.back()->exported = 0;
    TextOut out;
    writePovLights(out, doc);
    EXPECT_EQ(out.text, "\n");
}

TEST(PovWriter, AnObjectWithoutSurfacesIsAnEmptyUnion)
{
    CSpatchObj object;
    object.colour = packColour(1, 2, 3);
    // This object belongs to no document and goes through no export step, so the test itself must
    // make it ready before writePovObject reads it.
    object.prepareForReading();
    TextOut out;
    writePovObject(out, object);
    EXPECT_EQ(out.text,
              "union{\n"
              "\tpigment{rgb <1/255, 2/255, 3/255>}\n"
              "\tfinish{phong 1}\n"
              "\n"
              "}\n\n");
}

// One camera setting with the exact block it must give. Width and height go unreduced into the
// "right" line, as in 400/300.
struct RenderCameraCase {
    int fixedAspect;
    int projection;
    float angle;
    int width, height;
    const char* text;
};

class PovRenderCamera : public ::testing::TestWithParam<RenderCameraCase> {};

// Location and target are the same in every case, so the blocks differ only through the row's
// values. With fixedAspect 0 the stored angle is vertical and is widened by the window: tan 20 is
// 0.36397, times 4/3 is 0.48529, whose arctangent is 25.887 degrees, doubled 51.774.
TEST_P(PovRenderCamera, WritesTheWindowSizeAndHorizontalAngle)
{
    const RenderCameraCase& c = GetParam();
    ViewCamera camera;
    camera.location = Vector3(1.5f, -2, -10);
    camera.look_at = Vector3(0, 0.25f, 0);
    camera.fixedAspect = c.fixedAspect;
    camera.projection = c.projection;
    camera.angle = c.angle;
    TextOut out;
    writePovCamera(out, camera, PovCameraForm::renderForm(c.width, c.height));
    EXPECT_EQ(out.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PovRenderCamera,
    ::testing::Values(
        // A vertical 40 degrees in a 400 x 300 window: 2 atan(tan 20 x 4/3).
        RenderCameraCase{0, 0, 40, 400, 300,
                         "camera{\n\tlocation < 1.500, -2.000, -10.000 >\n\tup<0,1,0>\n\tright<400/300,0,0>\n"
                         "\tlook_at < 0.000, 0.250, 0.000 >\n\tangle 51.774\n\t}\n\n"},
        // A camera showing the render frame keeps its horizontal angle.
        RenderCameraCase{1, 0, 40, 400, 300,
                         "camera{\n\tlocation < 1.500, -2.000, -10.000 >\n\tup<0,1,0>\n\tright<400/300,0,0>\n"
                         "\tlook_at < 0.000, 0.250, 0.000 >\n\tangle 40.000\n\t}\n\n"},
        // Square window: the angle is unchanged up to rounding; orthographic line last.
        RenderCameraCase{0, 1, 40, 250, 250,
                         "camera{\n\tlocation < 1.500, -2.000, -10.000 >\n\tup<0,1,0>\n\tright<250/250,0,0>\n"
                         "\tlook_at < 0.000, 0.250, 0.000 >\n\tangle 40.000\n\torthographic\n\t}\n\n"}));

// fixedAspect is 0 here too, yet the export form leaves the angle at 40 and writes neither "up"
// nor "right", as it knows no window size.
TEST(PovWriter, ExportFormCameraWritesTheStoredAngle)
{
    ViewCamera camera;
    camera.angle = 40;
    camera.fixedAspect = 0;
    camera.location = Vector3(-0.0004f, 0, -10);
    TextOut out;
    writePovCamera(out, camera, PovCameraForm::exportForm());
    EXPECT_EQ(out.text,
              "camera{\n\tlocation < -0.000, 0.000, -10.000 >\n\tlook_at < 0.000, 0.000, 0.000 >\n"
              "\tangle 40.000\n\t}\n\n");
}

TEST(PovWriter, ExportToAMissingFolderReportsAndCreatesNothing)
{
    CQuonDoc doc(DocumentMode::Batch);
    addObject(doc, "a", 1, 1, 1);
    const fixtures::ScratchFolder scratch("pov");
    const std::string& dir = scratch.path;
    std::string message;
    // The scratch folder exists but its "missing" subfolder was never made, so the file cannot be
    // opened. The message only has to name the file; its wording is left free.
    EXPECT_FALSE(exportPovFile(doc, dir + "/missing/scene.pov", message));
    EXPECT_NE(message.find("scene.pov"), std::string::npos) << message;
}

}  // namespace
