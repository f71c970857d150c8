// The base of the GUI tests that work on one object in editing window A of
// the running program, seen in an orthographic front view: vertices are
// found on screen and pressed and dragged with real mouse events.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QTest>

#include <memory>

#include "app/support/app_harness.h"
#include "model/spatch_obj.h"
#include "view/vertex_projection.h"

class FrontViewGuiTest : public QObject {
protected:
    std::unique_ptr<AppHarness> h;
    CSpatchObj* object = nullptr;

    GlViewport* windowA() { return h->viewport(0); }
    QImage grab() { return windowA()->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }

    // Window A looks along +z from z = -10 without perspective, so a
    // model point (x, y, 0) lands where its x and y say.
    void lookFromFront()
    {
        ViewCamera& c = h->doc().viewCameras[0];
        c.projection = 1;
        c.location = {0, 0, -10};
        c.look_at = {0, 0, 0};
    }

    QPoint screenOf(int i)
    {
        computeScreenPositions(*object, h->doc().viewCameras[0], h->doc().nearDistance);
        return {object->vertexAt(i)->screenX, object->vertexAt(i)->screenY};
    }

    // The pixel of a model point in window A's front view.
    QPoint pixelOf(float x, float y)
    {
        object->addVertex(x, y, 0);
        const QPoint p = screenOf(int(object->vertices.size()) - 1);
        object->vertices.pop_back();
        return p;
    }

    // Left press at `from`, moves in steps to `to`; the button stays down.
    void pressAndMove(QPoint from, QPoint to)
    {
        QTest::mousePress(windowA(), Qt::LeftButton, Qt::NoModifier, from);
        const int steps = 4;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(windowA(), from + (to - from) * i / steps);
    }

    void drag(QPoint from, QPoint to)
    {
        pressAndMove(from, to);
        QTest::mouseRelease(windowA(), Qt::LeftButton, Qt::NoModifier, to);
    }
};
