// ScenePainter: what one editing window draws, as the full paint cycle and
// as the single layers of the partial redraws. Needs a current context and
// the nets of the objects it draws prepared (CSpatchObj::prepareNets); it
// changes nothing in the document.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "view/draw_batches.h"
#include "view/gl/band_workers.h"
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
        picture_.release();
    }

    // Clear, camera, content, orientation indicator.
    void paintFull(float pixelRatio);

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
    };

    const CQuonDoc& doc_;
    int window_;
    bool caching_ = true;
    std::unordered_map<const CSpatchObj*, CachedSurfaces> caches_;
    std::vector<ObjectFrame> frame_;  // kept for the capacity of its arrays
    std::vector<CurveStrips> curveParts_;
    size_t frameObjects_ = 0;
    int bands_ = 0;
    int lastBands_ = 1;
    std::unique_ptr<BandWorkers> workers_;
    bool workersFailed_ = false;
    mutable int cpuDriver_ = -1;  // the driver rasterises on the CPU: 1 yes, 0 no, -1 not asked yet
    int repaintsAlone_ = 0;       // full repaints in a row that wanted one context
    PictureTexture picture_;
    bool pictureReady_ = false;  // this frame draws the window's reference picture

    void beginPass();
    void begin(float pixelRatio);
    int bandsWanted(float pixelRatio) const;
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
