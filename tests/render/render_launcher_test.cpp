/*
 * Checks RenderLauncher by handing it a process launcher and a reporter that only record, so the
 * command, the written files and the messages can be inspected with no renderer installed. The
 * fixture points TMPDIR at a scratch folder before any render; a test then renders, reads the ini
 * and scene files back from the launcher's own folder and looks at the recorded calls. The end of
 * a program is played by queuing a ProcessEnd for the next checkRenderers call. Some tests use the
 * real SpawnProcessLauncher instead, with shell scripts or a missing path as the renderer. The
 * last part covers rendrib, which takes its options as arguments and needs no ini file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "export/megapov_writer.h"
#include "export/pov_writer.h"
#include "export/rib_writer.h"
#include "render/process_launcher.h"
#include "render/render_launcher.h"
#include "render/stand_in.h"
#include "render/temp_folder.h"
#include "support/cage_builder.h"
#include "support/test_paths.h"

namespace {

// The names in a folder, sorted.
std::vector<std::string> listFolder(const std::string& folder)
{
    std::vector<std::string> names;
    // The iterator throws when the folder does not exist, so an empty result means that the folder
    // is there and holds nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets a test compare the result with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// One recorded start. The error log path is kept because a test writes to it in place of the
// program that never ran.
struct StartCall {
    std::string program;
    std::vector<std::string> arguments;
    std::string errorLog;
};

// Records the starts; the test decides whether they succeed and when and
// how the started programs end.
class RecordingLauncher : public ProcessLauncher {
public:
    int start(const std::string& program, const std::vector<std::string>& arguments,
              const std::string& errorLog) override
    {
        // Recorded even when the start is made to fail, so an empty list proves that no start was
        // attempted.
        calls.push_back({program, arguments, errorLog});
        // The id is the 1-based position of the call and 0 stands for failure. Clearing the calls
        // therefore starts the ids at 1 again, which the looping tests rely on.
        return succeed ? int(calls.size()) : 0;
    }
    std::string failureReason() const override { return "No such file or directory"; }
    std::vector<ProcessEnd> collectEnded() override
    {
        std::vector<ProcessEnd> e;
        // Swapping with an empty vector hands over the queued ends and clears the queue, so each
        // end is delivered once.
        e.swap(ends);
        return e;
    }
    // The end of start call `n` (1-based) with an exit status.
    void exitCall(int n, int status)
    {
        ProcessEnd end;
        // Has to equal the id that start returned, or the launcher cannot match the end to a
        // renderer it is tracking.
        end.id = n;
        end.exited = true;
        end.exitStatus = status;
        ends.push_back(end);
    }
    std::vector<StartCall> calls;
    std::vector<ProcessEnd> ends;
    bool succeed = true;
};

// Keeps the messages in order instead of showing them; the tests check their number too, so a
// failure reported twice would be noticed.
class RecordingReporter : public RenderReporter {
public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

// Each test gets its own system temporary folder and a scene with one red
// square seen by window C, 400 x 300 pixels.
class RenderLauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = makeScratchDir("render");
        const char* old = std::getenv("TMPDIR");
        // Kept apart from the text because a TMPDIR set to an empty string and one that is unset
        // must be restored differently.
        hadTmp = old != nullptr;
        // Copied before setenv below, which may invalidate the pointer that getenv returned.
        oldTmp = old ? old : "";
        // Has to come before the first render, since that is when the launcher makes its folder.
        setenv("TMPDIR", base.c_str(), 1);

        CSpatchObj& red = cage::addObject(doc, "red", 255, 0, 0);
        cage::buildSquare(red, -1, -1, 0, 2);
        // Index 2 is window C, the same index the tests pass to renderWindow.
        ViewCamera& c = doc.viewCameras[2];
        c.location = Vector3(0, 0, -10);
        c.projection = 1;
        c.viewWidth = 400;
        c.viewHeight = 300;
        doc.settings.povRayPath = "/opt/pov/bin/povray";
        doc.settings.megaPovPath = "/opt/pov/bin/megapov";
        // Keeps the Pause_When_Done line out of the ini file, which one test compares as a whole.
        launcher.pauseWhenDone = false;
    }
    void TearDown() override
    {
        if (hadTmp)
            setenv("TMPDIR", oldTmp.c_str(), 1);
        else
            unsetenv("TMPDIR");
        // Fixture members are destroyed after TearDown, so the launcher is still alive here and
        // finds its folder already gone when it ends.
        removeTree(base);
    }

    // A launcher's own folder, made by its first render.
    std::string privateFolder(const RenderLauncher* l = nullptr) const
    {
        // Null selects the fixture's launcher. Ask only after a render, as the folder does not
        // exist before one.
        return (l ? *l : launcher).temporaryFolder();
    }
    std::string iniPath(const RenderLauncher* l = nullptr) const { return privateFolder(l) + "/quon_ini.ini"; }
    std::string scenePath(const RenderLauncher* l = nullptr) const { return privateFolder(l) + "/quon_pov.pov"; }

    std::string base, oldTmp;
    bool hadTmp = false;
    CQuonDoc doc{DocumentMode::Batch};
    RecordingLauncher processes;
    RecordingReporter reporter;
    // Declared after the two objects it is built on: members are constructed in this order and
    // destroyed in reverse, so both outlive it.
    RenderLauncher launcher{processes, reporter};
};

TEST_F(RenderLauncherTest, WholeWindowWithPovRay)
{
    ASSERT_TRUE(launcher.renderWindow(doc, 2));
    ASSERT_EQ(processes.calls.size(), 1u);
    EXPECT_EQ(processes.calls[0].program, "/opt/pov/bin/povray");
    EXPECT_EQ(processes.calls[0].arguments, std::vector<std::string>{iniPath()});
    EXPECT_TRUE(reporter.messages.empty());

    // The whole text is compared, so an added, lost or reordered option fails here, including the
    // five empty Library_Path lines.
    EXPECT_EQ(
        readWholeFile(iniPath()),
        "Input_File_Name=" + scenePath() +
            "\nWidth=400\nHeight=300\nDisplay=1\nOutput_to_File=0\n"
            "Antialias=0\nSampling_Method=2\nAntialias_Threshold=0.3\nJitter=0\nJitter_Amount=1.0\n"
            "Antialias_Depth=1\nLibrary_Path=\nLibrary_Path=\nLibrary_Path=\nLibrary_Path=\nLibrary_Path=\n");
    const std::string scene = readWholeFile(scenePath());
    // Comparing with the exporter's own result shows that the launcher passes on the right camera
    // and size and writes the text unchanged. The searches below pin a few details independently
    // of that.
    EXPECT_EQ(scene, povSceneText(doc, doc.viewCameras[2], PovCameraForm::renderForm(400, 300)).text);
    EXPECT_NE(scene.find("\tright<400/300,0,0>\n"), std::string::npos);
    EXPECT_NE(scene.find("bicubic_patch"), std::string::npos);

    // lstat does not follow links, so the mode checked is that of the folder itself. 0700 gives
    // access to its owner alone.
    struct stat st {};
    ASSERT_EQ(lstat(privateFolder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The whole chain with the real launcher: the stand-in, set as the POV-Ray
// path, is started on the ini file.
TEST_F(RenderLauncherTest, RealLauncherStartsTheRendererOnTheIniFile)
{
    doc.settings.povRayPath = fixtures::writeStandIn(base);
    SpawnProcessLauncher spawner;
    RenderLauncher real(spawner, reporter);
    real.pauseWhenDone = false;
    ASSERT_TRUE(real.renderWindow(doc, 2));
    // renderWindow returns once the program has started, so the script may still be running. The
    // wait gives up after 500 tries of 10 ms, about five seconds.
    ASSERT_TRUE(fixtures::waitForFile(doc.settings.povRayPath + ".record"));
    // The first line shows that the ini path was the only argument; the others show that standard
    // input came from /dev/null and descriptor 37 was not open in the child.
    EXPECT_EQ(readWholeFile(doc.settings.povRayPath + ".record"),
              iniPath(&real) + "\nstdin=/dev/null\nfd37=closed\n");
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(RenderLauncherTest, RealLauncherReportsAMissingRendererByNamePathAndReason)
{
    // 0 selects MegaPOV, so megaPovPath is the path that gets tried.
    doc.settings.defaultRenderer = 0;
    doc.settings.megaPovPath = base + "/no/megapov";
    SpawnProcessLauncher spawner;
    RenderLauncher real(spawner, reporter);
    EXPECT_FALSE(real.renderWindow(doc, 2));
    ASSERT_EQ(reporter.messages.size(), 1u);
    // The reason here comes from the system's real error for a missing file, not from the
    // recording launcher's fixed text.
    EXPECT_EQ(reporter.messages[0], std::string(kPovStartFailedMessage) + "\nRenderer: MegaPOV\nPath: " + base +
                                        "/no/megapov\nReason: No such file or directory");
    EXPECT_FALSE(real.renderersRunning());
}

// A stand-in that writes a banner and an error to its standard error and
// exits with status 3, as POV-Ray does on a scene it cannot parse.
std::string writeFailingRenderer(const std::string& dir, int status)
{
    const std::string path = dir + "/failing-renderer";
    // The output surrounds the useful part with noise: the banner before it and "Render failed"
    // after it must not reach the message, while the Parse Error line and its indented
    // continuation must.
    writeWholeFile(path,
                   "#!/bin/sh\n"
                   "echo 'Renderer 1.0 banner' >&2\n"
                   "echo \"File 'scene.pov' line 3: Parse Error: No matching } in 'sphere',\" >&2\n"
                   "echo \" undeclared identifier 'bogus' found instead\" >&2\n"
                   "echo 'Render failed' >&2\n"
                   "exit " +
                       std::to_string(status) + "\n");
    // The script is started directly, so it needs execute permission.
    chmod(path.c_str(), 0755);
    return path;
}

TEST_F(RenderLauncherTest, RendererThatFailsOnTheSceneIsReportedAndReaped)
{
    doc.settings.povRayPath = writeFailingRenderer(base, 3);
    SpawnProcessLauncher spawner;
    RenderLauncher real(spawner, reporter);
    real.pauseWhenDone = false;
    int started = 0;
    // The callback must be set before the render, since it runs during a successful start.
    real.onRendererStarted = [&] { ++started; };
    ASSERT_TRUE(real.renderWindow(doc, 2));
    EXPECT_EQ(started, 1);
    // checkRenderers returns true while a renderer is still running. The count limits the wait to
    // about five seconds, so a stuck child fails the test instead of hanging it.
    for (int i = 0; i < 500 && real.checkRenderers(); ++i)
        usleep(10000);
    EXPECT_FALSE(real.renderersRunning());
    // Zero shows that checkRenderers has already collected the child, leaving no ended process
    // behind.
    EXPECT_EQ(spawner.reapFinished(), 0u);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0],
              "POV-Ray could not render the scene.\nRenderer: POV-Ray\nPath: " + doc.settings.povRayPath +
                  "\nReason: exit status 3\n"
                  "File 'scene.pov' line 3: Parse Error: No matching } in 'sphere',\n"
                  " undeclared identifier 'bogus' found instead");
    // The scene files stay for the user to look at; the error log goes.
    EXPECT_EQ(access(scenePath(&real).c_str(), F_OK), 0);
    // The exact list proves that the error log is gone, since any third file would break the
    // comparison.
    EXPECT_EQ(listFolder(privateFolder(&real)), (std::vector<std::string>{"quon_ini.ini", "quon_pov.pov"}));
}

TEST_F(RenderLauncherTest, RenderersThatEndWellOrAreStoppedByTheUserAreNotReported)
{
    // One ending of one renderer and whether the user should hear of it.
    struct Case {
        int renderer;  // 1 POV-Ray, 2 rendrib
        int status;
        bool reported;
    };
    // Status 2 is the telling value: from POV-Ray it means that the user stopped the render and
    // stays silent, while from rendrib it is a failure like any other.
    const Case cases[] = {{1, 0, false}, {1, 2, false}, {1, 1, true}, {2, 0, false}, {2, 2, true}};
    for (const Case& c : cases) {
        reporter.messages.clear();
        // Besides dropping old calls this resets the ids, so exitCall(1, ...) below names this
        // pass's renderer.
        processes.calls.clear();
        ASSERT_TRUE(c.renderer == 1 ? launcher.renderWindow(doc, 2) : launcher.renderBmrt(doc));
        // No end has been queued yet, so the renderer counts as running.
        EXPECT_TRUE(launcher.checkRenderers());
        EXPECT_TRUE(reporter.messages.empty());
        // No program ran to fill the log, so the test writes it where the launcher expects it,
        // before the end is noticed.
        writeWholeFile(processes.calls[0].errorLog, "some error\n");
        processes.exitCall(1, c.status);
        // Picks up the queued end, which leaves nothing running, and reports it if needed.
        EXPECT_FALSE(launcher.checkRenderers());
        EXPECT_EQ(reporter.messages.size(), c.reported ? 1u : 0u) << c.renderer << " " << c.status;
        if (c.reported) {
            EXPECT_NE(
                reporter.messages[0].find("\nReason: exit status " + std::to_string(c.status) + "\nsome error"),
                std::string::npos)
                << reporter.messages[0];
        }
        // Holds for quiet endings as well as for reported ones.
        EXPECT_NE(access(processes.calls[0].errorLog.c_str(), F_OK), 0) << "the log is removed";
    }
}

TEST_F(RenderLauncherTest, MegaPovIsChosenByTheSettings)
{
    doc.settings.defaultRenderer = 0;
    ASSERT_TRUE(launcher.renderWindow(doc, 2));
    ASSERT_EQ(processes.calls.size(), 1u);
    EXPECT_EQ(processes.calls[0].program, "/opt/pov/bin/megapov");
    EXPECT_EQ(processes.calls[0].arguments, std::vector<std::string>{iniPath()});
    const std::string scene = readWholeFile(scenePath());
    EXPECT_EQ(scene, megaPovSceneText(doc, doc.viewCameras[2], PovCameraForm::renderForm(400, 300)).text);
    // The version line has to follow a closed block, so its place is checked together with its
    // text.
    EXPECT_NE(scene.find("\t}\n\n#version unofficial MegaPov 0.4;\n"), std::string::npos);
    // The patch keyword tells the exporters apart: bezier_patch here, bicubic_patch in the POV-Ray
    // scene.
    EXPECT_NE(scene.find("bezier_patch"), std::string::npos);
}

TEST_F(RenderLauncherTest, EitherRendererFailingToStartShowsThePovRayMessageAndItsOwnName)
{
    // Makes start return 0 without anything being run.
    processes.succeed = false;
    // 1 is POV-Ray and 0 is MegaPOV. Both share the first message line, so only the Renderer and
    // Path lines tell the user which one failed.
    for (int renderer : {1, 0}) {
        doc.settings.defaultRenderer = renderer;
        reporter.messages.clear();
        EXPECT_FALSE(launcher.renderWindow(doc, 2));
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0], renderer == 1
                                            ? "POV_Rayを起動できませんでした\nRenderer: POV-Ray\n"
                                              "Path: /opt/pov/bin/povray\nReason: No such file or directory"
                                            : "POV_Rayを起動できませんでした\nRenderer: MegaPOV\n"
                                              "Path: /opt/pov/bin/megapov\nReason: No such file or directory");
        // Nothing of the failed start is left behind.
        EXPECT_TRUE(listFolder(privateFolder()).empty());
        EXPECT_FALSE(launcher.renderersRunning());
    }
}

TEST_F(RenderLauncherTest, RegionIsOrderedAndClampedToTheWindow)
{
    // Dragged up and to the left, ending outside the window.
    ASSERT_TRUE(launcher.renderRegion(doc, 2, 350, 120, -30, 500));
    const std::string ini = readWholeFile(iniPath());
    // The columns 350 and -30 are sorted to -30..350 and clamped to 0..350; the rows 120 and 500
    // are in order already and are clamped to 120..300.
    EXPECT_NE(
        ini.find("Output_to_File=0\nStart_Column=0\nStart_Row=120\nEnd_Column=350\nEnd_Row=300\nAntialias=0\n"),
        std::string::npos)
        << ini;
}

TEST_F(RenderLauncherTest, WholeWindowAfterARegionHasNoRegionLines)
{
    // Both renders write the same ini file, so region lines would show up below if the file were
    // not fully replaced or the region were remembered.
    ASSERT_TRUE(launcher.renderRegion(doc, 2, 10, 10, 20, 20));
    ASSERT_TRUE(launcher.renderWindow(doc, 2));
    EXPECT_EQ(readWholeFile(iniPath()).find("Start_Column"), std::string::npos);
}

TEST_F(RenderLauncherTest, PauseLineOnlyWhenAsked)
{
    launcher.pauseWhenDone = true;
    ASSERT_TRUE(launcher.renderWindow(doc, 2));
    EXPECT_NE(readWholeFile(iniPath()).find("\nPause_When_Done=on\n"), std::string::npos);
}

TEST_F(RenderLauncherTest, ZeroSizedWindowRendersOnePixel)
{
    // A height of 0 would put a division by zero into the scene's right<width/height> term.
    // Raising it to 1 must reach both files, or they would disagree about the image.
    doc.viewCameras[2].viewHeight = 0;
    ASSERT_TRUE(launcher.renderWindow(doc, 2));
    EXPECT_NE(readWholeFile(iniPath()).find("Width=400\nHeight=1\n"), std::string::npos);
    EXPECT_NE(readWholeFile(scenePath()).find("right<400/1,0,0>"), std::string::npos);
}

// A folder standing where a temporary file should go makes that write fail.
TEST_F(RenderLauncherTest, RendererIsNotStartedWhenATemporaryFileCannotBeWritten)
{
    ASSERT_TRUE(launcher.renderWindow(doc, 2));  // makes the launcher's folder
    processes.calls.clear();
    const std::string folder = privateFolder();
    // Each file is blocked by itself, which shows that failing to write either one is enough to
    // prevent the start.
    for (const char* blocked : {kRenderPovFileName, kRenderIniFileName}) {
        const std::string path = folder + "/" + blocked;
        // The earlier render left a file of this name, and mkdir would fail on it.
        unlink(path.c_str());
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
        reporter.messages.clear();
        EXPECT_FALSE(launcher.renderWindow(doc, 2));
        EXPECT_TRUE(processes.calls.empty()) << blocked;
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_NE(reporter.messages[0].find(blocked), std::string::npos) << reporter.messages[0];
        // Clears the way again, so that the second pass fails on the ini file and not on the scene
        // file.
        rmdir(path.c_str());
    }
}

TEST_F(RenderLauncherTest, APerUserFolderThatIsNotOursIsSkipped)
{
    const std::string elsewhere = base + "/elsewhere";
    // The name that is tried first, ending in the user's id; it must match the launcher's own
    // naming or the link below would block nothing.
    const std::string perUser = base + "/quonpatch-" + std::to_string(getuid());
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    ASSERT_EQ(symlink(elsewhere.c_str(), perUser.c_str()), 0);
    EXPECT_TRUE(launcher.renderRegion(doc, 2, 0, 0, 5, 5));
    EXPECT_TRUE(reporter.messages.empty());
    // Searching backwards from position 0 tests for a prefix: the replacement folder has the
    // per-user name followed by "-" and more.
    EXPECT_EQ(privateFolder().rfind(perUser + "-", 0), 0u) << privateFolder();
    EXPECT_NE(readWholeFile(scenePath()).find("bicubic_patch"), std::string::npos);
    EXPECT_TRUE(listFolder(elsewhere).empty()) << "nothing is written through the link";
}

// Two programs running at once: each renders into its own folder, and the
// end of one removes only its own files.
TEST_F(RenderLauncherTest, TwoProgramsKeepTheirRenderFilesApart)
{
    ASSERT_TRUE(launcher.renderWindow(doc, 2));
    std::string otherFolder;
    {
        RecordingLauncher otherProcesses;
        RecordingReporter otherReporter;
        RenderLauncher other(otherProcesses, otherReporter);
        other.pauseWhenDone = false;
        // A second width lets the two ini files be told apart. The first render is already written
        // and keeps 400.
        doc.viewCameras[2].viewWidth = 200;
        ASSERT_TRUE(other.renderWindow(doc, 2));
        otherFolder = other.temporaryFolder();
        EXPECT_NE(otherFolder, privateFolder());
        EXPECT_NE(readWholeFile(otherFolder + "/quon_ini.ini").find("Width=200\n"), std::string::npos);
    }  // the other program ends
    EXPECT_NE(access(otherFolder.c_str(), F_OK), 0) << "its folder goes at its end";
    EXPECT_NE(readWholeFile(iniPath()).find("Width=400\n"), std::string::npos);
    EXPECT_NE(readWholeFile(scenePath()).find("bicubic_patch"), std::string::npos);
}

// Two drag corners in any order and the region expected from them in a 400 x 300 window.
struct RegionCase {
    int x0, y0, x1, y1;
    RenderRegion expected;
};

TEST(RenderRegionBetween, OrdersAndClamps)
{
    const RegionCase cases[] = {
        {30, 40, 30, 40, {30, 40, 30, 40}},      // a click: zero size at the click point
        {10, 20, 110, 220, {10, 20, 110, 220}},  // down and right
        {110, 220, 10, 20, {10, 20, 110, 220}},  // up and left: the same region
        {-5, -7, 900, 800, {0, 0, 400, 300}},    // leaving the window
    };
    for (const RegionCase& c : cases) {
        // Width and height themselves are allowed as edges, so 900 becomes 400 and not 399.
        const RenderRegion r = renderRegionBetween(c.x0, c.y0, c.x1, c.y1, 400, 300);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

}  // namespace

namespace {

TEST_F(RenderLauncherTest, BmrtRendersWindowBsViewAt640By480)
{
    ViewCamera& b = doc.viewCameras[1];
    // Differs on purpose from the 640 x 480 output size, so that a mix-up of the two would show.
    b.viewWidth = 512;
    b.viewHeight = 384;
    doc.settings.bmrtPath = "/opt/bmrt/bin/rendrib";
    ASSERT_TRUE(RenderLauncher::canRenderBmrt(doc));
    ASSERT_TRUE(launcher.renderBmrt(doc));
    ASSERT_EQ(processes.calls.size(), 1u);
    const std::string ribPath = privateFolder() + "/quon_rib.rib";
    EXPECT_EQ(processes.calls[0].program, "/opt/bmrt/bin/rendrib");
    // The image size is fixed by the arguments, whatever the size of the window; the file itself
    // carries 512 x 384.
    EXPECT_EQ(processes.calls[0].arguments,
              (std::vector<std::string>{"-d", "8", "-res", "640", "480", "-samples", "1", "1", ribPath}));
    const std::string rib = readWholeFile(ribPath);
    EXPECT_EQ(rib, ribSceneText(doc, 512, 384));
    EXPECT_NE(rib.find("Format 512 384 1\n"), std::string::npos);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(RenderLauncherTest, BmrtFailuresAreReportedAndNothingStartsWithoutTheFile)
{
    processes.succeed = false;
    doc.settings.bmrtPath = "/opt/bmrt/bin/rendrib";
    EXPECT_FALSE(launcher.renderBmrt(doc));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0],
              "レンダリングに失敗しました\nRenderer: rendrib\nPath: /opt/bmrt/bin/rendrib\n"
              "Reason: No such file or directory");
    EXPECT_TRUE(listFolder(privateFolder()).empty()) << "the RIB file of the failed start is removed";

    processes.succeed = true;
    processes.calls.clear();
    reporter.messages.clear();
    const std::string ribPath = privateFolder() + "/quon_rib.rib";
    // The failed start has already removed the file; the call makes sure of it, and its result
    // does not matter.
    unlink(ribPath.c_str());
    // A folder of that name makes writing the RIB file fail, so the launcher must stop before
    // starting anything.
    ASSERT_EQ(mkdir(ribPath.c_str(), 0700), 0);
    EXPECT_FALSE(launcher.renderBmrt(doc));
    EXPECT_TRUE(processes.calls.empty());
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].find("quon_rib.rib"), std::string::npos);
}

TEST(RenderLauncher, BmrtNeedsAnObject)
{
    // A new document has no objects, so there is nothing to render.
    CQuonDoc doc(DocumentMode::Batch);
    EXPECT_FALSE(RenderLauncher::canRenderBmrt(doc));
}

}  // namespace
