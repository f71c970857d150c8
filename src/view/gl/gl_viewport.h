// GlViewport: one of the four editing windows A-D. A compatibility-profile
// OpenGL widget that draws the scene through its window camera, forwards
// the mouse to its MouseController and offers the partial redraws.
#pragma once

#include <QOpenGLWidget>
#include <QPoint>
#include <QTimer>

#include "document/doc_window.h"
#include "view/gl/scene_painter.h"
#include "view/mouse_controller.h"
#include "view/viewport_window.h"

class CQuonDoc;
class QSurfaceFormat;

class GlViewport : public QOpenGLWidget, public DocWindow, public ViewportWindow {
    Q_OBJECT

public:
    GlViewport(CQuonDoc& doc, int windowIndex, QWidget* parent = nullptr);
    ~GlViewport() override;

    // The context every editing window asks for: fixed-function OpenGL
    // (compatibility profile), double buffered, RGBA with a depth buffer.
    static QSurfaceFormat surfaceFormat();

    MouseController& mouseController() { return controller_; }
    ScenePainter& painter() { return painter_; }
    void setWindowIndex(int index);

    // DocWindow: the document's "redraw the editing windows".
    void redraw() override { repaintNow(); }

    // ViewportWindow
    int windowIndex() const override { return index_; }
    int clientWidth() const override { return width(); }
    int clientHeight() const override { return height(); }
    void repaintNow() override;
    void repaintMoving() override;
    void movingEnded() override;
    // How long the mouse rests in a drag before a coarse picture is drawn
    // in full.
    static constexpr int kRestMs = 120;
    void redrawVertices() override;
    void redrawCurves() override;
    void redrawObjectSurfaces(const CSpatchObj& object) override;
    void redrawObject(const CSpatchObj& object) override;
    void redrawGrid() override;
    void redrawAxis() override;
    void captureMouse() override;
    // Also stands for QWidget::releaseMouse, which it calls.
    void releaseMouse() override;
    void focusMainFrame() override;
    void openWindowMenu(int screenX, int screenY) override;
    void drawDragRect(const PixelRect* current, const PixelRect* previous) override;
    void drawLassoLine(PixelPoint from, PixelPoint to) override;

    // Full repaints done so far (for tests and measurements).
    int fullRepaintCount() const { return fullRepaints_; }

signals:
    // The right-button menu ("glView" of the window menu) should open at a
    // global position; the document's activeWindow already names this window.
    void windowMenuRequested(int windowIndex, const QPoint& globalPos);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    // Brings the nets of the objects to draw (all, or `only`) up to date
    // before the painter, which only reads, draws them.
    void prepareScene(const CSpatchObj* only = nullptr);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    CQuonDoc& doc_;
    int index_;
    ScenePainter painter_;
    MouseController controller_;
    // The framebuffer holds a finished image that the next paintGL only has
    // to hand to the screen (drawn by repaintNow or a partial redraw).
    bool imageReady_ = false;
    // The framebuffer holds an image that partial redraws may draw over.
    bool imageValid_ = false;
    int fullRepaints_ = 0;
    int wheelRemainder_ = 0;
    // Runs while the image is a coarse one of a camera drag.
    QTimer rest_;

    void storeClientSize();
    void paintNow(bool moving);
    float pixelRatio() const { return float(devicePixelRatioF()); }
    template <class Draw>
    void drawOverImage(Draw draw);
    // The scene (coarse when `moving` and big, see ScenePainter::paintFull),
    // then the marks of a mouse transform under way.
    void paintFullWithMarks(bool moving);
};
