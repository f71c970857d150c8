#include "view/gl/gl_viewport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include "document/quon_doc.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"

namespace {
constexpr int kWheelNotch = 120;  // angle delta of one wheel notch
}

QSurfaceFormat GlViewport::surfaceFormat()
{
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setDepthBufferSize(24);
    f.setSamples(0);
    return f;
}

GlViewport::GlViewport(CQuonDoc& doc, int windowIndex, QWidget* parent)
    : QOpenGLWidget(parent), doc_(doc), index_(windowIndex), painter_(doc, windowIndex), controller_(doc, *this)
{
    setFormat(surfaceFormat());
    // Partial redraws draw over the last image, so the framebuffer must be
    // kept between frames.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);  // the menu opens after the right release
    setCursor(Qt::ArrowCursor);
    setMinimumSize(1, 1);
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMs);
    connect(&rest_, &QTimer::timeout, this, [this] { repaintNow(); });
}

GlViewport::~GlViewport()
{
    // A window destroyed before the document must not stay in its registry.
    doc_.unregisterWindow(this);
    // The base class ends the context after this window's members are
    // gone: free the buffers here instead.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    if (isValid()) {
        makeCurrent();
        painter_.releaseGl();
        doneCurrent();
    }
}

void GlViewport::setWindowIndex(int index)
{
    index_ = index;
    controller_.windowIndex = index;
    painter_.setWindowIndex(index);
    update();
}

void GlViewport::storeClientSize()
{
    ViewCamera& c = doc_.viewCameras[index_];
    c.viewWidth = width();
    c.viewHeight = height();
}

void GlViewport::initializeGL()
{
    // A context made anew (the window moved to another top-level window)
    // must not be handed the old one's buffers.
    connect(
        context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { painter_.releaseGl(); },
        Qt::DirectConnection);
}

void GlViewport::resizeGL(int, int)
{
    storeClientSize();
    imageReady_ = false;
    imageValid_ = false;
}

void GlViewport::paintGL()
{
    if (imageReady_) {
        imageReady_ = false;
        return;
    }
    storeClientSize();
    prepareScene();
    paintFullWithMarks(false);
    rest_.stop();
    ++fullRepaints_;
    imageValid_ = true;
}

void GlViewport::paintFullWithMarks(bool moving)
{
    const float r = pixelRatio();
    painter_.paintFull(r, moving);
    gldraw::drawDragMarks(controller_.dragAids.marks, r, int(float(width()) * r), int(float(height()) * r));
}

void GlViewport::repaintNow()
{
    paintNow(false);
}

void GlViewport::repaintMoving()
{
    paintNow(true);
}

void GlViewport::movingEnded()
{
    if (rest_.isActive())
        repaintNow();
}

void GlViewport::paintNow(bool moving)
{
    if (!isValid() || !isVisible()) {
        rest_.stop();
        imageReady_ = false;
        update();
        return;
    }
    // Drawn at once into the widget's framebuffer; the screen takes it at
    // the next composition.
    makeCurrent();
    storeClientSize();
    prepareScene();
    paintFullWithMarks(moving);
    doneCurrent();
    if (painter_.lastFrameCoarse())
        rest_.start();
    else
        rest_.stop();
    ++fullRepaints_;
    imageValid_ = true;
    imageReady_ = true;
    update();
}

template <class Draw>
void GlViewport::drawOverImage(Draw draw)
{
    if (!isValid() || !imageValid_) {
        repaintNow();  // nothing to draw over yet
        return;
    }
    makeCurrent();
    draw();
    doneCurrent();
    imageReady_ = true;
    update();
}

void GlViewport::redrawVertices()
{
    drawOverImage([this] { painter_.drawVerticesLayer(pixelRatio()); });
}

void GlViewport::redrawCurves()
{
    drawOverImage([this] { painter_.drawCurvesLayer(pixelRatio()); });
}

void GlViewport::redrawObjectSurfaces(const CSpatchObj& object)
{
    prepareScene(&object);
    drawOverImage([this, &object] { painter_.drawObjectSurfacesLayer(object, pixelRatio()); });
}

void GlViewport::redrawObject(const CSpatchObj& object)
{
    prepareScene(&object);
    drawOverImage([this, &object] { painter_.drawObjectLayer(object, pixelRatio()); });
}

void GlViewport::prepareScene(const CSpatchObj* only)
{
    // Only the surfaces read derived data: a window without them, and a
    // hidden object, leave stale surfaces for the next one that shows them.
    if (!doc_.settings.showSurfaces[index_])
        return;
    for (const auto& object : doc_.objects)
        if (object->shown && (!only || object.get() == only))
            object->prepareNets(doc_.quadSearchSwitches);
}

void GlViewport::redrawGrid()
{
    drawOverImage([this] { painter_.drawGridLayer(pixelRatio()); });
}

void GlViewport::redrawAxis()
{
    drawOverImage([this] { painter_.drawAxisLayer(pixelRatio()); });
}

void GlViewport::captureMouse()
{
    grabMouse();
}

void GlViewport::releaseMouse()
{
    if (QWidget::mouseGrabber() == this)
        QWidget::releaseMouse();
}

void GlViewport::focusMainFrame()
{
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    QWidget* frame = window();
    if (QApplication::focusWidget() != frame)
        frame->setFocus(Qt::OtherFocusReason);
}

void GlViewport::openWindowMenu(int screenX, int screenY)
{
    emit windowMenuRequested(index_, QPoint(screenX, screenY));
}

void GlViewport::drawDragRect(const PixelRect* current, const PixelRect* previous)
{
    if (!isValid() || !imageValid_)
        return;  // the next full repaint shows no band anyway
    const float r = pixelRatio();
    const int w = int(float(width()) * r), h = int(float(height()) * r);
    auto frame = [&](const PixelRect& p) {
        gldraw::drawInvertedFrame(int(float(p.left) * r), int(float(p.top) * r), int(float(p.right) * r),
                                  int(float(p.bottom) * r), w, h);
    };
    makeCurrent();
    if (previous)
        frame(*previous);
    if (current)
        frame(*current);
    glFlush();
    doneCurrent();
    imageReady_ = true;
    update();
}

void GlViewport::drawLassoLine(PixelPoint from, PixelPoint to)
{
    if (!isValid() || !imageValid_)
        return;
    const float r = pixelRatio();
    makeCurrent();
    gldraw::drawPixelLine(int(float(from.x) * r), int(float(from.y) * r), int(float(to.x) * r),
                          int(float(to.y) * r), int(float(width()) * r), int(float(height()) * r));
    glFlush();
    doneCurrent();
    imageReady_ = true;
    update();
}

namespace {
PixelPoint pixelOf(const QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}
}  // namespace

void GlViewport::mousePressEvent(QMouseEvent* event)
{
    controller_.ctrlHeld = event->modifiers().testFlag(Qt::ControlModifier);
    const PixelPoint p = pixelOf(event);
    switch (event->button()) {
    case Qt::LeftButton: controller_.leftButtonDown(p); break;
    case Qt::RightButton: controller_.rightButtonDown(p); break;
    case Qt::MiddleButton: controller_.middleButtonDown(p); break;
    default: QOpenGLWidget::mousePressEvent(event); return;
    }
    event->accept();
}

void GlViewport::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The window knows no double clicks: the second click is a press.
    mousePressEvent(event);
}

void GlViewport::mouseReleaseEvent(QMouseEvent* event)
{
    controller_.ctrlHeld = event->modifiers().testFlag(Qt::ControlModifier);
    const PixelPoint p = pixelOf(event);
    switch (event->button()) {
    case Qt::LeftButton: controller_.leftButtonUp(p); break;
    case Qt::RightButton: {
        controller_.rightButtonUp(p);
        const QPoint global = event->globalPosition().toPoint();
        controller_.contextMenu(global.x(), global.y());
        break;
    }
    case Qt::MiddleButton: controller_.middleButtonUp(p); break;
    default: QOpenGLWidget::mouseReleaseEvent(event); return;
    }
    event->accept();
}

void GlViewport::mouseMoveEvent(QMouseEvent* event)
{
    doc_.activeWindow = index_;  // the window under the cursor is the active one
    controller_.ctrlHeld = event->modifiers().testFlag(Qt::ControlModifier);
    controller_.mouseMove(pixelOf(event));
    event->accept();
}

void GlViewport::wheelEvent(QWheelEvent* event)
{
    // Fine-grained wheels and touchpads send fractions of a notch; the
    // camera moves one step per whole notch.
    wheelRemainder_ += event->angleDelta().y();
    while (wheelRemainder_ >= kWheelNotch) {
        wheelRemainder_ -= kWheelNotch;
        controller_.wheel(1);
    }
    while (wheelRemainder_ <= -kWheelNotch) {
        wheelRemainder_ += kWheelNotch;
        controller_.wheel(-1);
    }
    event->accept();
}

void GlViewport::enterEvent(QEnterEvent* event)
{
    doc_.activeWindow = index_;
    QOpenGLWidget::enterEvent(event);
}
