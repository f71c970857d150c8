// The drawing steps of an editing window, one file per aspect. All take
// model coordinates and hand them to OpenGL with z negated; each sets the
// switches it needs and leaves lighting off.
#pragma once

#include <cstdint>
#include <vector>

class CQuonDoc;
class CSpatchObj;
class SceneLight;
class ViewCamera;
struct AppSettings;
struct GridLayer;
struct CachedSurfaces;

namespace gldraw {

constexpr double kNearPlane = 0.05;
constexpr double kFarPlane = 1000.0;

// Viewport, projection and model-view of a window camera (draw_camera.cpp).
// The camera holds the window size in widget pixels; `pixelRatio` turns
// it into framebuffer pixels for the viewport.
void applyCamera(const ViewCamera& camera, float pixelRatio = 1.0f);
// The small axis cross in the lower left corner, drawn last.
void drawOrientationIndicator(const ViewCamera& camera, float pixelRatio = 1.0f);

// The red, green and blue unit lines from the origin (draw_axis.cpp).
void drawAxisCross(float scale, float lineWidth);

// The grids of one window in the current colour (draw_grid.cpp). As a
// background (orthographic windows) they lie behind everything: drawn at
// the far end of the depth range without writing depth, so that whatever
// is drawn before or after them hides them. Otherwise they take part in
// the depth test like the model.
void drawGridLayers(const std::vector<GridLayer>& layers, bool asBackground);

void drawCurves(const CSpatchObj& object, bool isCurrent, int smoothness, const AppSettings& settings);
void drawPoints(const CSpatchObj& object, const AppSettings& settings);

// Light preview: scene lights (or the two default ones) and the object's
// material (draw_lighting.cpp). endLightPreview switches it all off again.
void beginLightPreview(const CQuonDoc& doc);
void setObjectMaterial(uint32_t colour);
void endLightPreview();

// Surfaces as evaluated patch meshes (draw_surfaces.cpp), of an object
// prepared for reading. `cache` may be null: then every surface is
// evaluated afresh on each call.
void drawSurfaces(const CSpatchObj& object, int smoothness, bool lit, CachedSurfaces* cache);

void drawLightGlyph(const SceneLight& light);  // draw_lights.cpp

// An inverting one-pixel frame in client pixels (y down), as used for
// rubber bands: drawing the same frame twice restores the image.
void drawInvertedFrame(int left, int top, int right, int bottom, int width, int height);
void drawPixelLine(int x0, int y0, int x1, int y1, int width, int height);

}  // namespace gldraw
