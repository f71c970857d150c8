// RenderLauncher's shared steps: temporary files, starting a renderer and
// following it until it ends.
#include "render/render_launcher.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

#include "files/file_io.h"
#include "files/translatable_text.h"
#include "render/process_launcher.h"
#include "render/renderer_report.h"

const char* const kPovStartFailedMessage = QUON_TEXT("Core", "POV_Rayを起動できませんでした");
const char* const kBmrtStartFailedMessage = QUON_TEXT("Core", "レンダリングに失敗しました");

// The two points may come in any order, since min and max sort each axis before it is clamped to
// the window. A drag from (50, 80) to (-10, 20) in a 40 x 100 window gives left 0, right 40, top
// 20, bottom 80. Two points beyond the same edge are not folded back: x from -5 to -2 gives left 0
// and right -2.
RenderRegion renderRegionBetween(int x0, int y0, int x1, int y1, int width, int height)
{
    RenderRegion r;
    r.left = std::max(std::min(x0, x1), 0);
    r.right = std::min(std::max(x0, x1), width);
    r.top = std::max(std::min(y0, y1), 0);
    r.bottom = std::min(std::max(y0, y1), height);
    return r;
}

bool hasGraphicalDisplay()
{
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as no display.
    return display && *display;
}

std::string RenderLauncher::temporaryPath(const char* fileName)
{
    std::string folder, error;
    if (!tempFolder_.path(folder, error)) {
        reporter_.showMessage("The temporary render files could not be written.\n" + error);
        return {};
    }
    return folder + "/" + fileName;
}

bool RenderLauncher::writeTemporaryFile(const std::string& path, const std::string& text, bool shiftJis)
{
    std::string error;
    const bool written = shiftJis ? writeTextFileAtomic(path, text, error) : writeFileAtomic(path, text, error);
    if (!written)
        reporter_.showMessage("The temporary render file could not be written.\n" + error);
    return written;
}

bool RenderLauncher::startRenderer(const Renderer& renderer, const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& files)
{
    // Each run writes its standard error to a log of its own, read when it ends.
    const std::string logName =
        "quon_render_" + std::to_string(::getpid()) + "_" + std::to_string(++logCounter_) + ".log";
    const std::string log = temporaryPath(logName.c_str());
    // Id 0 stands for both failures from here on: no path for the log, or a program that could not
    // be started.
    const int id = log.empty() ? 0 : processes_.start(renderer.path, arguments, log);
    if (id == 0) {
        // Nothing of the failed start is left behind, even while the message is up.
        for (const std::string& f : files)
            ::unlink(f.c_str());
        // An empty log path was already reported by temporaryPath, so only a failed start gets a
        // message here.
        if (!log.empty()) {
            ::unlink(log.c_str());
            reporter_.showMessage(rendererFailureText(renderer.startFailed, renderer.name, renderer.path,
                                                      processes_.failureReason()));
        }
        return false;
    }
    // The run is recorded before the callback, so a callback that asks renderersRunning() gets
    // true.
    running_.push_back({id, renderer, log});
    if (onRendererStarted)
        onRendererStarted();
    return true;
}

bool RenderLauncher::checkRenderers()
{
    for (const ProcessEnd& end : processes_.collectEnded()) {
        auto run = std::find_if(running_.begin(), running_.end(), [&](const Run& r) { return r.id == end.id; });
        if (run == running_.end())
            continue;
        // Copied because erase destroys the entry. Erasing it before any message also keeps
        // running_ correct should showMessage lead back into checkRenderers.
        const Run ended = *run;
        running_.erase(run);
        std::string output, error;
        readFileBytes(ended.errorLog, output, error);  // a missing log is just no output
        ::unlink(ended.errorLog.c_str());
        const std::string reason = rendererEndReason(end, ended.renderer.povExitCodes, output);
        if (!reason.empty())
            reporter_.showMessage(rendererFailureText(ended.renderer.renderFailed, ended.renderer.name,
                                                      ended.renderer.path, reason));
    }
    return !running_.empty();
}
