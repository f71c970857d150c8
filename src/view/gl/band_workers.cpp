// Bands of a frame drawn by several threads, each with its own context.
#include "view/gl/band_workers.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "files/parts_on_threads.h"

namespace {

// More threads than this did not pay: each band sets up what crosses its
// edges again, the driver's rasterising threads are shared by all, and a
// frame waits for its slowest band, which grows likelier with every
// thread when the machine is busy (12 bands drew slower than 6 or 8
// there). Every worker's context also costs memory of its own.
constexpr int kMostWorkers = 7;

QOpenGLExtraFunctions& gl()
{
    return *QOpenGLContext::currentContext()->extraFunctions();
}

}  // namespace

// The hand-over: a task for the workers, and who is running it. A worker
// that wakes after the task is done finds none and sleeps again.
struct BandWorkers::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    uint64_t generation = 0;
    int running = 0;  // workers inside the task
    bool stopping = false;
    const std::function<void(Worker&)>* task = nullptr;  // the caller's, while it waits
    std::exception_ptr failure;                          // the first a worker threw in the task
};

struct BandWorkers::Worker {
    int index = 0;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::thread thread;
    bool current = false;   // the context is current in the thread
    bool complete = false;  // its framebuffer can be drawn into
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;

    // In the thread: storage of the frame's size for colour and depth.
    void fitFramebuffer(int w, int h, GLenum colourFormat, GLenum depthFormat)
    {
        if (w == width && h == height && framebuffer)
            return;
        QOpenGLExtraFunctions& f = gl();
        if (!framebuffer) {
            f.glGenFramebuffers(1, &framebuffer);
            f.glGenRenderbuffers(1, &colour);
            f.glGenRenderbuffers(1, &depth);
        }
        f.glBindRenderbuffer(GL_RENDERBUFFER, colour);
        f.glRenderbufferStorage(GL_RENDERBUFFER, colourFormat, w, h);
        f.glBindRenderbuffer(GL_RENDERBUFFER, depth);
        f.glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, w, h);
        f.glBindRenderbuffer(GL_RENDERBUFFER, 0);
        f.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        f.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        const GLenum depthAt =
            depthFormat == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
        f.glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAt, GL_RENDERBUFFER, depth);
        complete = f.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        width = w;
        height = h;
    }

    void releaseGl()
    {
        if (!framebuffer)
            return;
        QOpenGLExtraFunctions& f = gl();
        f.glBindFramebuffer(GL_FRAMEBUFFER, 0);
        f.glDeleteFramebuffers(1, &framebuffer);
        f.glDeleteRenderbuffers(1, &colour);
        f.glDeleteRenderbuffers(1, &depth);
        framebuffer = colour = depth = 0;
    }
};

int BandWorkers::workersForThisMachine()
{
    return std::clamp(int(usableCores()) - 1, 0, kMostWorkers);
}

bool BandWorkers::currentDriverDrawsOnTheCpu()
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer)
        return false;
    const std::string name(renderer);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "SWR"})
        if (name.find(software) != std::string::npos)
            return true;
    return false;
}

BandWorkers::BandWorkers() : shared_(std::make_unique<Shared>()) {}

std::unique_ptr<BandWorkers> BandWorkers::create(QOpenGLContext& window, int workers)
{
    if (workers < 1 || !QOpenGLContext::supportsThreadedOpenGL() || QOpenGLContext::currentContext() != &window)
        return nullptr;
    QOpenGLExtraFunctions& f = gl();
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    if (bound == 0)
        return nullptr;  // only a framebuffer object's attachments can be matched
    // The bands' storage must be the window's, so that copies are exact.
    auto attachmentSize = [&](GLenum attachment, GLenum what) {
        GLint type = GL_NONE, size = 0;
        f.glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment,
                                                GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        if (type != GL_NONE)
            f.glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, what, &size);
        return size;
    };
    const GLint red = attachmentSize(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE);
    const GLint green = attachmentSize(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE);
    const GLint blue = attachmentSize(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE);
    const GLint alpha = attachmentSize(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE);
    const GLint depth = attachmentSize(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    const GLint stencil = attachmentSize(GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
    if (red != 8 || green != 8 || blue != 8 || (alpha != 8 && alpha != 0) || depth != 24 ||
        (stencil != 8 && stencil != 0) || glGetError() != GL_NO_ERROR)
        return nullptr;

    std::unique_ptr<BandWorkers> pool(new BandWorkers);
    pool->window_ = &window;
    pool->colourFormat_ = alpha == 8 ? GL_RGBA8 : GL_RGB8;
    pool->depthFormat_ = stencil == 8 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24;
    pool->copyMask_ = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | (stencil == 8 ? GL_STENCIL_BUFFER_BIT : 0);
    for (int i = 0; i < workers; ++i) {
        auto w = std::make_unique<Worker>();
        w->index = i;
        w->context = std::make_unique<QOpenGLContext>();
        w->context->setFormat(window.format());
        w->context->setShareContext(&window);
        if (!w->context->create() || !QOpenGLContext::areSharing(w->context.get(), &window))
            return nullptr;
        w->surface = std::make_unique<QOffscreenSurface>();
        w->surface->setFormat(w->context->format());
        w->surface->create();
        if (!w->surface->isValid())
            return nullptr;
        // Taken over by the thread, which makes it current there.
        w->context->moveToThread(nullptr);
        pool->workers_.push_back(std::move(w));
    }
    QThread* home = QThread::currentThread();
    auto serve = [&shared = *pool->shared_, home](Worker* worker) {
        uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(shared.mutex);
        for (;;) {
            shared.wake.wait(lock, [&] { return shared.stopping || shared.generation != seen; });
            if (shared.stopping)
                break;
            seen = shared.generation;
            if (!shared.task)
                continue;
            const std::function<void(Worker&)>& task = *shared.task;
            ++shared.running;
            lock.unlock();
            std::exception_ptr failure;
            try {
                task(*worker);
            } catch (...) {
                failure = std::current_exception();  // thrown again in the calling thread
            }
            lock.lock();
            if (failure && !shared.failure)
                shared.failure = failure;
            --shared.running;
            shared.finished.notify_all();
        }
        lock.unlock();
        if (worker->current) {
            worker->releaseGl();
            worker->context->doneCurrent();
        }
        if (worker->context->thread() == QThread::currentThread())
            worker->context->moveToThread(home);
    };
    for (auto& w : pool->workers_) {
        try {
            w->thread = std::thread(serve, w.get());
        } catch (const std::system_error&) {
            return nullptr;  // no more threads to be had: the window draws alone
        }
    }
    std::atomic<int> started{0};
    std::atomic<bool> allReady{true};
    const GLenum colourFormat = pool->colourFormat_, depthFormat = pool->depthFormat_;
    pool->runOnWorkers(
        [&](Worker& w) {
            w.context->moveToThread(QThread::currentThread());
            w.current = w.context->makeCurrent(w.surface.get());
            if (w.current)
                w.fitFramebuffer(16, 16, colourFormat, depthFormat);
            if (!w.current || !w.complete)
                allReady = false;
            ++started;
        },
        [] {}, [&] { return started == workers; });
    f.glGenFramebuffers(1, &pool->readFramebuffer_);
    f.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    if (!allReady || !pool->readFramebuffer_)
        return nullptr;
    return pool;
}

BandWorkers::~BandWorkers()
{
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->wake.notify_all();
    for (auto& w : workers_)
        if (w->thread.joinable())
            w->thread.join();
    if (readFramebuffer_ && QOpenGLContext::currentContext() == window_)
        gl().glDeleteFramebuffers(1, &readFramebuffer_);
}

int BandWorkers::workerCount() const
{
    return int(workers_.size());
}

void BandWorkers::runOnWorkers(const std::function<void(Worker&)>& task, const std::function<void()>& meanwhile,
                               const std::function<bool()>& done)
{
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->task = &task;
        ++shared_->generation;
    }
    shared_->wake.notify_all();
    // The task refers to the caller's frame: whatever is thrown, no
    // worker may be inside it or enter it once this returns.
    std::exception_ptr failure;
    try {
        meanwhile();
    } catch (...) {
        failure = std::current_exception();
    }
    std::unique_lock<std::mutex> lock(shared_->mutex);
    if (failure)
        shared_->task = nullptr;  // workers not yet woken stay out
    shared_->finished.wait(lock, [&] { return shared_->running == 0 && (failure || shared_->failure || done()); });
    shared_->task = nullptr;
    if (!failure)
        failure = shared_->failure;
    shared_->failure = nullptr;
    lock.unlock();
    if (failure)
        std::rethrow_exception(failure);
}

void BandWorkers::parallelFor(int count, const std::function<void(int)>& job)
{
    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    auto take = [&] {
        for (int i = next++; i < count; i = next++) {
            job(i);
            ++finished;
        }
    };
    if (count <= 1) {
        take();
        return;
    }
    // Done when every job is: a worker that wakes late finds nothing to take.
    runOnWorkers([&](Worker&) { take(); }, take, [&] { return finished == count; });
}

void BandWorkers::drawBands(int width, int height, const std::vector<int>& edges,
                            const std::function<void(int)>& draw)
{
    const int bands = int(edges.size()) - 1;
    if (bands < 1)
        return;
    auto drawBand = [&](int band) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, edges[size_t(band)], width, edges[size_t(band) + 1] - edges[size_t(band)]);
        draw(band);
        glDisable(GL_SCISSOR_TEST);
    };
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    const GLenum colourFormat = colourFormat_, depthFormat = depthFormat_;
    // Whoever is free takes the next band, so that a thread the system
    // keeps waiting holds up no more than the band it has; each draws its
    // bands into its own storage, the calling thread into the window's.
    constexpr int kCaller = -1;
    std::vector<int> drawnBy(size_t(bands), kCaller);
    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    runOnWorkers(
        [&](Worker& w) {
            if (next >= bands)
                return;  // woke after the frame was taken
            w.fitFramebuffer(width, height, colourFormat, depthFormat);
            if (!w.complete)
                return;
            gl().glBindFramebuffer(GL_FRAMEBUFFER, w.framebuffer);
            int mine = 0;
            for (int band = next++; band < bands; band = next++) {
                drawBand(band);
                drawnBy[size_t(band)] = w.index;
                ++mine;
            }
            // The copies read the storage from the window's context.
            if (mine > 0)
                glFinish();
            finished += mine;
        },
        [&] {
            int mine = 0;
            for (int band = next++; band < bands; band = next++) {
                drawBand(band);
                ++mine;
            }
            finished += mine;
        },
        [&] { return finished == bands; });

    QOpenGLExtraFunctions& f = gl();
    const GLenum depthAt = depthFormat_ == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    f.glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    f.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
    int attached = kCaller;
    for (int band = 0; band < bands; ++band) {
        const int by = drawnBy[size_t(band)];
        if (by == kCaller)
            continue;
        if (by != attached) {
            const Worker& w = *workers_[size_t(by)];
            f.glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, w.colour);
            f.glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, depthAt, GL_RENDERBUFFER, w.depth);
            attached = by;
        }
        const int y0 = edges[size_t(band)], y1 = edges[size_t(band) + 1];
        f.glBlitFramebuffer(0, y0, width, y1, 0, y0, width, y1, copyMask_, GL_NEAREST);
    }
    f.glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, 0);
    f.glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, depthAt, GL_RENDERBUFFER, 0);
    f.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    // The workers draw into their storage again only after this frame's
    // copies are done.
    glFinish();
}
