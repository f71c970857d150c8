// ScenePainter: what one editing window draws, as the full paint cycle and
// as the single layers of the partial redraws. Needs a current context and
// the nets of the objects it draws prepared (CSpatchObj::prepareNets); it
// changes nothing in the document.
#pragma once

#include <memory>
#include <unordered_map>

#include "view/gl/mesh_buffers.h"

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
    // Frees the buffers now, with the window's context current (before the
    // context goes away).
    void releaseGl() { caches_.clear(); }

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
    const CQuonDoc& doc_;
    int window_;
    bool caching_ = true;
    std::unordered_map<const CSpatchObj*, CachedSurfaces> caches_;

    void begin(float pixelRatio);
    void drawAxis();
    void drawGrid();
    void drawObjectSurfaces(const CSpatchObj& object);
    void drawObjectCurves(const CSpatchObj& object);
    void drawObjectPoints(const CSpatchObj& object);
    void dropCachesOfRemovedObjects();
};
