// CPaneBody: one pane's content: the header strip on top and the editing
// window below it, letterboxed to the render frame when its camera keeps
// the frame's ratio.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

class CPaneHeader;
class PaneCameraSource;

class CPaneBody : public QWidget {
    Q_OBJECT
public:
    explicit CPaneBody(int windowIndex, QWidget* parent = nullptr);

    int windowIndex() const { return index; }
    CPaneHeader* header() const { return headerStrip; }
    // The editing window; the body takes it over as its child. It gets the
    // child id 10 + index as object name unless it already has a name.
    void setContent(QWidget* content);
    QWidget* content() const { return window; }
    void setCameraSource(const PaneCameraSource* source);

    // Places the header and the editing window (again: "Window Size Max"
    // calls it after toggling the camera's fixed aspect).
    void LayoutBody();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int index;
    CPaneHeader* headerStrip;
    QPointer<QWidget> window;
    const PaneCameraSource* cameras = nullptr;
    // The editing window's outer rectangle, its border included.
    QRect windowFrame;
};
