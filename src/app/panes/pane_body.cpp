/*
 * Stacks a header strip on one editing window and keeps both placed as the pane changes. New
 * content, a new camera source and a resize all end in LayoutBody, which gets its rectangles from
 * paneBodyRects and stores the window's outer one in windowFrame. paintEvent later draws window
 * B's border from that stored rectangle.
 */
#include "app/panes/pane_body.h"

#include "app/panes/pane_body_layout.h"
#include "app/panes/pane_header.h"
#include "app/panes/pane_sources.h"
#include "widgets/control_id.h"

#include <algorithm>

#include <QPainter>

namespace {
// Window B, the one that can show the render frame, wears a one-pixel
// border; its editing area is the rectangle inside it.
int borderOf(int windowIndex)
{
    return windowIndex == 1 ? 1 : 0;
}
}  // namespace

CPaneBody::CPaneBody(int windowIndex, QWidget* parent)
    : QWidget(parent), index(windowIndex), headerStrip(new CPaneHeader(windowIndex, this))
{
    // The letterbox margins show the button face, for every window alike.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    headerStrip->show();
}

void CPaneBody::setContent(QWidget* content)
{
    // Setting the same widget again must not delete it. A replaced one is deleted from the event
    // loop, so an event still running in it can finish.
    if (window && window != content)
        window->deleteLater();
    window = content;
    if (content) {
        content->setParent(this);
        if (content->objectName().isEmpty())
            setControlId(content, 10 + index);
        // setParent hides a widget that changes parent, so it has to be shown again.
        content->show();
    }
    LayoutBody();
}

// Only the pointer is kept, so the source has to outlive this body or be replaced by null first.
void CPaneBody::setCameraSource(const PaneCameraSource* source)
{
    cameras = source;
    LayoutBody();
}

void CPaneBody::LayoutBody()
{
    const bool fixed = cameras && cameras->fixedAspect(index);
    // The ratio is asked for window 1 whichever pane this is, as B is the one that can show the
    // render frame.
    const float ratio = cameras ? cameras->aspect(1) : defaultFrameAspect;
    const PaneBodyRects r = paneBodyRects(width(), height(), fixed, ratio);
    headerStrip->setGeometry(r.header.x, r.header.y, r.header.width, r.header.height);
    windowFrame = QRect(r.window.x, r.window.y, std::max(0, r.window.width), std::max(0, r.window.height));
    const int b = borderOf(index);
    if (window)
        window->setGeometry(windowFrame.x() + b, windowFrame.y() + b, std::max(0, windowFrame.width() - 2 * b),
                            std::max(0, windowFrame.height() - 2 * b));
    update();
}

void CPaneBody::paintEvent(QPaintEvent*)
{
    if (!borderOf(index) || !window || windowFrame.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(Qt::NoBrush);
    p.drawRect(windowFrame.adjusted(0, 0, -1, -1));
}

void CPaneBody::resizeEvent(QResizeEvent*)
{
    LayoutBody();
}
