#include "view/gl/scene_painter.h"

#include <unordered_set>

#include "document/quon_doc.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"
#include "view/gl_projection.h"
#include "view/grid_layers.h"

ScenePainter::ScenePainter(const CQuonDoc& doc, int windowIndex) : doc_(doc), window_(windowIndex) {}

void ScenePainter::begin(float pixelRatio)
{
    // Every drawing pass sets the switches it relies on afresh.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_COLOR_LOGIC_OP);
    if (!caching_)
        caches_.clear();  // their buffers need the context, current here
    gldraw::applyCamera(doc_.viewCameras[window_], pixelRatio);
}

void ScenePainter::paintFull(float pixelRatio)
{
    const AppSettings& s = doc_.settings;
    float bg[4];
    packedToFloats(s.bg_color, 1.0f, bg);
    glClearColor(bg[0], bg[1], bg[2], bg[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    begin(pixelRatio);
    dropCachesOfRemovedObjects();

    if (doc_.viewSwitches.showAxis[window_])
        drawAxis();
    drawGrid();
    for (const auto& object : doc_.objects) {
        if (!object->shown)
            continue;
        if (s.showSurfaces[window_])
            drawObjectSurfaces(*object);
        if (s.showCurves[window_])
            drawObjectCurves(*object);
        if (s.showVertices[window_])
            drawObjectPoints(*object);
    }
    for (const auto& light : doc_.lights)
        gldraw::drawLightGlyph(*light);

    gldraw::drawOrientationIndicator(doc_.viewCameras[window_], pixelRatio);
    glFlush();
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
    begin(pixelRatio);
    drawObjectSurfaces(object);
    glFlush();
}

void ScenePainter::drawObjectLayer(const CSpatchObj& object, float pixelRatio)
{
    if (!object.shown)
        return;
    const AppSettings& s = doc_.settings;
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

void ScenePainter::drawGrid()
{
    glColourPacked(doc_.settings.grid_color);
    // An orthographic window shows the grid as a background; in perspective
    // the floor grid keeps its depth and passes behind objects above it.
    const ViewCamera& camera = doc_.viewCameras[window_];
    gldraw::drawGridLayers(gridLayersFor(camera, doc_.viewSwitches, doc_.settings, window_),
                           glProjectionParams(camera).orthographic != 0);
}

void ScenePainter::drawObjectSurfaces(const CSpatchObj& object)
{
    const bool lit = doc_.settings.previewLight[window_] != 0;
    if (lit) {
        gldraw::beginLightPreview(doc_);
        gldraw::setObjectMaterial(object.colour);
    }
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
    if (caches_.empty())
        return;
    std::unordered_set<const CSpatchObj*> alive;
    for (const auto& object : doc_.objects)
        alive.insert(object.get());
    for (auto it = caches_.begin(); it != caches_.end();)
        it = alive.count(it->first) ? std::next(it) : caches_.erase(it);
}
