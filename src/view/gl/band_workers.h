// BandWorkers: threads that draw horizontal bands of one window's frame at
// once, each in its own OpenGL context into its own framebuffer, for
// drivers that draw in the calling thread (a software rasteriser spends
// most of a big frame setting up triangles there, one thread per context).
//
// Every band is drawn with the window's viewport and projection and only
// clipped to its rows (a scissor), so its pixels are those a single
// context draws there; the calling thread draws the first band straight
// into the window's framebuffer, then the other bands' colour, depth and
// stencil are copied in. The contexts share the window's, so buffer
// objects made there (the surface meshes) are drawn by every band.
//
// Made, used and destroyed on the window's thread with the window's
// context current.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QOpenGLContext;

class BandWorkers {
public:
    // Threads worth starting on this machine besides the calling one.
    static int workersForThisMachine();
    // Whether the current context's driver rasterises on the CPU, the only
    // kind that bands speed up: a graphics card draws every band itself,
    // one after another, and the copies and contexts are pure cost there.
    static bool currentDriverDrawsOnTheCpu();
    // `workers` threads sharing `window` (current); null when threads or
    // contexts cannot be had or the window's framebuffer cannot be copied
    // into (the window then draws alone).
    static std::unique_ptr<BandWorkers> create(QOpenGLContext& window, int workers);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int workerCount() const;

    // Runs job(0) ... job(count - 1) on the workers and the calling thread
    // and returns when all are done. No OpenGL in `job`. What a job throws
    // is thrown here once no thread is inside a job any more.
    void parallelFor(int count, const std::function<void(int)>& job);

    // Draws the frame of `width` x `height` framebuffer pixels in bands
    // between `edges` (rising rows from 0 to height): draw(band) runs with
    // the band's rows as the scissor, on the calling thread into the bound
    // framebuffer or on a worker into its own, whichever is free first.
    // Returns with the whole frame in the bound framebuffer and the
    // scissor off.
    void drawBands(int width, int height, const std::vector<int>& edges, const std::function<void(int)>& draw);

private:
    struct Worker;
    struct Shared;
    std::unique_ptr<Shared> shared_;
    std::vector<std::unique_ptr<Worker>> workers_;
    QOpenGLContext* window_ = nullptr;
    unsigned readFramebuffer_ = 0;  // in the window's context, for the copies
    unsigned colourFormat_ = 0;
    unsigned depthFormat_ = 0;
    unsigned copyMask_ = 0;

    BandWorkers();
    // Hands `task` to the workers, runs `meanwhile` and returns once
    // `done` holds (asked under the hand-over's lock), or something was
    // thrown (then thrown again here), and no worker is inside the task
    // any more.
    void runOnWorkers(const std::function<void(Worker&)>& task, const std::function<void()>& meanwhile,
                      const std::function<bool()>& done);
};
