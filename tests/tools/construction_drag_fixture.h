// The tool drag fixture with the construction tools in the tool set: Add
// Point, Set Weit, Noise and the weld of the translate drag.
#pragma once

#include "support/cage_builder.h"
#include "tools/construction_tools.h"
#include "tools/tool_drag_fixture.h"

class ConstructionDragTest : public ToolDragTest {
protected:
    void SetUp() override
    {
        ToolDragTest::SetUp();
        addConstructionTools(tools, nullptr);
    }

    // Vertices at the given points of the front view's plane z = 0.
    std::vector<PatchVertex*> addVertices(std::initializer_list<std::pair<float, float>> xy)
    {
        std::vector<PatchVertex*> v;
        for (auto [x, y] : xy)
            v.push_back(object->addVertex(x, y, 0));
        return v;
    }

    // The vertices of a curve's knots, as their indices in the object.
    std::vector<int> knotVertices(const SplineCurve* curve)
    {
        object->numberVertices();
        std::vector<int> ids;
        for (const auto& k : curve->knots)
            ids.push_back(k->vertex->index);
        return ids;
    }

    PixelPoint offset(PixelPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }
};
