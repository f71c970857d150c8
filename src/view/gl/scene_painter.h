// ScenePainter: what one editing window draws, as the full paint cycle and
// as the single layers of the partial redraws. Needs a current context and
// the nets of the objects it draws prepared (CSpatchObj::prepareNets); it
// changes nothing in the document.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "view/draw_batches.h"
#include "view/frame_work.h"
#include "view/gl/band_workers.h"
#include "view/gl/frame_buffers.h"
#include "view/gl/mesh_buffers.h"
#include "view/gl/picture_texture.h"
#include "view/screen_rows.h"

class CQuonDoc;
class CSpatchObj;

class ScenePainter {
public:
    ScenePainter(const CQuonDoc& doc, int windowIndex);

    void setWindowIndex(int index) { window_ = index; }
    // Keep each object's evaluated surfaces between repaints, in CPU memory
    // and in OpenGL buffers (on by default); off, every net is evaluated
    // again on every repaint, and the next drawing frees the caches.
    void setSurfaceCaching(bool on) { caching_ = on; }
    // How full repaints are drawn: 0 (the default) in horizontal bands on
    // several threads when the frame is big enough for that to pay and the
    // driver rasterises on the CPU, 1
    // always in the window's context alone, n >= 2 in n bands whenever
    // threads and contexts can be had. The pictures are the same.
    void setBands(int bands) { bands_ = bands; }
    // The bands the last full repaint was drawn in (1: in one context).
    int lastBandCount() const { return lastBands_; }
    // The work a repaint while the camera moves may take before it is
    // drawn with coarser steps; 0 (the default): kMovingWorkPerBand for each
    // band the window may draw in on a driver that rasterises on the CPU,
    // no limit on a graphics card.
    void setMovingBudget(double work) { movingBudget_ = work; }
    static constexpr double kMovingWorkPerBand = 50000.0;
    // Whether the last full repaint was drawn with coarser steps than the
    // window's own, and with which.
    bool lastFrameCoarse() const { return lastCoarse_; }
    FrameSteps lastFrameSteps() const { return lastSteps_; }
    // Whether the window holds band threads and their contexts now: from
    // its first banded repaint until kRepaintsBeforeLettingBandsGo full
    // repaints in a row have wanted one context.
    bool holdsBandThreads() const { return workers_ != nullptr; }
    static constexpr int kRepaintsBeforeLettingBandsGo = 60;
    // Frees the buffers and the band threads' contexts now, with the
    // window's context current (before the context goes away).
    void releaseGl()
    {
        workers_.reset();
        workersFailed_ = false;
        cpuDriver_ = -1;
        caches_.clear();
        coarseCaches_.clear();
        frame_.clear();
        picture_.release();
    }

    // Clear, camera, content, orientation indicator. `moving`: the camera
    // is being dragged, and a frame whose work is above the moving budget
    // is drawn with coarser steps (movingSteps), from meshes kept apart
    // from the window's own so that the next still frame finds those as
    // they were.
    void paintFull(float pixelRatio, bool moving = false);

    // Partial redraws over the current image; each applies the camera first.
    void drawVerticesLayer(float pixelRatio);
    void drawCurvesLayer(float pixelRatio);
    void drawObjectSurfacesLayer(const CSpatchObj& object, float pixelRatio);
    void drawObjectLayer(const CSpatchObj& object, float pixelRatio);
    void drawGridLayer(float pixelRatio);
    void drawAxisLayer(float pixelRatio);

private:
    // What a full repaint draws of one shown object, gathered before
    // anything is drawn, and the rows of its chunks when drawn in bands.
    struct ObjectFrame {
        const CSpatchObj* object = nullptr;
        CachedSurfaces* surfaces = nullptr;  // null: evaluated while drawn
        std::vector<float> nets;
        CurveStrips curves;
        PointBatch points;
        std::vector<RowSpan> surfaceRows, curveRows, pointRows;
        std::unique_ptr<FrameBuffers> buffers;  // the curves and points of a banded frame
    };

    const CQuonDoc& doc_;
    int window_;
    bool caching_ = true;
    std::unordered_map<const CSpatchObj*, CachedSurfaces> caches_;
    std::unordered_map<const CSpatchObj*, CachedSurfaces> coarseCaches_;
    std::vector<ObjectFrame> frame_;  // kept for the capacity of its arrays
    std::vector<CurveStrips> curveParts_;
    size_t frameObjects_ = 0;
    int bands_ = 0;
    int lastBands_ = 1;
    std::unique_ptr<BandWorkers> workers_;
    bool workersFailed_ = false;
    mutable int cpuDriver_ = -1;  // the driver rasterises on the CPU: 1 yes, 0 no, -1 not asked yet
    int repaintsAlone_ = 0;       // full repaints in a row that wanted one context
    double movingBudget_ = 0.0;
    FrameSteps steps_;      // of the frame being drawn
    FrameSteps lastSteps_;  // of the last full repaint
    bool lastCoarse_ = false;
    PictureTexture picture_;
    bool pictureReady_ = false;  // this frame draws the window's reference picture

    void beginPass();
    void begin(float pixelRatio);
    FrameSteps fullSteps() const;
    bool drawsOnTheCpu() const;
    double movingBudget() const;
    int bandsWanted(float pixelRatio, double work) const;
    BandWorkers* workersFor(int bands);
    void gatherFrame(BandWorkers* workers);
    void findChunkRows(BandWorkers& workers);
    std::vector<int> bandEdges(int height, int bands) const;
    void drawFrame(float pixelRatio, const RowBand* band);
    void drawAxis();
    void drawGrid();
    void preparePicture();
    void drawPicture();
    // The light preview's lights and the object's material when the window
    // shows it lit (then true); endLightPreview ends it.
    bool beginSurfaceLight(const CSpatchObj& object) const;
    void drawObjectSurfaces(const CSpatchObj& object);
    void drawFrameSurfaces(const ObjectFrame& f, const RowBand* band);
    void drawObjectCurves(const CSpatchObj& object);
    void drawObjectPoints(const CSpatchObj& object);
    void dropCachesOfRemovedObjects();
};
