// The drawing steps of an editing window, one file per aspect. All take
// model coordinates and hand them to OpenGL with z negated; each sets the
// switches it needs and leaves lighting off.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "view/screen_rows.h"

class BandWorkers;
class CQuonDoc;
class CSpatchObj;
class SceneLight;
class ViewCamera;
struct AppSettings;
struct GridLayer;
struct CachedSurfaces;
struct CurveStrips;
struct DragMarks;
struct PointBatch;
struct PictureQuad;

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

// A reference picture, its texture modulated by the opacity, drawn first
// without depth so that everything after it covers it
// (draw_reference_picture.cpp).
void drawReferencePicture(const PictureQuad& quad, unsigned texture, int opacityPercent);

// One band of a frame drawn apart (view/gl/band_workers.h): the rows of
// each chunk of a batch and the band's rows. The drawing steps below that
// take one leave out the chunks that cannot touch the band, and draw the
// rest in the order a whole frame draws them; given null, they draw all.
struct BandChunks {
    const std::vector<RowSpan>& rows;
    RowBand band;
};
// Chunk sizes of the batches: nets of a surface mesh, strips of the
// curves, points.
constexpr size_t kNetsPerChunk = 8;
constexpr size_t kStripsPerChunk = 16;
constexpr size_t kPointsPerChunk = 64;

void drawCurves(const CSpatchObj& object, bool isCurrent, int smoothness, const AppSettings& settings);
void drawPoints(const CSpatchObj& object, const AppSettings& settings);
// Curves and points from client arrays; a banded frame draws its own from
// buffers (view/gl/frame_buffers.h).
void drawCurveStrips(const CurveStrips& strips);
void drawPointBatch(const PointBatch& points, float size);

// Light preview: scene lights (or the two default ones) and the object's
// material (draw_lighting.cpp). endLightPreview switches it all off again.
void beginLightPreview(const CQuonDoc& doc);
void setObjectMaterial(uint32_t colour);
void endLightPreview();

// Surfaces as evaluated patch meshes (draw_surfaces.cpp), of an object
// prepared for reading. `cache` may be null: then every surface is
// evaluated afresh on each call.
void drawSurfaces(const CSpatchObj& object, int smoothness, bool lit, CachedSurfaces* cache);
// The same in two steps: the nets gathered (into `nets`, on the workers'
// threads as well when given) and the cache and its buffers brought up to
// date, then the mesh drawn.
void prepareSurfaces(const CSpatchObj& object, int smoothness, CachedSurfaces& cache, std::vector<float>& nets,
                     BandWorkers* workers);
void drawPreparedSurfaces(const CSpatchObj& object, bool lit, const CachedSurfaces& cache, const BandChunks* band);

void drawLightGlyph(const SceneLight& light);  // draw_lights.cpp

// An inverting one-pixel frame in client pixels (y down), as used for
// rubber bands: drawing the same frame twice restores the image.
void drawInvertedFrame(int left, int top, int right, int bottom, int width, int height);
void drawPixelLine(int x0, int y0, int x1, int y1, int width, int height);
// The marks of a mouse transform in client pixels (y down): the circle of
// the soft selection's radius and the square on a snapping target.
void drawDragMarks(const DragMarks& marks, float pixelRatio, int width, int height);

}  // namespace gldraw
