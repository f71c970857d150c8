// The mouse controller with a fake window: camera drags by pixel motions,
// the wheel, the button rules, the window menu, tools and render requests.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "document/quon_doc.h"
#include "support/fake_viewport_window.h"
#include "view/mouse_controller.h"
#include "view/mouse_modes.h"

namespace {

// Slack for results that went through float arithmetic. Checks that pass 0 instead demand the
// exact value, mostly where a coordinate must not have been touched at all.
constexpr float kTol = 1e-3f;

// Unsigned angle from 0 to 180 degrees, taken from the normalised dot product, so it does not show
// the direction of a turn. The clamp matters for nearly parallel vectors: rounding can push the
// quotient just past 1, where acos returns NaN. Both vectors must have a length above zero.
float angleBetweenDegrees(const Vector3& a, const Vector3& b)
{
    const double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
    return float(std::acos(std::clamp(dot / (double(a.length()) * b.length()), -1.0, 1.0)) * 180.0 / M_PI);
}

// Googletest builds a new fixture for each test, so settings, camera and counters start from their
// defaults. The controller is declared last because it is constructed from the document and the
// window.
class MouseControllerTest : public ::testing::Test {
protected:
    CQuonDoc doc{DocumentMode::Batch};
    FakeViewportWindow window{2};  // window C: the controller must use its own camera
    MouseController controller{doc, window};

    // Returns a reference to the live camera, so a test that compares before and after has to copy
    // the values first.
    ViewCamera& cam() { return doc.viewCameras[2]; }

    // Leaves the camera angle alone. Tests that expect 50 after a 10 pixel SetAngle drag rely on
    // the default of 40.
    void placeCamera(Vector3 location, Vector3 lookAt, int projection = 0)
    {
        cam().location = location;
        cam().look_at = lookAt;
        cam().projection = projection;
    }

    // A drag with the given left mode from (x0, y0) to (x1, y1) in one move.
    void leftDrag(int mode, PixelPoint from, PixelPoint to)
    {
        // The mode stays in the settings after the drag. Since the whole distance is covered by
        // one mouseMove, an accepted camera drag counts as one repaint.
        doc.settings.leftMode = mode;
        controller.leftButtonDown(from);
        controller.mouseMove(to);
        controller.leftButtonUp(to);
    }
};

TEST_F(MouseControllerTest, Rotate1HorizontalDragOrbitsEyeByHalfADegreePerPixel)
{
    // The arm from look_at to the eye is (-1, -2, -13), so it is not level. Its heading then
    // changes by the full turn while the angle between the old and new arm would be smaller, which
    // is why heading and pitch are compared separately.
    placeCamera({0, 0, -10}, {1, 2, 3});
    const Vector3 armBefore = cam().location - cam().look_at;
    leftDrag(MouseMode::Rotate1, {100, 100}, {136, 100});
    const Vector3 armAfter = cam().location - cam().look_at;
    EXPECT_NEAR(armAfter.length(), armBefore.length(), kTol);
    // 36 pixels at the default speed of 5 are 36 * 0.5 = 18 degrees.
    EXPECT_NEAR(armAfter.headingDegrees() - armBefore.headingDegrees(), 18.0f, kTol);
    EXPECT_NEAR(armAfter.pitchDegrees(), armBefore.pitchDegrees(), kTol);
    EXPECT_NEAR(cam().look_at.x, 1.0f, 0);  // look_at stays
    EXPECT_EQ(window.repaints, 1);
}

TEST_F(MouseControllerTest, Rotate1VerticalDragStopsAtNinetyDegreesPitch)
{
    placeCamera({0, 0, -10}, {0, 0, 0});
    doc.settings.leftMode = MouseMode::Rotate1;
    controller.leftButtonDown({50, 500});
    // The arm starts level at pitch 0, so 100 degrees would carry it past the vertical; the pitch
    // is held at 90 and the distance of 10 is kept.
    controller.mouseMove({50, 300});  // 200 px up = 100 degrees at speed 5
    const Vector3 arm = cam().location - cam().look_at;
    EXPECT_NEAR(arm.pitchDegrees(), 90.0f, kTol);
    EXPECT_NEAR(arm.length(), 10.0f, kTol);
    controller.mouseMove({50, 0});  // further up does not tip over
    const Vector3 arm2 = cam().location - cam().look_at;
    EXPECT_NEAR(arm2.pitchDegrees(), 90.0f, kTol);
    // 900 pixels down ask for a change of -450 degrees. The result has to be the lower limit of
    // -90, not an angle wrapped round the circle.
    controller.mouseMove({50, 900});  // far down the other way
    EXPECT_NEAR((cam().location - cam().look_at).pitchDegrees(), -90.0f, kTol);
}

TEST_F(MouseControllerTest, RotationSpeedScalesTheTurn)
{
    // From a level eye the arm itself turns by the heading change.
    placeCamera({0, 0, -10}, {0, 0, 0});
    Vector3 before = cam().location;
    leftDrag(MouseMode::Rotate1, {0, 0}, {36, 0});
    EXPECT_NEAR(angleBetweenDegrees(before, cam().location), 18.0f, kTol);

    // The turn per pixel is a tenth of the speed: 0.5 degrees at speed 5, and 0.1 at speed 1, so
    // 30 pixels give 3 degrees.
    doc.settings.cameraRotationSpeed = 1.0f;
    placeCamera({0, 0, -10}, {0, 0, 0});
    before = cam().location;
    leftDrag(MouseMode::Rotate1, {0, 0}, {30, 0});
    EXPECT_NEAR(angleBetweenDegrees(before, cam().location), 3.0f, kTol);
}

TEST_F(MouseControllerTest, Rotate2TurnsTheViewAroundTheEyeWithOppositeVerticalSense)
{
    // The view direction starts as (0, 0, 10), heading 0 and pitch 0, so the headings and lengths
    // below can be read as absolute values.
    placeCamera({1, 1, -9}, {1, 1, 1});
    const Vector3 eye = cam().location;
    leftDrag(MouseMode::Rotate2, {0, 0}, {36, 0});
    Vector3 dir = cam().look_at - eye;
    EXPECT_NEAR(cam().location.z, eye.z, 0);  // the eye stays
    EXPECT_NEAR(dir.length(), 10.0f, kTol);
    EXPECT_NEAR(dir.headingDegrees(), 18.0f, kTol);

    // Moving the mouse down 20 px raises the pitch of the view direction by
    // 10 degrees, where Rotate1 would lower it.
    placeCamera({0, 0, -10}, {0, 0, 0});
    leftDrag(MouseMode::Rotate2, {0, 0}, {0, 20});
    dir = cam().look_at - cam().location;
    EXPECT_NEAR(dir.pitchDegrees(), 10.0f, kTol);
    // The same 20 pixel drag from the same start, now in Rotate1, shows the opposite sign: the
    // arm's pitch falls to -10.
    placeCamera({0, 0, -10}, {0, 0, 0});
    leftDrag(MouseMode::Rotate1, {0, 0}, {0, 20});
    EXPECT_NEAR((cam().location - cam().look_at).pitchDegrees(), -10.0f, kTol);
}

TEST_F(MouseControllerTest, PanMovesEyeAndLookAtSoTheSceneFollowsTheMouse)
{
    // Orthographic, distance 10, angle 40, 400 x 300: half height tan 20 * 10.
    const float halfH = std::tan(20.0f * float(M_PI) / 180.0f) * 10.0f;
    // The aspect ratio of the 400 x 300 window widens the half height of about 3.640 to a half
    // width of about 4.853.
    const float halfW = 400.0f * halfH / 300.0f;
    // Both projection values must give the same shift, because the pan is scaled by what the image
    // spans at the distance of look_at.
    for (int projection : {0, 1}) {
        SCOPED_TRACE(projection);
        placeCamera({0, 0, -10}, {0, 0, 0}, projection);
        leftDrag(MouseMode::Pan, {200, 150}, {240, 120});  // 40 right, 30 up
        // The image is 2 * halfW wide over 400 pixels, so 40 pixels right move the eye by about
        // -0.971 in x. The sign is negative because the camera has to go left for the scene to go
        // right.
        EXPECT_NEAR(cam().location.x, -halfW * 2 * 40 / 400, kTol);
        EXPECT_NEAR(cam().location.y, -halfH * 2 * 30 / 300, kTol);
        EXPECT_NEAR(cam().location.z, -10.0f, kTol);
        // The eye and look_at must shift by the same vector; otherwise the pan would also turn the
        // view or change the distance.
        EXPECT_NEAR(cam().look_at.x, cam().location.x, kTol);
        EXPECT_NEAR(cam().look_at.y, cam().location.y, kTol);
        EXPECT_NEAR(cam().look_at.z, 0.0f, kTol);
    }
    // Looking along -x in the left-handed model frame the image's right is
    // +z, so dragging right moves the camera towards -z.
    placeCamera({10, 0, 0}, {0, 0, 0}, 1);
    leftDrag(MouseMode::Pan, {0, 0}, {40, 0});
    EXPECT_NEAR(cam().location.z, -halfW * 2 * 40 / 400, kTol);
    EXPECT_NEAR(cam().location.x, 10.0f, kTol);
}

TEST_F(MouseControllerTest, ZoomMovesTheEyeAlongTheLineOfSightButNeverPastLookAt)
{
    placeCamera({0, 0, -10}, {0, 0, 0});
    // The step e is half a unit per pixel up plus a tenth of a unit per pixel right, and it is
    // added to the distance: 10 + 5 = 15.
    leftDrag(MouseMode::Zoom, {0, 100}, {0, 90});  // 10 px up: e = 5
    EXPECT_NEAR(cam().distance(), 15.0f, kTol);
    EXPECT_NEAR(cam().location.z, -15.0f, kTol);
    EXPECT_EQ(window.repaints, 1);

    placeCamera({0, 0, -10}, {0, 0, 0});
    leftDrag(MouseMode::Zoom, {0, 0}, {0, 100});  // e = -50: refused
    EXPECT_NEAR(cam().location.z, -10.0f, 0);
    // The count is still 1 from the first drag, so a refused step must return before it asks for a
    // repaint.
    EXPECT_EQ(window.repaints, 1);  // and no repaint

    // Starts from distance 10 again because the previous drag was refused. 20 pixels left are -2,
    // which leaves 8.
    leftDrag(MouseMode::Zoom, {0, 0}, {-20, 0});  // 20 px left: e = -2
    EXPECT_NEAR(cam().distance(), 8.0f, kTol);

    // A step that would put the eye exactly on look_at is refused too: the
    // camera would lose its line of sight for good.
    placeCamera({0, 0, -10}, {0, 0, 0});
    // The limit case: 10 - 10 = 0, so the test for refusal has to include equality.
    leftDrag(MouseMode::Zoom, {0, 0}, {0, 20});  // e = -10
    EXPECT_NEAR(cam().distance(), 10.0f, 0);
}

TEST_F(MouseControllerTest, SetAngleStaysBetweenOneAnd175)
{
    cam().angle = 40.0f;
    // One degree per pixel up and a tenth of a degree per pixel right: 40 + 5 + 1 = 46.
    leftDrag(MouseMode::SetAngle, {0, 0}, {10, -5});  // +5 + 1
    EXPECT_NEAR(cam().angle, 46.0f, kTol);
    // 46 + 500 is cut to exactly 175, and the next drag starts from there: 175 - 1000 is cut to 1.
    leftDrag(MouseMode::SetAngle, {0, 0}, {0, -500});
    EXPECT_EQ(cam().angle, 175.0f);
    leftDrag(MouseMode::SetAngle, {0, 0}, {0, 1000});
    EXPECT_EQ(cam().angle, 1.0f);
}

TEST_F(MouseControllerTest, SetLocationAndLookAtComponentsMoveByVerticalPlusATenthOfHorizontal)
{
    // Pointers to members name the point and the component that a mode should change, so one loop
    // body can check all the modes in the table.
    struct Case {
        int mode;
        Vector3 ViewCamera::*point;
        float Vector3::*component;
    };
    const Case cases[] = {
        {MouseMode::SetLocationX, &ViewCamera::location, &Vector3::x},
        {MouseMode::SetLocationY, &ViewCamera::location, &Vector3::y},
        {MouseMode::SetLocationZ, &ViewCamera::location, &Vector3::z},
        {MouseMode::SetLookAtX, &ViewCamera::look_at, &Vector3::x},
        {MouseMode::SetLookAtY, &ViewCamera::look_at, &Vector3::y},
        {MouseMode::SetLookAtZ, &ViewCamera::look_at, &Vector3::z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Placing the camera again for each case keeps one case's shift out of the next.
        placeCamera({1, 2, 3}, {4, 5, 6});
        const ViewCamera before = cam();
        // Vertical motion counts fully and horizontal motion a tenth: 2 + 20 * 0.1 = 4.
        leftDrag(c.mode, {0, 10}, {20, 8});  // 2 up, 20 right: +4
        EXPECT_NEAR((cam().*c.point).*c.component, (before.*c.point).*c.component + 4.0f, kTol);
        // Everything else unchanged.
        const Vector3& other = (c.point == &ViewCamera::location) ? cam().look_at : cam().location;
        // Picks the saved copy of the point the mode does not address, to match the choice made
        // for the live camera just above.
        const Vector3& otherBefore = (c.point == &ViewCamera::location) ? before.look_at : before.location;
        EXPECT_TRUE(other.sameComponents(otherBefore));
    }
}

TEST_F(MouseControllerTest, WheelNotchesMoveTheEyeBy3Point5)
{
    // The distance of 3 is less than one 3.5 step, so a notch inwards would carry the eye past
    // look_at.
    placeCamera({0, 0, -3}, {0, 0, 0});
    controller.wheel(-120);  // towards the user, too close: nothing
    EXPECT_NEAR(cam().distance(), 3.0f, 0);
    EXPECT_EQ(window.repaints, 0);
    controller.wheel(120);
    EXPECT_NEAR(cam().distance(), 6.5f, kTol);
    EXPECT_NEAR(cam().location.z, -6.5f, kTol);
    EXPECT_EQ(window.repaints, 1);
    // The same notch that was refused at distance 3 is accepted at 6.5, since 6.5 - 3.5 = 3 still
    // leaves the eye in front of look_at.
    controller.wheel(-120);
    EXPECT_NEAR(cam().distance(), 3.0f, kTol);
    EXPECT_EQ(window.repaints, 2);

    // 10.5, 7, 3.5: the next notch closer would land on look_at.
    placeCamera({0, 0, -10.5f}, {0, 0, 0});
    controller.wheel(-120);
    controller.wheel(-120);
    EXPECT_NEAR(cam().distance(), 3.5f, 0);
    controller.wheel(-120);
    EXPECT_NEAR(cam().distance(), 3.5f, 0);
    // Two repaints from the first part and two from the accepted notches here; the refused third
    // notch adds none.
    EXPECT_EQ(window.repaints, 4);
}

TEST_F(MouseControllerTest, DegenerateCameraIsLeftAloneByZoomAndWheel)
{
    // With the eye on look_at the line of sight has length zero, and normalising it would divide
    // by zero and spread NaN into the location. Even steps away from look_at must therefore leave
    // the camera as it is.
    placeCamera({1, 1, 1}, {1, 1, 1});
    leftDrag(MouseMode::Zoom, {0, 10}, {0, 0});
    controller.wheel(120);
    EXPECT_TRUE(std::isfinite(cam().location.x));
    EXPECT_TRUE(cam().location.sameComponents(Vector3(1, 1, 1)));
}

TEST_F(MouseControllerTest, DragsCaptureTheMouseUntilTheSameButtonComesUp)
{
    controller.leftButtonDown({1, 1});
    // The count falls back to 0 on release, so it stands for captures still held rather than
    // captures made.
    EXPECT_EQ(window.captures, 1);
    EXPECT_TRUE(controller.anyDrag());
    controller.rightButtonUp({1, 1});  // another button: the left drag goes on
    EXPECT_EQ(window.captures, 1);
    EXPECT_EQ(controller.leftDrag, 1);
    controller.leftButtonUp({1, 1});
    EXPECT_EQ(window.captures, 0);
    EXPECT_FALSE(controller.anyDrag());
    // Releases without a press are ignored.
    controller.leftButtonUp({1, 1});
    controller.middleButtonUp({1, 1});
    controller.rightButtonUp({1, 1});
    // A release without a press must not touch the capture, or the count would no longer be
    // balanced at 0.
    EXPECT_EQ(window.captures, 0);
}

TEST_F(MouseControllerTest, RightAndMiddleDragsUseTheirAssignments)
{
    doc.settings.rightMode = MouseMode::Zoom;
    doc.settings.middleMode = MouseMode::SetAngle;
    placeCamera({0, 0, -10}, {0, 0, 0});
    controller.rightButtonDown({0, 10});
    // 10 pixels up in Zoom add 5 to the distance; the same motion in SetAngle below adds 10
    // degrees to the default angle of 40.
    controller.mouseMove({0, 0});
    controller.rightButtonUp({0, 0});
    EXPECT_NEAR(cam().distance(), 15.0f, kTol);

    controller.middleButtonDown({0, 10});
    controller.mouseMove({0, 0});
    controller.middleButtonUp({0, 0});
    EXPECT_NEAR(cam().angle, 50.0f, kTol);
    EXPECT_EQ(window.captures, 0);
}

// A camera drag's repaints may be coarse while it moves, so each drag
// tells the window when it ends, whichever button it was; a wheel notch
// is a step of its own and repaints in full.
TEST_F(MouseControllerTest, CameraDragsRepaintAsMovingAndTellTheWindowTheyEnded)
{
    doc.settings.leftMode = MouseMode::Rotate1;
    doc.settings.rightMode = MouseMode::Zoom;
    doc.settings.middleMode = MouseMode::Pan;
    using Press = void (MouseController::*)(PixelPoint);
    // Pairs each button's press and release handler as member function pointers, so the same drag
    // runs through all three buttons.
    const struct {
        const char* button;
        Press down, up;
    } drags[] = {{"left", &MouseController::leftButtonDown, &MouseController::leftButtonUp},
                 {"right", &MouseController::rightButtonDown, &MouseController::rightButtonUp},
                 {"middle", &MouseController::middleButtonDown, &MouseController::middleButtonUp}};
    for (const auto& d : drags) {
        SCOPED_TRACE(d.button);
        placeCamera({0, 0, -10}, {0, 0, 0});
        // Clears the counters so the expected numbers hold for each button's drag alone.
        window.clearRecords();
        (controller.*d.down)({100, 100});
        // Each move goes 10 pixels right and 5 up. In Zoom that is 1 + 2.5 = 3.5 outwards, a step
        // that is never refused, so every mode repaints on both moves.
        controller.mouseMove({110, 95});
        controller.mouseMove({120, 90});
        EXPECT_EQ(window.movingRepaints, 2);
        // A moving repaint is counted in both totals, which lets the wheel check below tell a full
        // repaint from a moving one.
        EXPECT_EQ(window.repaints, 2);
        EXPECT_EQ(window.movingEnds, 0);
        (controller.*d.up)({120, 90});
        EXPECT_EQ(window.movingEnds, 1);
        EXPECT_EQ(window.captures, 0);
    }
    window.clearRecords();
    controller.wheel(120);
    EXPECT_EQ(window.repaints, 1);
    EXPECT_EQ(window.movingRepaints, 0);
}

// A left press during a right drag only sets leftHeld. While it is set, moves follow bothMode; the
// drag itself, and the end of it, still belong to the right button.
TEST_F(MouseControllerTest, LeftPressDuringRightDragSwitchesToBothModeFromTheNextMove)
{
    doc.settings.leftMode = MouseMode::Translate;
    doc.settings.rightMode = MouseMode::SetAngle;
    doc.settings.bothMode = MouseMode::Zoom;
    placeCamera({0, 0, -10}, {0, 0, 0});
    controller.rightButtonDown({0, 100});
    controller.mouseMove({0, 90});
    EXPECT_NEAR(cam().angle, 50.0f, kTol);
    controller.leftButtonDown({0, 90});
    EXPECT_EQ(controller.leftDrag, 0);  // the right drag owns the mouse
    EXPECT_EQ(controller.leftHeld, 1);
    // 10 pixels up now zoom from 10 to 15, and the angle stays at 50 because the right button's
    // own mode is suspended.
    controller.mouseMove({0, 80});
    EXPECT_NEAR(cam().angle, 50.0f, kTol);
    EXPECT_NEAR(cam().distance(), 15.0f, kTol);
    // The left release ends leftHeld; the right drag goes on with its own mode.
    controller.leftButtonUp({0, 80});
    controller.mouseMove({0, 70});
    EXPECT_NEAR(cam().angle, 60.0f, kTol);
    EXPECT_EQ(controller.rightDrag, 1);
}

TEST_F(MouseControllerTest, MiddlePressDuringLeftDragChangesNothing)
{
    doc.settings.leftMode = MouseMode::SetAngle;
    doc.settings.middleMode = MouseMode::Pan;
    placeCamera({0, 0, -10}, {0, 0, 0});
    controller.leftButtonDown({0, 100});
    // Unlike a left press during a right drag, a middle press here selects no combined mode and
    // takes no second capture.
    controller.middleButtonDown({0, 100});
    EXPECT_EQ(controller.middleDrag, 0);
    EXPECT_EQ(window.captures, 1);
    controller.mouseMove({0, 95});
    EXPECT_NEAR(cam().angle, 45.0f, kTol);
    EXPECT_NEAR(cam().location.x, 0.0f, 0);  // no pan
    // The release of a button that owns no drag must not end the left one.
    controller.middleButtonUp({0, 95});
    EXPECT_EQ(controller.leftDrag, 1);
}

TEST_F(MouseControllerTest, NonCameraModesOnOtherButtonsAreInert)
{
    doc.settings.rightMode = MouseMode::Translate;
    doc.settings.middleMode = MouseMode::RenderWindow;
    placeCamera({0, 0, -10}, {0, 0, 0});
    const ViewCamera before = cam();
    controller.rightButtonDown({0, 0});
    controller.mouseMove({30, 30});
    controller.rightButtonUp({30, 30});
    controller.middleButtonDown({0, 0});
    controller.mouseMove({30, 30});
    controller.middleButtonUp({30, 30});
    EXPECT_TRUE(cam().location.sameComponents(before.location));
    EXPECT_EQ(cam().angle, before.angle);
    EXPECT_EQ(window.repaints, 0);
}

TEST_F(MouseControllerTest, WindowMenuRules)
{
    // Starts with another window active, so that the value 2 checked below can only come from the
    // clicks on this window.
    doc.activeWindow = 0;
    // A right click without movement opens the menu, even in Rotate1.
    doc.settings.rightMode = MouseMode::Rotate1;
    controller.rightButtonDown({5, 5});
    controller.rightButtonUp({5, 5});
    // The menu opens at the point passed here, not at the press point. Whether it opens depends on
    // what happened between the right press and release before it.
    controller.contextMenu(105, 205);
    ASSERT_EQ(window.menusOpened.size(), 1u);
    EXPECT_EQ(window.menusOpened[0].x, 105);
    EXPECT_EQ(window.menusOpened[0].y, 205);
    EXPECT_EQ(doc.activeWindow, 2);

    // A right drag in Rotate1 does not open it.
    controller.rightButtonDown({5, 5});
    controller.mouseMove({15, 5});
    controller.rightButtonUp({15, 5});
    controller.contextMenu(0, 0);
    EXPECT_EQ(window.menusOpened.size(), 1u);

    // With the popup-only assignment a right drag leaves the camera and
    // still opens the menu.
    doc.settings.rightMode = MouseMode::PopupMenu;
    // A copy of the eye taken before the drag, because cam() refers to the live camera.
    const Vector3 eye = cam().location;
    controller.rightButtonDown({5, 5});
    controller.mouseMove({45, 25});
    controller.rightButtonUp({45, 25});
    controller.contextMenu(1, 2);
    EXPECT_EQ(window.menusOpened.size(), 2u);
    EXPECT_TRUE(cam().location.sameComponents(eye));
}

TEST_F(MouseControllerTest, MovesGiveTheMainFrameTheFocus)
{
    controller.mouseMove({1, 1});
    controller.mouseMove({2, 1});
    EXPECT_EQ(window.focusRequests, 2);
    // No button is down here, yet moved is set. It is a flag and not a counter, as it stays 1
    // after two moves.
    EXPECT_EQ(controller.moved, 1);
}

// Records the calls of the patch tools.
struct RecordingTool : ViewportTool {
    std::vector<std::pair<char, PixelPoint>> calls;
    bool weld = false;
    void press(MouseController&, PixelPoint p) override { calls.push_back({'p', p}); }
    void drag(MouseController&, PixelPoint p) override { calls.push_back({'d', p}); }
    void release(MouseController&, PixelPoint p) override { calls.push_back({'r', p}); }
    bool rightPressDuringDrag(MouseController&, PixelPoint p) override
    {
        calls.push_back({'w', p});
        return weld;
    }
};

struct RecordingToolSet : ViewportToolSet {
    // A std::map keeps its elements in place when others are inserted, so a reference to one tool
    // stays valid while a test adds the next.
    std::map<int, RecordingTool> tools;
    ViewportTool* toolFor(int mode) override
    {
        // Uses find because operator[] would create a tool for any mode asked about, and modes
        // without one could not be tested.
        auto it = tools.find(mode);
        return it == tools.end() ? nullptr : &it->second;
    }
};

TEST_F(MouseControllerTest, PatchModesDispatchToTheirTool)
{
    RecordingToolSet set;
    // The bare index expression is enough to create a default RecordingTool for this mode.
    set.tools[MouseMode::Select];
    controller.setToolSet(&set);
    doc.settings.leftMode = MouseMode::Select;
    controller.leftButtonDown({1, 2});
    controller.mouseMove({3, 4});
    controller.mouseMove({5, 6});
    controller.leftButtonUp({7, 8});
    const auto& calls = set.tools[MouseMode::Select].calls;
    // One press, two drags and one release, in that order. The ASSERT stops the test before the
    // indexing below could run past the end.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].first, 'p');
    EXPECT_EQ(calls[1].first, 'd');
    EXPECT_EQ(calls[2].second.x, 5);
    EXPECT_EQ(calls[3].first, 'r');
    EXPECT_EQ(calls[3].second.y, 8);

    // A mode without a tool does nothing and still captures and releases.
    doc.settings.leftMode = MouseMode::Scale;
    controller.leftButtonDown({1, 1});
    controller.mouseMove({2, 2});
    controller.leftButtonUp({2, 2});
    EXPECT_EQ(window.captures, 0);
    EXPECT_EQ(window.repaints, 0);
}

TEST_F(MouseControllerTest, RightPressDuringTranslateTriesTheWeld)
{
    RecordingToolSet set;
    RecordingTool& translate = set.tools[MouseMode::Translate];
    controller.setToolSet(&set);
    doc.settings.leftMode = MouseMode::Translate;
    doc.settings.rightMode = MouseMode::Rotate1;

    // No weld: the right press is ignored and the left drag goes on.
    controller.leftButtonDown({0, 0});
    // The tool is asked and answers false, so the press neither ends the left drag nor starts a
    // right one.
    controller.rightButtonDown({1, 1});
    EXPECT_EQ(controller.leftDrag, 1);
    EXPECT_EQ(controller.rightDrag, 0);
    controller.leftButtonUp({1, 1});

    // Weld: the left drag ends at once and the right release opens no menu.
    translate.weld = true;
    translate.calls.clear();
    controller.leftButtonDown({0, 0});
    controller.rightButtonDown({2, 2});
    EXPECT_EQ(controller.leftDrag, 0);
    EXPECT_EQ(window.captures, 0);
    // Press, weld question, release: the controller sends the release itself, with no left button
    // event in between.
    ASSERT_EQ(translate.calls.size(), 3u);
    EXPECT_EQ(translate.calls[1].first, 'w');
    EXPECT_EQ(translate.calls[2].first, 'r');
    controller.rightButtonUp({2, 2});
    // The right button was pressed and released without moving, which would normally open the
    // menu; the press used up by the weld suppresses it.
    controller.contextMenu(0, 0);
    EXPECT_TRUE(window.menusOpened.empty());

    // Other tools are not asked.
    RecordingTool& scale = set.tools[MouseMode::Scale];
    // Set to true on purpose: if the controller did ask this tool, the left drag would end and the
    // checks below would fail.
    scale.weld = true;
    doc.settings.leftMode = MouseMode::Scale;
    controller.leftButtonDown({0, 0});
    controller.rightButtonDown({2, 2});
    EXPECT_EQ(controller.leftDrag, 1);
    EXPECT_EQ(scale.calls.size(), 1u);
}

// Counts whole window requests and keeps both region points in the order they arrive, without
// sorting them into a rectangle.
struct RecordingRenderer : RenderRequestHandler {
    int windows = 0;
    std::vector<std::pair<PixelPoint, PixelPoint>> regions;
    void renderWindow(ViewportWindow&) override { ++windows; }
    void renderRegion(ViewportWindow&, PixelPoint a, PixelPoint b) override { regions.push_back({a, b}); }
};

TEST_F(MouseControllerTest, RenderWindowModeRendersOnRelease)
{
    RecordingRenderer renderer;
    controller.setRenderHandler(&renderer);
    doc.settings.leftMode = MouseMode::RenderWindow;
    controller.leftButtonDown({10, 10});
    controller.mouseMove({20, 20});
    // The press and the move must not render; the request belongs to the release.
    EXPECT_EQ(renderer.windows, 0);
    controller.leftButtonUp({20, 20});
    EXPECT_EQ(renderer.windows, 1);
    EXPECT_TRUE(window.dragRects.empty());
}

TEST_F(MouseControllerTest, RenderRegionDrawsTheRubberBandAndHandsOverBothPoints)
{
    RecordingRenderer renderer;
    controller.setRenderHandler(&renderer);
    doc.settings.leftMode = MouseMode::RenderRegion;
    controller.leftButtonDown({50, 40});
    ASSERT_EQ(window.dragRects.size(), 1u);
    // The press already draws a band of zero size at the press point. There is no previous band to
    // erase yet.
    EXPECT_EQ(*window.dragRects[0].current, (PixelRect{50, 40, 50, 40}));
    EXPECT_FALSE(window.dragRects[0].previous);

    controller.mouseMove({20, 60});  // left and down of the press point
    ASSERT_EQ(window.dragRects.size(), 2u);
    // The band is sorted into smallest and largest x and y: the press at (50, 40) and the mouse at
    // (20, 60) give x from 20 to 50 and y from 40 to 60.
    EXPECT_EQ(*window.dragRects[1].current, (PixelRect{20, 40, 50, 60}));
    EXPECT_EQ(*window.dragRects[1].previous, (PixelRect{50, 40, 50, 40}));

    controller.mouseMove({70, 10});
    EXPECT_EQ(*window.dragRects[2].current, (PixelRect{50, 10, 70, 40}));
    // Each update names the band drawn before it, so the window can remove that one before drawing
    // the new one.
    EXPECT_EQ(*window.dragRects[2].previous, (PixelRect{20, 40, 50, 60}));

    controller.leftButtonUp({70, 10});
    ASSERT_EQ(window.dragRects.size(), 4u);
    EXPECT_FALSE(window.dragRects[3].current);  // the band is erased
    EXPECT_EQ(*window.dragRects[3].previous, (PixelRect{50, 10, 70, 40}));
    ASSERT_EQ(renderer.regions.size(), 1u);
    // The renderer gets the raw press and release points, not the sorted band, so the second y of
    // 10 is smaller than the first of 40.
    EXPECT_EQ(renderer.regions[0].first.x, 50);
    EXPECT_EQ(renderer.regions[0].first.y, 40);
    EXPECT_EQ(renderer.regions[0].second.x, 70);
    EXPECT_EQ(renderer.regions[0].second.y, 10);
}

TEST(MouseModeTexts, NamesAndStatusTexts)
{
    // The texts are compared literally, including the tab in the rendering entry. Codes without an
    // entry give an empty string and not a null pointer, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(mouseModeName(-1), "Show Popup Menu");
    EXPECT_STREQ(mouseModeName(7), "(Camera) Set location.z");
    EXPECT_STREQ(mouseModeName(306), "(Patch) Set Weit");
    EXPECT_STREQ(mouseModeName(1001), "(POV-Ray)\tRendering Select Parts");
    EXPECT_STREQ(mouseModeName(11), "");
    EXPECT_STREQ(mouseModeName(309), "");

    // Default settings, which are also what the controller tests start from when they set no mode.
    AppSettings s;
    MouseStatusTexts t = mouseStatusTexts(s);
    EXPECT_EQ(t.left, " L : (Patch) Translate");
    EXPECT_EQ(t.middle, " M : (Camera) Pan");
    EXPECT_EQ(t.right, " R : (Camera) Rotate1");
    // An unknown mode leaves only the button's prefix, since its name is empty.
    s.leftMode = 999;
    s.rightMode = -1;
    t = mouseStatusTexts(s);
    EXPECT_EQ(t.left, " L : ");
    EXPECT_EQ(t.right, " R : Show Popup Menu");
}

TEST(MouseModeTexts, StatusEditsShareTheBarWidth)
{
    // Four gaps of 2 pixels leave 308 - 8 = 300, or 100 for each edit. Each x is the one before
    // plus 100 + 2, and the height loses 2 at the top and bottom: 24 - 4 = 20.
    const MouseStatusLayout l = mouseStatusLayout(308, 24);
    EXPECT_EQ(l.left.x, 2);
    EXPECT_EQ(l.middle.x, 104);
    EXPECT_EQ(l.right.x, 206);
    EXPECT_EQ(l.left.width, 100);
    EXPECT_EQ(l.right.width, 100);
    EXPECT_EQ(l.middle.y, 2);
    EXPECT_EQ(l.middle.height, 20);
}

}  // namespace
