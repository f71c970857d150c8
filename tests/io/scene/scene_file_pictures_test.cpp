// Reference pictures in the scene file: kept with every field, their file
// names relative to the scene's folder, left out of scenes that have none,
// and broken picture records refused with a message naming the field.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "document/quon_doc.h"
#include "files/file_io.h"
#include "io/scene/scene_file.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"

namespace {

// Saves a document whose windows show reference pictures, reads the result back and checks what
// survives. The fixture puts pictures in windows 0 and 3 and leaves 1 and 2 as a new document has
// them. Round trips pass through a scene file in a scratch folder, then SceneFileContents, then a
// second document. Refusals change the text in memory and never touch the disk.
std::string textOf(CQuonDoc& doc)
{
    std::string text, error;
    EXPECT_TRUE(sceneFileText(sceneFileContents(doc), text, error)) << error;
    return text;
}

std::string fileText(const std::string& path)
{
    std::string text, error;
    EXPECT_TRUE(readFileBytes(path, text, error)) << error;
    return text;
}

class ScenePictures : public ::testing::Test {
protected:
    fixtures::ScratchFolder folder{"scene-pictures"};
    CQuonDoc doc{DocumentMode::Batch};

    void SetUp() override
    {
        doc.onNewDocument();
        cage::addSquareObject(doc, "square");
        // This picture lies below the scratch folder, so its stored name needs no climbing. The
        // numbers are exact in binary and print short: -3.0f is written as -3, which the refusal
        // cases rely on when they search for "[1.25, -3]".
        ReferencePicture& top = doc.referencePictures[0];
        top.path = folder.path + "/drawings/top view.png";
        top.plane = PicturePlane::XZ;
        top.centre[0] = 1.25f;
        top.centre[1] = -3.0f;
        top.width = 7.5f;
        top.opacity = 35;
        ReferencePicture& side = doc.referencePictures[3];
        side.path = "/elsewhere/side.jpg";
        side.plane = PicturePlane::ZY;
        side.alsoInPerspective = true;
    }
};

TEST_F(ScenePictures, ComeBackWithEveryFieldAndTheirNamesRelativeToTheScene)
{
    const std::string scene = folder.path + "/vase.qps";
    std::string error;
    ASSERT_TRUE(writeSceneFile(scene, doc, error)) << error;
    const std::string text = fileText(scene);
    EXPECT_NE(text.find("\"path\": \"drawings/top view.png\""), std::string::npos) << text;
    // How many folders the name climbs depends on where the scratch folder lies, so just the
    // leading "../" is looked for.
    EXPECT_NE(text.find("\"path\": \"../"), std::string::npos) << "the other picture, from the scene's folder";

    SceneFileContents contents;
    ASSERT_TRUE(readSceneFilePath(scene, contents, error)) << error;
    CQuonDoc copy(DocumentMode::Batch);
    copy.onNewDocument();
    applySceneFile(copy, contents);
    for (int w = 0; w < kWindowCount; ++w)
        EXPECT_EQ(copy.referencePictures[w], doc.referencePictures[w]) << "window " << w;
    // Neither text is made for a particular scene folder, so names are compared as the documents
    // hold them, after the reader has turned the relative ones back.
    EXPECT_EQ(textOf(copy), textOf(doc));
}

TEST_F(ScenePictures, AMovedFolderKeepsItsPictures)
{
    const std::string moved = folder.path + "/moved";
    std::string error;
    ASSERT_TRUE(writeSceneFile(folder.path + "/vase.qps", doc, error)) << error;
    // No picture file is ever created here, so reading a scene must not depend on its pictures
    // being there.
    ASSERT_EQ(::mkdir(moved.c_str(), 0700), 0);
    ASSERT_EQ(::rename((folder.path + "/vase.qps").c_str(), (moved + "/vase.qps").c_str()), 0);
    SceneFileContents contents;
    ASSERT_TRUE(readSceneFilePath(moved + "/vase.qps", contents, error)) << error;
    ASSERT_TRUE(contents.image.pictures);
    EXPECT_EQ((*contents.image.pictures)[0].path, moved + "/drawings/top view.png");
}

TEST_F(ScenePictures, ASceneWithoutPicturesHasNoKeyForThemAndOpeningOneRemovesThem)
{
    CQuonDoc plain(DocumentMode::Batch);
    plain.onNewDocument();
    cage::addSquareObject(plain, "square");
    const std::string text = textOf(plain);
    EXPECT_EQ(text.find("referencePictures"), std::string::npos);

    SceneFileContents contents;
    std::string error;
    ASSERT_TRUE(readSceneText(text, contents, error)) << error;
    // The fixture's document still has its two pictures at this point. Contents without the key
    // must clear them, not leave them standing.
    applySceneFile(doc, contents);
    for (const ReferencePicture& p : doc.referencePictures)
        EXPECT_FALSE(p.present());
}

// One edit of a valid text: the first match of `from` becomes `to`, and `message` is a part of the
// refusal. The name becomes the end of the test's name, so it holds letters only.
struct BrokenPicture {
    const char* name;
    const char* from;
    const char* to;
    const char* message;
};

class PictureRefused : public ScenePictures, public ::testing::WithParamInterface<BrokenPicture> {};

TEST_P(PictureRefused, NamingTheField)
{
    const std::string text = textOf(doc);
    const size_t at = text.find(GetParam().from);
    ASSERT_NE(at, std::string::npos) << GetParam().from;
    std::string broken = text;
    broken.replace(at, std::string(GetParam().from).size(), GetParam().to);
    SceneFileContents contents;
    std::string error;
    EXPECT_FALSE(readSceneText(broken, contents, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Indexes in the messages count records, not windows: window D's picture is the second one
// written, hence referencePictures[1]. Records follow window order, so after A the next may name B
// at the earliest, and a second "A" is refused. The window patterns run on into the "path" line
// because camera records carry window letters too.
INSTANTIATE_TEST_SUITE_P(
    Records, PictureRefused,
    ::testing::Values(
        BrokenPicture{"WindowTwice", "\"window\": \"D\",\n      \"path\"", "\"window\": \"A\",\n      \"path\"",
                      "referencePictures[1].window must name a window from \"B\""},
        BrokenPicture{"NoSuchWindow", "\"window\": \"D\",\n      \"path\"", "\"window\": \"E\",\n      \"path\"",
                      "referencePictures[1].window"},
        BrokenPicture{"UnknownPlane", "\"plane\": \"xz\"", "\"plane\": \"yx\"", "referencePictures[0].plane"},
        BrokenPicture{"OpacityTooHigh", "\"opacity\": 35", "\"opacity\": 101",
                      "referencePictures[0].opacity must lie between 0 and 100"},
        BrokenPicture{"ThreeNumbersInTheCentre", "[1.25, -3]", "[1.25, -3, 0]",
                      "referencePictures[0].centre[2] is more than the two numbers of a centre"},
        BrokenPicture{"NoWidth", "\"width\": 7.5,", "", "referencePictures[0] lacks its \"width\""},
        BrokenPicture{"ZeroWidth", "\"width\": 7.5", "\"width\": 0",
                      "referencePictures[0].width must lie between"},
        BrokenPicture{"EmptyPath", "\"path\": \"/elsewhere/side.jpg\"", "\"path\": \"\"",
                      "referencePictures[1].path must name a file"},
        BrokenPicture{"UnknownField", "\"opacity\": 35", "\"opacity\": 35, \"blur\": 1",
                      "referencePictures[0].blur is not a field of a reference picture"}),
    [](const ::testing::TestParamInfo<BrokenPicture>& info) { return std::string(info.param.name); });

}  // namespace
