// A document with four registered editing windows, window A driven by a
// mouse controller that holds the patch tools, and one current object
// seen through A's camera: an orthographic front view, 400 x 300 pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/quon_doc.h"
#include "support/fake_viewport_window.h"
#include "tools/patch_tool_set.h"
#include "view/mouse_controller.h"
#include "view/mouse_modes.h"
#include "view/vertex_projection.h"

class ToolDragTest : public ::testing::Test {
protected:
    CQuonDoc doc{DocumentMode::Batch};
    std::vector<std::unique_ptr<FakeViewportWindow>> windows;
    FakeViewportWindow* window = nullptr;  // A, where the mouse works
    PatchToolSet tools;
    std::unique_ptr<MouseController> controller;
    CSpatchObj* object = nullptr;

    void SetUp() override
    {
        for (int i = 0; i < kWindowCount; ++i) {
            windows.push_back(std::make_unique<FakeViewportWindow>(i));
            doc.registerWindow(windows.back().get(), viewportRole(i));
        }
        window = windows[0].get();
        controller = std::make_unique<MouseController>(doc, *window);
        controller->setToolSet(&tools);
        ViewCamera& c = camera();
        c.projection = 1;
        c.location = {0, 0, -10};
        c.look_at = {0, 0, 0};
        c.viewWidth = window->width;
        c.viewHeight = window->height;
        doc.objects.push_back(std::make_unique<CSpatchObj>());
        object = doc.objects.back().get();
        object->current = 1;
    }

    ViewCamera& camera() { return doc.viewCameras[0]; }

    PatchVertex* vertex(int i) { return object->vertexAt(i); }

    // Where vertex i shows in window A.
    PixelPoint screenOf(int i)
    {
        computeScreenPositions(*object, camera(), doc.nearDistance);
        return {vertex(i)->screenX, vertex(i)->screenY};
    }

    // The window's half extents at the depth of the look_at point.
    float halfWidth()
    {
        float w, h;
        camera().viewHalfExtents(camera().distance(), window->width, window->height, w, h);
        return w;
    }

    void selectOnly(const std::string& bits)
    {
        for (size_t i = 0; i < object->vertices.size(); ++i)
            object->vertices[i]->selected = i < bits.size() && bits[i] == '1';
    }

    std::string selection() const
    {
        std::string s;
        for (const auto& v : object->vertices)
            s += v->selected ? '1' : '0';
        return s;
    }

    // A left drag in `mode` through the given points (press at the first,
    // release at the last).
    void leftDrag(int mode, std::vector<PixelPoint> path)
    {
        doc.settings.leftMode = mode;
        controller->leftButtonDown(path.front());
        for (size_t i = 1; i < path.size(); ++i)
            controller->mouseMove(path[i]);
        controller->leftButtonUp(path.back());
    }

    void resetRecords()
    {
        for (auto& w : windows)
            w->clearRecords();
    }
};

inline void expectAt(const PatchVertex* v, Vector3 p, float tol = 1e-4f)
{
    EXPECT_NEAR(v->x, p.x, tol);
    EXPECT_NEAR(v->y, p.y, tol);
    EXPECT_NEAR(v->z, p.z, tol);
}
