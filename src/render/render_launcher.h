// Rendering what an editing window shows: the scene goes to temporary files
// in the private temporary folder and an external renderer is started on
// them without waiting (POV-Ray or MegaPOV on an ini file, rendrib on a RIB
// file). The renderer is never started when a file could not be written.
#pragma once

#include <string>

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
extern const char* const kBmrtStartFailedMessage;  // rendrib could not be started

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

private:
    bool renderPov(CQuonDoc& doc, int window, const RenderRegion* region);
    // The path of a temporary render file, or "" after reporting why not.
    std::string temporaryPath(const char* fileName);
    bool writeTemporaryFile(const std::string& path, const std::string& text, bool shiftJis);

    ProcessLauncher& processes_;
    RenderReporter& reporter_;
};
