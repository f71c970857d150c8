// The time of one step of a left-button drag in an editing window, as the
// drawing benchmarks measure it: each move followed by the event loop (the
// window shows each image), the window's GL work finished before the clock
// stops.
#pragma once

#include <GL/gl.h>

#include <QApplication>
#include <QElapsedTimer>

#include "view/gl/gl_viewport.h"
#include "view/mouse_controller.h"

// The mean milliseconds per move of a drag of `steps` moves of `dx` pixels
// from `from` (a pixel up and down every other move, as a hand does).
inline double dragStepMs(QApplication& app, GlViewport& view, PixelPoint from, int dx, int steps)
{
    MouseController& mouse = view.mouseController();
    mouse.leftButtonDown(from);
    app.processEvents();
    QElapsedTimer drag;
    drag.start();
    for (int i = 1; i <= steps; ++i) {
        mouse.mouseMove({from.x + dx * i, from.y + (i % 2)});
        app.processEvents();
    }
    view.makeCurrent();
    glFinish();
    view.doneCurrent();
    const double ms = double(drag.nsecsElapsed()) / 1e6 / steps;
    mouse.leftButtonUp({from.x + dx * steps, from.y});
    app.processEvents();
    return ms;
}
