// Rendering what an editing window shows: the scene goes to temporary files
// in the private temporary folder and an external renderer is started on
// them without waiting (POV-Ray or MegaPOV on an ini file, rendrib on a RIB
// file). The renderer is never started when a file could not be written.
// A renderer that cannot be started, or that ends with a failure, is
// reported with its name, its path and the reason.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "render/temp_folder.h"

class CQuonDoc;
class ProcessLauncher;

// Where a launch's messages go; the desktop program shows each in a message
// box with an OK button.
class RenderReporter {
public:
    virtual ~RenderReporter() = default;
    virtual void showMessage(const std::string& text) = 0;
};

extern const char* const kPovStartFailedMessage;   // either POV renderer could not be started
extern const char* const kBmrtStartFailedMessage;  // rendrib could not be started or failed

// The part of a W x H window between the press and the release point.
struct RenderRegion {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
RenderRegion renderRegionBetween(int x0, int y0, int x1, int y1, int width, int height);

// True when an X display is there for POV-Ray's render window.
bool hasGraphicalDisplay();

class RenderLauncher {
public:
    RenderLauncher(ProcessLauncher& processes, RenderReporter& reporter)
        : processes_(processes), reporter_(reporter)
    {
    }
    // The program's render folder goes with its files (scenes, ini files and
    // the error logs of renderers that still run).
    ~RenderLauncher() = default;
    RenderLauncher(const RenderLauncher&) = delete;
    RenderLauncher& operator=(const RenderLauncher&) = delete;

    // Keep POV-Ray's render window open once the image is done.
    bool pauseWhenDone = hasGraphicalDisplay();

    // Renders editing window `window` (0-3) through its camera at its client
    // size, with POV-Ray or MegaPOV as the document's settings choose. The
    // caller redraws the window before a region render (to remove the rubber
    // band) and puts the left button back to Translate afterwards, whatever
    // the result. True when the renderer was started.
    bool renderWindow(CQuonDoc& doc, int window);
    bool renderRegion(CQuonDoc& doc, int window, int x0, int y0, int x1, int y1);

    // Renders window B's view with rendrib. True when it was started.
    bool renderBmrt(CQuonDoc& doc);
    // The BMRT command is offered only for a scene with objects.
    static bool canRenderBmrt(const CQuonDoc& doc);

    // Collects the renderers that have ended and reports each one that
    // failed. True while any renderer started here still runs; the owner
    // calls this regularly until then, so that no ended renderer lingers.
    bool checkRenderers();
    bool renderersRunning() const { return !running_.empty(); }
    // Called after every renderer start (the desktop program starts polling).
    std::function<void()> onRendererStarted;

    // This program's own folder of temporary render files; "" before the first render.
    const std::string& temporaryFolder() const { return tempFolder_.made(); }

private:
    struct Renderer {
        std::string name;           // "POV-Ray", "MegaPOV", "rendrib"
        std::string path;           // as the settings give it
        std::string startFailed;    // message when it cannot be started
        std::string renderFailed;   // message when it ends with a failure
        bool povExitCodes = false;  // its exit status 2 is a render the user stopped
    };
    struct Run {
        int id;
        Renderer renderer;
        std::string errorLog;
    };

    // Starts the renderer on files already written; on failure reports it
    // and removes `files`.
    bool startRenderer(const Renderer& renderer, const std::vector<std::string>& arguments,
                       const std::vector<std::string>& files);

    bool renderPov(CQuonDoc& doc, int window, const RenderRegion* region);
    // The path of a temporary render file, or "" after reporting why not.
    std::string temporaryPath(const char* fileName);
    bool writeTemporaryFile(const std::string& path, const std::string& text, bool shiftJis);

    ProcessLauncher& processes_;
    RenderReporter& reporter_;
    InstanceTempFolder tempFolder_;
    std::vector<Run> running_;
    int logCounter_ = 0;
};
