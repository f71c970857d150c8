// Camera commands of the window menus and F1-F4, and the camera dialog values.
#include <gtest/gtest.h>

#include "document/doc_window.h"
#include "document/quon_doc.h"
#include "support/fake_viewport_window.h"
#include "view/camera_commands.h"
#include "view/show_commands.h"

namespace {

// The camera commands are tested at two levels. The first tests call them directly with a document
// and a window index, where the result says whether the view changed and needs a repaint. The
// later ones send command ids to the active window, where the result says whether the command ran,
// and fake windows count the repaints. Both levels work on the document's view cameras and memo
// cameras, which SetUp puts into known poses.
class CameraCommandsTest : public ::testing::Test {
protected:
    CQuonDoc doc{DocumentMode::Batch};

    void SetUp() override
    {
        // The window cameras of a new scene.
        const Vector3 eyes[4] = {{0, 10, 0}, {10, 10, -10}, {0, 0, -10}, {10, 0, 0}};
        // Only window B, index 1, starts in perspective, and it is also the only one given a fixed
        // aspect below.
        const int projections[4] = {1, 0, 1, 1};
        for (int i = 0; i < 4; ++i) {
            doc.viewCameras[i].location = eyes[i];
            doc.viewCameras[i].look_at = {0, 0, 0};
            doc.viewCameras[i].projection = projections[i];
        }
        doc.viewCameras[1].fixedAspect = 1;
    }
    ViewCamera& cam(int i) { return doc.viewCameras[i]; }
};

TEST_F(CameraCommandsTest, NewSceneWindowAIsATopViewAndTopAgainChangesNothing)
{
    EXPECT_TRUE(isTopChecked(doc, 0));
    EXPECT_FALSE(isFrontChecked(doc, 0));
    EXPECT_TRUE(isOrthographicChecked(doc, 0));
    EXPECT_FALSE(isPerspectiveChecked(doc, 0));
    EXPECT_FALSE(presetTop(doc, 0));  // no repaint either
    EXPECT_TRUE(cam(0).location.sameComponents(Vector3(0, 10, 0)));
    EXPECT_TRUE(isFrontChecked(doc, 2));
    EXPECT_TRUE(isRightChecked(doc, 3));
    EXPECT_FALSE(isTopChecked(doc, 1));
}

TEST_F(CameraCommandsTest, PresetsMoveTheEyeOnceAndReportARepaint)
{
    struct Case {
        bool (*preset)(CQuonDoc&, int);
        bool (*checked)(const CQuonDoc&, int);
        Vector3 expected;
    };
    // The eye starts at (3, 4, 0), a distance of 5 from the origin. A preset keeps that distance
    // and changes only the direction, hence the 5 in each expected position.
    const Case cases[] = {
        {presetTop, isTopChecked, {0, 5, 0}},
        {presetFront, isFrontChecked, {0, 0, -5}},
        {presetRight, isRightChecked, {5, 0, 0}},
    };
    for (const Case& c : cases) {
        // The pose is set again for each case, since the preset before it has moved the eye and
        // switched to orthographic.
        cam(1).location = {3, 4, 0};
        cam(1).look_at = {0, 0, 0};
        cam(1).projection = 0;
        EXPECT_FALSE(c.checked(doc, 1));
        EXPECT_TRUE(c.preset(doc, 1));
        EXPECT_TRUE(cam(1).location.sameComponents(c.expected));
        EXPECT_EQ(cam(1).projection, 1);
        EXPECT_TRUE(c.checked(doc, 1));
        // The second call finds the eye in place and reports that nothing changed.
        EXPECT_FALSE(c.preset(doc, 1));
    }
    // Another window's camera is not touched.
    EXPECT_TRUE(cam(2).location.sameComponents(Vector3(0, 0, -10)));
}

TEST_F(CameraCommandsTest, ProjectionSwitchesAndF4)
{
    EXPECT_TRUE(setPerspective(doc, 0));
    EXPECT_TRUE(isPerspectiveChecked(doc, 0));
    EXPECT_FALSE(isTopChecked(doc, 0));  // a Top view is orthographic
    EXPECT_TRUE(setOrthographic(doc, 0));
    EXPECT_EQ(cam(0).projection, 1);
    // F4 flips whatever projection is set, so two calls lead back to the start.
    EXPECT_TRUE(toggleProjection(doc, 0));
    EXPECT_EQ(cam(0).projection, 0);
    EXPECT_TRUE(toggleProjection(doc, 0));
    EXPECT_EQ(cam(0).projection, 1);
}

TEST_F(CameraCommandsTest, MemoCamerasKeepThePoseButNotTheWindowSize)
{
    cam(1).roll = 12.0f;
    cam(1).angle = 33.0f;
    cam(1).viewWidth = 640;
    cam(1).viewHeight = 480;
    saveMemoCamera(doc, 1, 2);
    EXPECT_EQ(doc.memoCameras[2].viewWidth, 10);  // only the pose is copied

    // Every pose value is overwritten, so that the load has to bring each one back from the memo.
    // The width of 200 is the counter-check: it belongs to the window and must survive the load.
    cam(1).location = {1, 2, 3};
    cam(1).look_at = {4, 5, 6};
    cam(1).roll = 0;
    cam(1).angle = 90;
    cam(1).projection = 1;
    cam(1).viewWidth = 200;
    EXPECT_TRUE(loadMemoCamera(doc, 1, 2));
    EXPECT_TRUE(cam(1).location.sameComponents(Vector3(10, 10, -10)));
    EXPECT_TRUE(cam(1).look_at.sameComponents(Vector3(0, 0, 0)));
    EXPECT_EQ(cam(1).roll, 12.0f);
    EXPECT_EQ(cam(1).angle, 33.0f);
    EXPECT_EQ(cam(1).projection, 0);
    EXPECT_EQ(cam(1).viewWidth, 200);
    EXPECT_EQ(cam(1).fixedAspect, 1);

    // A memo loaded into another window carries the same pose there.
    EXPECT_TRUE(loadMemoCamera(doc, 3, 2));
    EXPECT_TRUE(cam(3).location.sameComponents(Vector3(10, 10, -10)));
    EXPECT_FALSE(loadMemoCamera(doc, 3, 4));  // no such slot
}

TEST_F(CameraCommandsTest, FitLooksAtTheCentreOfTheSelection)
{
    EXPECT_FALSE(fitSelectionEnabled(doc));
    EXPECT_FALSE(fitSelection(doc, 1));  // no current object

    CSpatchObj* obj = doc.newObject();
    obj->current = 1;
    obj->addVertex(1, 0, 0)->selected = 1;
    obj->addVertex(3, 2, -4)->selected = 1;
    // This vertex is not selected; if it counted, the centre would be pulled far away from the
    // other two.
    obj->addVertex(100, 100, 100);
    EXPECT_TRUE(fitSelectionEnabled(doc));
    EXPECT_TRUE(fitSelection(doc, 1));
    // The centre lies halfway between (1, 0, 0) and (3, 2, -4), which is (2, 1, -2). Fit only
    // turns the camera towards it; the eye stays where it was.
    EXPECT_TRUE(cam(1).look_at.sameComponents(Vector3(2, 1, -2)));
    EXPECT_TRUE(cam(1).location.sameComponents(Vector3(10, 10, -10)));

    for (auto& v : obj->vertices)
        v->selected = 0;
    // A current object is not enough: without a selected vertex the command is disabled.
    EXPECT_FALSE(fitSelectionEnabled(doc));
}

TEST_F(CameraCommandsTest, WindowSizeMaxBelongsToWindowB)
{
    doc.activeWindow = 0;
    EXPECT_FALSE(windowSizeMaxEnabled(doc));
    doc.activeWindow = 1;
    EXPECT_TRUE(windowSizeMaxEnabled(doc));
    EXPECT_FALSE(windowSizeMaxChecked(doc));  // a new scene shows the render frame
    toggleWindowSizeMax(doc);
    // The menu item is the inverse of fixedAspect: it is checked when the flag is 0.
    EXPECT_EQ(cam(1).fixedAspect, 0);
    EXPECT_TRUE(windowSizeMaxChecked(doc));
    toggleWindowSizeMax(doc);
    EXPECT_EQ(cam(1).fixedAspect, 1);
    EXPECT_EQ(cam(0).fixedAspect, 0);
}

TEST_F(CameraCommandsTest, CameraDialogValuesAreClampedToTheirRanges)
{
    CameraSettingValues v = cameraSettingFrom(cam(2));
    EXPECT_TRUE(v.location.sameComponents(Vector3(0, 0, -10)));
    EXPECT_EQ(v.angle, 40.0f);
    // Each component is limited on its own to the range from -10000 to 10000, so z = 5 passes
    // unchanged while x and y are cut. An angle of 200 comes down to 170.
    v.location = {20000, -20000, 5};
    v.look_at = {1, 2, 3};
    v.angle = 200;
    applyCameraSetting(cam(2), v);
    EXPECT_TRUE(cam(2).location.sameComponents(Vector3(10000, -10000, 5)));
    EXPECT_TRUE(cam(2).look_at.sameComponents(Vector3(1, 2, 3)));
    EXPECT_EQ(cam(2).angle, 170.0f);
    v.angle = -5;
    applyCameraSetting(cam(2), v);
    EXPECT_EQ(cam(2).angle, kCameraAngleMin);
}

// Adds a fake window for each of the four views and registers it with the document, so that
// repaints requested by a command can be counted per window. The base SetUp runs first to place
// the cameras.
class CameraCommandRoutingTest : public CameraCommandsTest {
protected:
    FakeViewportWindow windows[4] = {FakeViewportWindow(0), FakeViewportWindow(1), FakeViewportWindow(2),
                                     FakeViewportWindow(3)};
    void SetUp() override
    {
        CameraCommandsTest::SetUp();
        for (int i = 0; i < 4; ++i)
            doc.registerWindow(&windows[i], viewportRole(i));
    }
};

TEST_F(CameraCommandRoutingTest, CommandsActOnTheActiveWindowAndRepaintIt)
{
    using namespace CameraCommandId;
    doc.activeWindow = 0;
    // The result is true although nothing is repainted, because here it means that the command
    // ran; presetTop itself returns false in the same situation.
    EXPECT_TRUE(runCameraCommand(doc, KeyTop));  // already a Top view: no repaint
    EXPECT_EQ(windows[0].repaints, 0);
    EXPECT_TRUE(cameraCommandChecked(doc, Top));

    doc.activeWindow = 1;
    EXPECT_FALSE(cameraCommandChecked(doc, Top));
    EXPECT_TRUE(runCameraCommand(doc, KeyTop));
    EXPECT_EQ(windows[1].repaints, 1);
    EXPECT_TRUE(cam(1).isTopView());
    // The Top preset has just made the view orthographic, so the toggle leads to perspective.
    EXPECT_TRUE(runCameraCommand(doc, KeyProjection));
    EXPECT_EQ(cam(1).projection, 0);
    EXPECT_TRUE(cameraCommandChecked(doc, Perspective));
    EXPECT_TRUE(runCameraCommand(doc, Orthographic));
    // One repaint each for the Top key, the projection key and the Orthographic command.
    EXPECT_EQ(windows[1].repaints, 3);
    EXPECT_EQ(windows[0].repaints + windows[2].repaints + windows[3].repaints, 0);
}

TEST_F(CameraCommandRoutingTest, MemoSaveNeedsNoRepaintAndLoadRepaints)
{
    using namespace CameraCommandId;
    doc.activeWindow = 3;
    // Command numbers count from 1 and slots from 0, so MemoSave4 fills memoCameras[3].
    EXPECT_TRUE(runCameraCommand(doc, MemoSave4));
    EXPECT_EQ(windows[3].repaints, 0);
    EXPECT_TRUE(doc.memoCameras[3].location.sameComponents(Vector3(10, 0, 0)));
    // Loading into a different window shows that the pose comes from the memo and not from the
    // camera that saved it.
    doc.activeWindow = 2;
    EXPECT_TRUE(runCameraCommand(doc, MemoLoad4));
    EXPECT_EQ(windows[2].repaints, 1);
    EXPECT_TRUE(cam(2).location.sameComponents(Vector3(10, 0, 0)));
    EXPECT_TRUE(runCameraCommand(doc, MemoLoad1));  // a memo never saved: the defaults
    // The load before this one left the eye at (10, 0, 0), so finding it at (0, 0, -10) proves
    // that the default pose was really copied.
    EXPECT_TRUE(cam(2).location.sameComponents(Vector3(0, 0, -10)));
}

TEST_F(CameraCommandRoutingTest, EnableRules)
{
    using namespace CameraCommandId;
    // The last argument says whether a drag holds the mouse capture. It blocks the four keys,
    // while saving a memo stays possible, as checked further down.
    for (int id : {KeyTop, KeyFront, KeyRight, KeyProjection}) {
        EXPECT_TRUE(cameraCommandEnabled(doc, id, false));
        EXPECT_FALSE(cameraCommandEnabled(doc, id, true));  // a drag holds the capture
    }
    EXPECT_FALSE(cameraCommandEnabled(doc, FitObject, false));
    EXPECT_FALSE(cameraCommandEnabled(doc, FitAllObjects, false));
    EXPECT_FALSE(runCameraCommand(doc, FitAllObjects));
    EXPECT_FALSE(cameraCommandEnabled(doc, FitSelection, false));
    EXPECT_TRUE(cameraCommandEnabled(doc, MemoSave2, true));

    doc.activeWindow = 0;
    EXPECT_FALSE(cameraCommandEnabled(doc, WindowSizeMax, false));
    // Running a disabled command returns false and must change nothing, so window B keeps its
    // fixed aspect.
    EXPECT_FALSE(runCameraCommand(doc, WindowSizeMax));
    EXPECT_EQ(cam(1).fixedAspect, 1);
    doc.activeWindow = 1;
    EXPECT_FALSE(cameraCommandChecked(doc, WindowSizeMax));
    EXPECT_TRUE(runCameraCommand(doc, WindowSizeMax));
    EXPECT_EQ(cam(1).fixedAspect, 0);
    EXPECT_TRUE(cameraCommandChecked(doc, WindowSizeMax));
    EXPECT_EQ(windows[1].repaints, 1);
}

TEST_F(CameraCommandRoutingTest, ShowCommandsRedrawTheActiveWindow)
{
    doc.activeWindow = 2;
    // Hiding the points has to redraw the whole picture without them, whereas showing them again
    // only needs their own layer.
    EXPECT_TRUE(runShowCommand(doc, ShowCommandId::Vertex));  // off: full repaint
    EXPECT_EQ(windows[2].repaints, 1);
    EXPECT_TRUE(runShowCommand(doc, ShowCommandId::Vertex));  // on: the points layer
    EXPECT_EQ(windows[2].vertexRedraws, 1);
    EXPECT_TRUE(runShowCommand(doc, ShowCommandId::GridYZ));
    EXPECT_EQ(windows[2].gridRedraws, 1);
    // GridSetting is not carried out by runShowCommand, which reports this with false.
    EXPECT_FALSE(runShowCommand(doc, ShowCommandId::GridSetting));
    EXPECT_EQ(windows[0].repaints + windows[0].vertexRedraws, 0);
}

}  // namespace
