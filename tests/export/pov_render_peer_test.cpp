// Renders our POV-Ray text with the real POV-Ray 3.7 and looks at the image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "export/pov_writer.h"
#include "render/process_launcher.h"
#include "render/render_launcher.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

extern char** environ;

namespace {

const char* const kPovRay = "/usr/bin/povray";

// Runs POV-Ray to the end with standard input from /dev/null and its chatter
// in `log`; returns its exit status, or -1 when it could not be started.
int runPovRay(const std::vector<std::string>& arguments, const std::string& log)
{
    std::vector<char*> argv{const_cast<char*>(kPovRay)};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // No display for the render window, whatever the test runs under.
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("DISPLAY=", 0) != 0)
            env.push_back(*e);
    env.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, kPovRay, &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

struct PpmImage {
    int width = 0, height = 0;
    std::string rgb;  // width * height * 3 bytes
    const unsigned char* at(int x, int y) const
    {
        return reinterpret_cast<const unsigned char*>(rgb.data()) + 3 * (size_t(y) * size_t(width) + size_t(x));
    }
};

// Binary PPM (P6) with 8-bit samples, as POV-Ray writes it; comments allowed.
bool readPpm(const std::string& path, PpmImage& image)
{
    const std::string bytes = readWholeFile(path);
    size_t pos = 0;
    auto token = [&]() {
        for (;;) {
            while (pos < bytes.size() && isspace(static_cast<unsigned char>(bytes[pos])))
                ++pos;
            if (pos < bytes.size() && bytes[pos] == '#') {
                while (pos < bytes.size() && bytes[pos] != '\n')
                    ++pos;
                continue;
            }
            break;
        }
        const size_t start = pos;
        while (pos < bytes.size() && !isspace(static_cast<unsigned char>(bytes[pos])))
            ++pos;
        return bytes.substr(start, pos - start);
    };
    if (token() != "P6")
        return false;
    image.width = std::atoi(token().c_str());
    image.height = std::atoi(token().c_str());
    if (token() != "255")
        return false;
    ++pos;  // the single blank after the maximum value
    const size_t size = size_t(image.width) * size_t(image.height) * 3;
    if (image.width <= 0 || image.height <= 0 || bytes.size() < pos + size)
        return false;
    image.rgb = bytes.substr(pos, size);
    return true;
}

// The red object under white lights: red well above green and blue (the
// phong highlight in the middle turns white and does not count).
bool isReddish(const unsigned char* p)
{
    return p[0] >= 150 && p[0] >= p[1] + 40 && p[0] >= p[2] + 40;
}
bool isBlack(const unsigned char* p)
{
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

template <typename Test>
int countPixels(const PpmImage& image, int x0, int y0, int x1, int y1, Test test)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += test(image.at(x, y)) ? 1 : 0;
    return n;
}

// A red square of side 2 facing a camera 5 units in front of it.
void buildRedSquareScene(CQuonDoc& doc, ViewCamera& camera)
{
    CSpatchObj& red = cage::addObject(doc, "赤い四角", 255, 0, 0);
    cage::buildSquare(red, -1, -1, 0, 2);
    camera.location = Vector3(0, 0, -5);
    camera.look_at = Vector3(0, 0, 0);
    camera.angle = 40;
    camera.projection = 0;
}

TEST(PovRayPeer, RendersAnExportedScene)
{
    CQuonDoc doc(DocumentMode::Batch);
    buildRedSquareScene(doc, doc.viewCameras[1]);
    doc.viewCameras[1].fixedAspect = 1;
    const fixtures::ScratchFolder scratch("povpeer");
    const std::string& dir = scratch.path;
    std::string message;
    ASSERT_TRUE(exportPovFile(doc, dir + "/scene.pov", message)) << message;

    const int status = runPovRay(
        {"+W160", "+H120", "-D", "+FP", "+O" + dir + "/out.ppm", "+I" + dir + "/scene.pov"}, dir + "/povray.log");
    ASSERT_EQ(status, 0) << readWholeFile(dir + "/povray.log");
    PpmImage image;
    ASSERT_TRUE(readPpm(dir + "/out.ppm", image));
    ASSERT_EQ(image.width, 160);
    ASSERT_EQ(image.height, 120);
    // The square covers about 88 x 88 pixels in the middle; the rest is background.
    EXPECT_GT(countPixels(image, 36, 16, 124, 104, isReddish), 3000);
    EXPECT_EQ(countPixels(image, 0, 0, 160, 10, isBlack), 1600);
    EXPECT_EQ(countPixels(image, 0, 0, 30, 120, isBlack), 3600);
}

// The launch's own ini and scene files, rendered to an image instead of the
// render window: only the part asked for is traced.
TEST(PovRayPeer, RendersTheLaunchFilesOfARegion)
{
    const fixtures::ScratchFolder scratch("povpeer");
    const std::string& base = scratch.path;
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string savedTmp = oldTmp ? oldTmp : "";
    setenv("TMPDIR", base.c_str(), 1);

    struct Recorder : ProcessLauncher {
        int start(const std::string& p, const std::vector<std::string>& a, const std::string&) override
        {
            program = p;
            arguments = a;
            return 1;
        }
        std::string program;
        std::vector<std::string> arguments;
    } recorder;
    struct Silent : RenderReporter {
        void showMessage(const std::string& text) override { ADD_FAILURE() << text; }
    } reporter;

    CQuonDoc doc(DocumentMode::Batch);
    doc.settings.povRayPath = kPovRay;
    ViewCamera& camera = doc.viewCameras[3];
    buildRedSquareScene(doc, camera);
    camera.fixedAspect = 0;
    camera.viewWidth = 160;
    camera.viewHeight = 120;
    RenderLauncher launcher(recorder, reporter);
    launcher.pauseWhenDone = false;
    ASSERT_TRUE(launcher.renderRegion(doc, 3, 0, 0, 80, 120));  // the left half
    ASSERT_EQ(recorder.program, kPovRay);
    ASSERT_EQ(recorder.arguments.size(), 1u);

    std::vector<std::string> args = recorder.arguments;
    for (const char* extra : {"-D", "+FP"})
        args.push_back(extra);
    args.push_back("+O" + base + "/region.ppm");
    const int status = runPovRay(args, base + "/povray.log");
    if (oldTmp)
        setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_EQ(status, 0) << readWholeFile(base + "/povray.log");
    PpmImage image;
    ASSERT_TRUE(readPpm(base + "/region.ppm", image));
    ASSERT_EQ(image.width, 160);
    EXPECT_GT(countPixels(image, 36, 16, 80, 104, isReddish), 1500) << "the left half is traced";
    EXPECT_EQ(countPixels(image, 81, 0, 160, 120, isBlack), 79 * 120) << "the right half is not";
}

}  // namespace
