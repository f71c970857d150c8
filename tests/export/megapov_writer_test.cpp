/*
 * Checks MegaPOV output at three depths. The first two tests export a whole document to a scratch
 * file and read it back, one compares the scene text built before any object, and the last two
 * write a single object into a TextOut. Whole exports refresh stale surfaces themselves, while the
 * tests that call writeMegaPovObject directly run prepareForReading() first.
 */
#include <gtest/gtest.h>

#include "export/golden.h"
#include "export/megapov_writer.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace {

using cage::addObject;

// "mover" (three quads) is blurred towards "target" (two quads): two moving
// patches, then one static patch. "no_target" has the box ticked but no
// target and is written plainly, like "target" itself.
TEST(MegaPovWriter, MovingAndStaticPatches)
{
    CQuonDoc doc(DocumentMode::Batch);
    ASSERT_TRUE(doc.onNewDocument());  // window B: (10, 10, -10), angle 40
    CSpatchObj& mover = addObject(doc, "mover", 255, 0, 0);
    // 4 x 2 vertices give 3 x 1 quads and the target's 3 x 2 give 2 x 1, so the third quad here
    // has no counterpart to move towards.
    cage::buildGrid(mover, 4, 2, 0, 0, 0, 1);
    CSpatchObj& target = addObject(doc, "target", 0, 0, 255);
    cage::buildGrid(target, 3, 2, 0, 0.5f, 2, 1);
    mover.useMotionBlur = 1;
    mover.motionBlurTarget = &target;
    mover.noShadow = 1;
    // Growing doc.objects may reallocate the list, but it holds unique_ptrs, so the earlier
    // references and motionBlurTarget stay valid.
    CSpatchObj& loner = addObject(doc, "no_target", 0, 255, 0);
    cage::buildSquare(loner, -1, -1, 0, 1);
    loner.useMotionBlur = 1;

    const fixtures::ScratchFolder scratch("megapov");
    const std::string path = scratch.path + "/scene.pov";
    std::string message;
    ASSERT_TRUE(exportMegaPovFile(doc, path, message)) << message;
    fixtures::expectGolden(readWholeFile(path), "megapov_export_scene.pov");
}

// A target left out of the export still lends its surfaces, detected
// afresh for the export, to the patches that move towards it.
TEST(MegaPovWriter, ATargetOutsideTheExportStillMovesThePatches)
{
    CQuonDoc doc(DocumentMode::Batch);
    ASSERT_TRUE(doc.onNewDocument());
    CSpatchObj& mover = addObject(doc, "mover", 255, 0, 0);
    cage::buildSquare(mover, 0, 0, 0, 1);
    CSpatchObj& target = addObject(doc, "target", 0, 0, 255);
    cage::buildSquare(target, 0, 0, 2, 1);
    target.exportEnabled = 0;
    mover.useMotionBlur = 1;
    mover.motionBlurTarget = &target;
    // Proves the premise: the target's surfaces are still stale here, so the motion found below
    // depends on the export rebuilding them.
    ASSERT_EQ(target.surfacesDirty, 1);

    const fixtures::ScratchFolder scratch("megapov_target");
    const std::string path = scratch.path + "/scene.pov";
    std::string message;
    ASSERT_TRUE(exportMegaPovFile(doc, path, message)) << message;
    const std::string text = readWholeFile(path);
    EXPECT_NE(text.find("motion_blur{\nunion{\n"), std::string::npos) << text;
    // Every point of the square moves 2 along z.
    EXPECT_NE(text.find("<0.000+(0.000*clock), 0.000+(0.000*clock), 0.000+(2.000*clock)>"), std::string::npos)
        << text;
    // Blue belongs to the target alone, the mover being red, so its absence shows that no target
    // patch was written.
    EXPECT_EQ(text.find("rgb <0/255, 0/255, 255/255>"), std::string::npos) << "the target itself stays out";
}

TEST(MegaPovWriter, BeforeVersionFourTheCameraIsFollowedByTheLights)
{
    CQuonDoc doc(DocumentMode::Batch);
    doc.settings.megaPovVersion = 0.3f;
    ViewCamera camera;
    const TextOut out = megaPovSceneText(doc, camera, PovCameraForm::exportForm());
    EXPECT_EQ(out.text,
              "camera{\n\tlocation < 0.000, 0.000, -10.000 >\n\tlook_at < 0.000, 0.000, 0.000 >\n"
              "\tangle 40.000\n\t}\n\n"
              "light_source{<100,100,-100> rgb 1}\n"
              "light_source{<0,10,-1000> rgb 1}\n"
              "\n"
              "global_settings{\n\tmotion_blur 5,0.5000\n}\n\n");
}

TEST(MegaPovWriter, AnObjectBlurredTowardsItselfMovesByZero)
{
    CSpatchObj object;
    cage::buildGrid(object, 3, 3, 0.5f, -1, 3, 2);
    object.useMotionBlur = 1;
    object.motionBlurTarget = &object;
    object.prepareForReading();
    TextOut out;
    writeMegaPovObject(out, object);

    // rfind from position 0 can match only at the very start, which makes this a prefix test.
    ASSERT_EQ(out.text.rfind("motion_blur{\nunion{\n", 0), 0u) << out.text;
    // Every "+(d*clock)" carries the difference d.
    int count = 0;
    for (size_t at = out.text.find("+("); at != std::string::npos; at = out.text.find("+(", at + 1)) {
        const size_t end = out.text.find("*clock)", at);
        ASSERT_NE(end, std::string::npos);
        // For "+(0.000*clock)" at 0, end is 7, so 5 characters from index 2 give "0.000".
        EXPECT_EQ(out.text.substr(at + 2, end - at - 2), "0.000");
        ++count;
    }
    // 3 x 3 vertices make four quads, hence 192 coordinates; without this count the loop would
    // also pass on text holding no differences.
    EXPECT_EQ(count, 4 * 16 * 3) << "four moving patches of 16 points";
    EXPECT_NE(out.text.find("}\n}\n\n"), std::string::npos) << "motion_blur is closed after the union";
}

TEST(MegaPovWriter, NonExportedObjectWritesNothing)
{
    CSpatchObj object;
    cage::buildSquare(object, 0, 0, 0, 1);
    object.exportEnabled = 0;
    // With the surfaces built, the empty text can be put down to exportEnabled rather than to
    // missing patches.
    object.prepareForReading();
    TextOut out;
    writeMegaPovObject(out, object);
    EXPECT_EQ(out.text, "");
}

}  // namespace
