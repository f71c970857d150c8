// CQuonScroll: a property page whose content may be taller than the page;
// the user scrolls it by dragging its background. After every scroll it
// emits scrolled() so that its parent can update a CScrollIndicator.
#pragma once

#include "widgets/scroll_model.h"

#include <QWidget>

class CQuonScroll : public QWidget {
    Q_OBJECT
public:
    explicit CQuonScroll(QWidget* parent = nullptr);

    // Takes the page's current height as its content height. Called by the
    // page's builder once its controls are placed; otherwise the first
    // resize does it.
    void initContentHeight();
    int contentHeight() const { return model.contentHeight; }
    int scrollOffset() const { return model.offset; }
    const ScrollPageModel& scrollState() const { return model; }
    // A group header on the page grew (or, negative, shrank) the content.
    void contentHeightChanged(int growth);

signals:
    // The vertical-scroll message: the offset or the sizes changed.
    void scrolled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void scrollContent(int d);

    ScrollPageModel model;
    bool contentInitialised = false;
};
