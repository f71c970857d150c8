#include "view/gl/scene_painter.h"

#include <QOpenGLContext>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "document/quon_doc.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"
#include "view/gl_projection.h"
#include "view/grid_layers.h"
#include "view/reference_picture_quad.h"

namespace {

// Below this much work in a frame (triangles, and lines and points at
// what they cost against a triangle) one context draws it: the threads'
// hand-over and the copies of the bands cost more than they save.
constexpr double kBandedWork = 200000.0;
// Bands per drawing thread. The threads take the next band as they get
// free; more bands than threads each set up what crosses their edges
// again, which measured slower (24, 36 and 48 bands against 12).
constexpr int kBandsPerThread = 1;
// Chunks whose rows one job of the parallel search finds.
constexpr size_t kChunksPerJob = 512;

// Projection times model-view, as the window's camera left them.
void clipFromDrawing(double out[16])
{
    double projection[16], modelView[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += projection[k * 4 + row] * modelView[column * 4 + k];
            out[column * 4 + row] = sum;
        }
}

size_t chunkCount(size_t items, size_t perChunk)
{
    return (items + perChunk - 1) / perChunk;
}

}  // namespace

ScenePainter::ScenePainter(const CQuonDoc& doc, int windowIndex) : doc_(doc), window_(windowIndex) {}

void ScenePainter::beginPass()
{
    if (!caching_) {
        caches_.clear();  // their buffers need the context, current here
        coarseCaches_.clear();
    }
}

void ScenePainter::begin(float pixelRatio)
{
    // Every drawing pass sets the switches it relies on afresh.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_COLOR_LOGIC_OP);
    gldraw::applyCamera(doc_.viewCameras[window_], pixelRatio);
}

FrameSteps ScenePainter::fullSteps() const
{
    return {doc_.settings.surfaceSmoothness[window_], doc_.settings.curveSmoothness[window_]};
}

bool ScenePainter::drawsOnTheCpu() const
{
    if (cpuDriver_ < 0)
        cpuDriver_ = BandWorkers::currentDriverDrawsOnTheCpu() ? 1 : 0;
    return cpuDriver_ == 1;
}

double ScenePainter::movingBudget() const
{
    if (movingBudget_ > 0.0)
        return movingBudget_;
    if (!drawsOnTheCpu())
        return std::numeric_limits<double>::infinity();
    const int bands = bands_ >= 1 ? bands_ : workersFailed_ ? 1 : BandWorkers::workersForThisMachine() + 1;
    return kMovingWorkPerBand * double(bands);
}

int ScenePainter::bandsWanted(float pixelRatio, double work) const
{
    // The bands must cover the framebuffer row for row as the viewport
    // does, and draw from the cached meshes.
    if (bands_ == 1 || !caching_ || pixelRatio != std::floor(pixelRatio))
        return 1;
    if (bands_ >= 2)
        return bands_;
    const int workers = BandWorkers::workersForThisMachine();
    if (workers == 0 || !drawsOnTheCpu())
        return 1;
    return work >= kBandedWork ? kBandsPerThread * (workers + 1) : 1;
}

BandWorkers* ScenePainter::workersFor(int bands)
{
    if (bands <= 1 || workersFailed_)
        return nullptr;
    // A set number of bands gets a thread each (and the calling one).
    const int threads = bands_ >= 2 ? bands - 1 : BandWorkers::workersForThisMachine();
    if (workers_ && workers_->workerCount() != threads)
        workers_.reset();
    if (!workers_) {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        if (context)
            workers_ = BandWorkers::create(*context, threads);
        // Not tried again for this window: it draws alone.
        workersFailed_ = !workers_;
    }
    return workers_.get();
}

void ScenePainter::gatherFrame(BandWorkers* workers)
{
    const AppSettings& s = doc_.settings;
    frameObjects_ = 0;
    for (const auto& object : doc_.objects) {
        if (!object->shown)
            continue;
        if (frame_.size() <= frameObjects_)
            frame_.emplace_back();
        ObjectFrame& f = frame_[frameObjects_++];
        f.object = object.get();
        f.surfaces = nullptr;
        if (s.showSurfaces[window_] && caching_) {
            f.surfaces = lastCoarse_ ? &coarseCaches_[object.get()] : &caches_[object.get()];
            gldraw::prepareSurfaces(*object, steps_.surface, *f.surfaces, f.nets, workers);
        }
        f.curves.clear();
        const size_t curves = object->curves.size();
        if (s.showCurves[window_] && workers && curves > 1) {
            // Runs of curves on the threads, joined in their order.
            curveParts_.resize(std::min(curves, size_t(workers->workerCount() + 1) * 4));
            const size_t parts = curveParts_.size();
            workers->parallelFor(int(parts), [&](int p) {
                CurveStrips& part = curveParts_[size_t(p)];
                part.clear();
                appendCurveStrips(*object, object->current != 0, steps_.curve, s, curves * size_t(p) / parts,
                                  curves * size_t(p + 1) / parts, part);
            });
            const std::vector<StripsPlace> places = placeCurveStrips(curveParts_, f.curves);
            workers->parallelFor(
                int(parts), [&](int p) { copyCurveStrips(curveParts_[size_t(p)], places[size_t(p)], f.curves); });
        } else if (s.showCurves[window_]) {
            appendCurveStrips(*object, object->current != 0, steps_.curve, s, f.curves);
        }
        f.points.clear();
        if (s.showVertices[window_] && object->current)
            buildPointBatch(*object, s, f.points);
    }
    frame_.resize(frameObjects_);
}

void ScenePainter::findChunkRows(BandWorkers& workers)
{
    double clip[16];
    clipFromDrawing(clip);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Points and the rounding of what is drawn against its box may reach
    // past the box by a few pixels.
    const float margin = std::max(2.0f, 0.5f * doc_.settings.vertexSize + 2.0f);
    const ScreenRows rows(clip, viewport[1], viewport[3], margin);

    // Each job finds the rows of a run of chunks of one batch.
    struct Job {
        ObjectFrame* frame;
        int kind;  // 0 surfaces, 1 curves, 2 points
        size_t first, end;
    };
    std::vector<Job> jobs;
    auto addJobs = [&](ObjectFrame& f, int kind, size_t chunks, std::vector<RowSpan>& out) {
        out.assign(chunks, RowSpan{});
        for (size_t first = 0; first < chunks; first += kChunksPerJob)
            jobs.push_back({&f, kind, first, std::min(chunks, first + kChunksPerJob)});
    };
    for (size_t i = 0; i < frameObjects_; ++i) {
        ObjectFrame& f = frame_[i];
        const size_t nets = f.surfaces ? size_t(f.surfaces->mesh.surfaceCount()) : 0;
        addJobs(f, 0, chunkCount(nets, gldraw::kNetsPerChunk), f.surfaceRows);
        addJobs(f, 1, chunkCount(size_t(f.curves.stripCount()), gldraw::kStripsPerChunk), f.curveRows);
        addJobs(f, 2, chunkCount(size_t(f.points.pointCount()), gldraw::kPointsPerChunk), f.pointRows);
    }
    workers.parallelFor(int(jobs.size()), [&](int j) {
        const Job& job = jobs[size_t(j)];
        ObjectFrame& f = *job.frame;
        for (size_t c = job.first; c < job.end; ++c) {
            if (job.kind == 0) {
                const std::vector<float>& nets = f.surfaces->mesh.nets();
                constexpr size_t perChunk = gldraw::kNetsPerChunk * 16;
                const size_t to = std::min(nets.size() / 3, (c + 1) * perChunk);
                f.surfaceRows[c] = rows.rowsOf(boxOfPoints(nets.data(), c * perChunk, to));
            } else if (job.kind == 1) {
                const CurveStrips& strips = f.curves;
                const size_t firstStrip = c * gldraw::kStripsPerChunk;
                const size_t lastStrip =
                    std::min(size_t(strips.stripCount()), firstStrip + gldraw::kStripsPerChunk) - 1;
                const size_t from = size_t(strips.first[firstStrip]);
                const size_t to = size_t(strips.first[lastStrip] + strips.count[lastStrip]);
                f.curveRows[c] = rows.rowsOf(boxOfPoints(strips.xyz.data(), from, to));
            } else {
                const size_t from = c * gldraw::kPointsPerChunk;
                const size_t to = std::min(size_t(f.points.pointCount()), from + gldraw::kPointsPerChunk);
                f.pointRows[c] = rows.rowsOf(boxOfPoints(f.points.xyz.data(), from, to));
            }
        }
    });
}

std::vector<int> ScenePainter::bandEdges(int height, int bands) const
{
    std::vector<RowSpan> spans;
    std::vector<float> weights;
    for (size_t i = 0; i < frameObjects_; ++i) {
        const ObjectFrame& f = frame_[i];
        if (f.surfaces && f.surfaces->mesh.surfaceCount() > 0) {
            const double trianglesPerNet =
                double(f.surfaces->mesh.triangleCount()) / double(f.surfaces->mesh.surfaceCount());
            for (const RowSpan& r : f.surfaceRows) {
                spans.push_back(r);
                weights.push_back(float(trianglesPerNet * double(gldraw::kNetsPerChunk)));
            }
        }
        if (f.curves.stripCount() > 0) {
            const double segmentsPerStrip =
                double(f.curves.xyz.size() / 3 - size_t(f.curves.stripCount())) / double(f.curves.stripCount());
            for (const RowSpan& r : f.curveRows) {
                spans.push_back(r);
                weights.push_back(float(segmentsPerStrip * double(gldraw::kStripsPerChunk) * kLineWeight));
            }
        }
        for (const RowSpan& r : f.pointRows) {
            spans.push_back(r);
            weights.push_back(float(double(gldraw::kPointsPerChunk) * kPointWeight));
        }
    }
    return balancedBandEdges(spans, weights, height, bands);
}

void ScenePainter::paintFull(float pixelRatio, bool moving)
{
    beginPass();
    dropCachesOfRemovedObjects();
    const FrameCounts counts = countFrame(doc_, window_);
    // Uncached surfaces are evaluated while drawn, at the window's steps.
    steps_ = moving && caching_ ? movingSteps(counts, fullSteps(), movingBudget()) : fullSteps();
    lastSteps_ = steps_;
    lastCoarse_ = !(steps_ == fullSteps());
    const int bands = bandsWanted(pixelRatio, frameWork(counts, steps_));
    // Threads and contexts cost memory: a window whose frames stay small
    // for a while lets them go (they are made again when a frame is big).
    repaintsAlone_ = bands > 1 ? 0 : std::min(repaintsAlone_ + 1, kRepaintsBeforeLettingBandsGo);
    if (repaintsAlone_ >= kRepaintsBeforeLettingBandsGo)
        workers_.reset();
    BandWorkers* workers = workersFor(bands);
    gatherFrame(workers);
    preparePicture();
    lastBands_ = 1;
    if (workers) {
        begin(pixelRatio);  // the camera, to find where the chunks land
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        findChunkRows(*workers);
        const std::vector<int> edges = bandEdges(viewport[3], bands);
        if (edges.size() > 2) {
            // Handed to the driver once for all bands.
            for (size_t i = 0; i < frameObjects_; ++i) {
                ObjectFrame& f = frame_[i];
                if (!f.buffers)
                    f.buffers = std::make_unique<FrameBuffers>();
                f.buffers->upload(f.curves, f.points);
            }
            // The buffers refreshed above are read by the bands' contexts.
            glFlush();
            workers->drawBands(viewport[2], viewport[3], edges, [&](int b) {
                const RowBand band{edges[size_t(b)], edges[size_t(b) + 1]};
                drawFrame(pixelRatio, &band);
            });
            lastBands_ = int(edges.size()) - 1;
            glFlush();
            return;
        }
    }
    drawFrame(pixelRatio, nullptr);
    glFlush();
}

void ScenePainter::drawFrame(float pixelRatio, const RowBand* band)
{
    const AppSettings& s = doc_.settings;
    float bg[4];
    packedToFloats(s.bg_color, 1.0f, bg);
    glClearColor(bg[0], bg[1], bg[2], bg[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    begin(pixelRatio);

    drawPicture();
    if (doc_.viewSwitches.showAxis[window_])
        drawAxis();
    drawGrid();
    for (size_t i = 0; i < frameObjects_; ++i) {
        const ObjectFrame& f = frame_[i];
        if (s.showSurfaces[window_])
            drawFrameSurfaces(f, band);
        // A banded frame's curves and points are in its buffers.
        if (s.showCurves[window_]) {
            const gldraw::BandChunks chunks{f.curveRows, band ? *band : RowBand{}};
            if (band)
                f.buffers->drawCurves(f.curves, &chunks);
            else
                gldraw::drawCurveStrips(f.curves);
        }
        // Points belong to the current object only.
        if (s.showVertices[window_] && f.object->current) {
            const gldraw::BandChunks chunks{f.pointRows, band ? *band : RowBand{}};
            if (band)
                f.buffers->drawPoints(f.points, s.vertexSize, &chunks);
            else
                gldraw::drawPointBatch(f.points, s.vertexSize);
        }
    }
    for (const auto& light : doc_.lights)
        gldraw::drawLightGlyph(*light);

    gldraw::drawOrientationIndicator(doc_.viewCameras[window_], pixelRatio);
}

void ScenePainter::drawFrameSurfaces(const ObjectFrame& f, const RowBand* band)
{
    if (!f.surfaces) {
        drawObjectSurfaces(*f.object);  // not cached: evaluated while drawn
        return;
    }
    const bool lit = beginSurfaceLight(*f.object);
    const gldraw::BandChunks chunks{f.surfaceRows, band ? *band : RowBand{}};
    gldraw::drawPreparedSurfaces(*f.object, lit, *f.surfaces, band ? &chunks : nullptr);
    gldraw::endLightPreview();
}

void ScenePainter::drawVerticesLayer(float pixelRatio)
{
    if (!doc_.settings.showVertices[window_])
        return;
    begin(pixelRatio);
    for (const auto& object : doc_.objects)
        if (object->shown)
            drawObjectPoints(*object);
    glFlush();
}

void ScenePainter::drawCurvesLayer(float pixelRatio)
{
    if (!doc_.settings.showCurves[window_])
        return;
    begin(pixelRatio);
    for (const auto& object : doc_.objects)
        if (object->shown)
            drawObjectCurves(*object);
    glFlush();
}

void ScenePainter::drawObjectSurfacesLayer(const CSpatchObj& object, float pixelRatio)
{
    if (!object.shown || !doc_.settings.showSurfaces[window_])
        return;
    beginPass();
    begin(pixelRatio);
    drawObjectSurfaces(object);
    glFlush();
}

void ScenePainter::drawObjectLayer(const CSpatchObj& object, float pixelRatio)
{
    if (!object.shown)
        return;
    const AppSettings& s = doc_.settings;
    beginPass();
    begin(pixelRatio);
    if (s.showSurfaces[window_])
        drawObjectSurfaces(object);
    if (s.showCurves[window_])
        drawObjectCurves(object);
    if (s.showVertices[window_])
        drawObjectPoints(object);
    glFlush();
}

void ScenePainter::drawGridLayer(float pixelRatio)
{
    begin(pixelRatio);
    drawGrid();
    glFlush();
}

void ScenePainter::drawAxisLayer(float pixelRatio)
{
    if (!doc_.viewSwitches.showAxis[window_])
        return;
    begin(pixelRatio);
    drawAxis();
    glFlush();
}

void ScenePainter::drawAxis()
{
    // The cross lies on the grid's own axes. Drawn a hair nearer, it wins
    // over them instead of sharing their pixels at nearly equal depth.
    constexpr double kAxisDepthPull = 2e-5;
    glDepthRange(0.0, 1.0 - kAxisDepthPull);
    gldraw::drawAxisCross(3.0f, 2.0f);
    glDepthRange(0.0, 1.0);
}

void ScenePainter::preparePicture()
{
    // The texture is made in the window's own context, before any band
    // thread draws with it.
    const ReferencePicture& picture = doc_.referencePictures[size_t(window_)];
    pictureReady_ = pictureShownIn(picture, doc_.viewCameras[window_]) && picture_.prepare(picture.path);
}

void ScenePainter::drawPicture()
{
    if (!pictureReady_)
        return;
    const ReferencePicture& picture = doc_.referencePictures[size_t(window_)];
    gldraw::drawReferencePicture(referencePictureQuad(picture, picture_.heightOverWidth()), picture_.id(),
                                 picture.opacity);
}

void ScenePainter::drawGrid()
{
    glColourPacked(doc_.settings.grid_color);
    // An orthographic window shows the grid as a background; in perspective
    // the floor grid keeps its depth and passes behind objects above it.
    const ViewCamera& camera = doc_.viewCameras[window_];
    gldraw::drawGridLayers(gridLayersFor(camera, doc_.viewSwitches, doc_.settings, window_),
                           glProjectionParams(camera).orthographic != 0);
}

bool ScenePainter::beginSurfaceLight(const CSpatchObj& object) const
{
    const bool lit = doc_.settings.previewLight[window_] != 0;
    if (lit) {
        gldraw::beginLightPreview(doc_);
        gldraw::setObjectMaterial(object.colour);
    }
    return lit;
}

void ScenePainter::drawObjectSurfaces(const CSpatchObj& object)
{
    const bool lit = beginSurfaceLight(object);
    CachedSurfaces* cache = caching_ ? &caches_[&object] : nullptr;
    gldraw::drawSurfaces(object, doc_.settings.surfaceSmoothness[window_], lit, cache);
    gldraw::endLightPreview();
}

void ScenePainter::drawObjectCurves(const CSpatchObj& object)
{
    gldraw::drawCurves(object, object.current != 0, doc_.settings.curveSmoothness[window_], doc_.settings);
}

void ScenePainter::drawObjectPoints(const CSpatchObj& object)
{
    // Points belong to the current object only.
    if (object.current)
        gldraw::drawPoints(object, doc_.settings);
}

void ScenePainter::dropCachesOfRemovedObjects()
{
    if (caches_.empty() && coarseCaches_.empty())
        return;
    std::unordered_set<const CSpatchObj*> alive;
    for (const auto& object : doc_.objects)
        alive.insert(object.get());
    for (auto* caches : {&caches_, &coarseCaches_})
        for (auto it = caches->begin(); it != caches->end();)
            it = alive.count(it->first) ? std::next(it) : caches->erase(it);
}
