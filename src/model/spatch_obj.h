// CSpatchObj: the only kind of scene object, a cage of vertices joined by
// spline curves, with surfaces derived from its closed loops.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/base_obj.h"
#include "model/patch_records.h"
#include "model/surface_search_budget.h"

// The eight turning patterns of the quad search; the document keeps one set.
struct QuadSearchSwitches {
    int s[8] = {1, 1, 1, 0, 0, 0, 0, 1};
};

enum class Axis { X, Y, Z };

class CSpatchObj : public CBaseObj {
    // Declared before the lists, so that they go first and their records
    // return to pools that still exist.
    TypedRecordPool<PatchVertex> vertexPool_;
    TypedRecordPool<SplineCurve> curvePool_;
    TypedRecordPool<CurveKnot> knotPool_;
    TypedRecordPool<PatchSurface> surfacePool_;

public:
    int surfacesDirty = 1;
    std::vector<VertexPtr> vertices;
    std::vector<CurvePtr> curves;
    std::vector<SurfacePtr> surfaces;
    int createAllSurfaces = 0;

    CSpatchObj()
    {
        name = "spatch_obj";
        editable = 1;
    }
    const char* className() const override { return "CSpatchObj"; }
    ~CSpatchObj() override = default;

    // --- building and walking the cage (spatch_obj.cpp)
    // New records from this object's pools, in no list yet. A record may
    // move to another object's list; it frees itself wherever it ends.
    // The add* operations append and number what they add, so a cage built
    // by appending alone is numbered throughout.
    VertexPtr makeVertex(float x, float y, float z) { return vertexPool_.make(x, y, z); }
    CurvePtr makeCurve() { return curvePool_.make(); }
    KnotPtr makeKnot() { return knotPool_.make(); }
    SurfacePtr makeSurface() { return surfacePool_.make(); }
    // Makes the pools' blocks for that many more vertices, curves and
    // knots now, handing each to `fresh` first (RecordPool::makeBlocksFor).
    void makeRecordBlocksFor(size_t vertices, size_t curves, size_t knots,
                             const std::function<void(char* memory, size_t bytes)>& fresh)
    {
        vertexPool_.makeBlocksFor(vertices, fresh);
        curvePool_.makeBlocksFor(curves, fresh);
        knotPool_.makeBlocksFor(knots, fresh);
    }
    PatchVertex* addVertex(float x, float y, float z);
    SplineCurve* addCurve();
    CurveKnot* addKnot(SplineCurve* curve);
    // The returned reference is valid until the vertex gains another link.
    VertexCurveLink& addCurveLink(PatchVertex* vertex);
    // Convenience: a knot on `vertex` appended to `curve`, with its link.
    CurveKnot* appendKnotOn(SplineCurve* curve, PatchVertex* vertex, int peak = 0, float weight = 0.3f);

    void clearVertices();
    void clearCurves();
    void clearSurfaces();
    void numberVertices();
    void numberCurves();
    void numberSurfaces();

    void selectVertex(PatchVertex* v, int on) { v->selected = v->hidden ? 0 : on; }
    int countSelected() const;
    int countHidden() const;
    int countInvisible() const;
    int countKnots() const;

    PatchVertex* vertexAt(int i) const { return vertices[size_t(i)].get(); }
    SplineCurve* curveAt(int i) const { return curves[size_t(i)].get(); }

    // --- derived geometry (tangents.cpp, surface_search.cpp, bezier_net.cpp)
    void updateTangents();
    // The same for the curves first up to end (not included) alone: a big
    // cage's tangents are set in runs of curves at once this way.
    void updateTangentsOfCurves(size_t first, size_t end);
    void rebuildSurfaces(const QuadSearchSwitches& switches = QuadSearchSwitches());
    // The same within a budget. A search that stops early leaves no
    // surfaces and surfacesDirty set.
    SurfaceSearchOutcome rebuildSurfaces(const QuadSearchSwitches& switches, const SurfaceSearchBudget& budget);
    // The net of one of this object's surfaces. It reads the knot numbers,
    // so it needs the curves numbered as prepareNets leaves them.
    BezierNet buildBezierNet(const PatchSurface& surface) const;
    // Rebuilds only when surfacesDirty is set.
    void ensureSurfaces(const QuadSearchSwitches& switches = QuadSearchSwitches())
    {
        if (surfacesDirty)
            rebuildSurfaces(switches);
    }
    // What drawing and the writers read besides the cage, brought up to
    // date before they read; they take the object as const and change
    // nothing. Each rebuilds stale surfaces (a rebuild numbers the vertices,
    // links, curves and knots on its way) and otherwise numbers what its
    // readers need:
    // the Bezier nets (drawing, the patch writers): the knots;
    void prepareNets(const QuadSearchSwitches& switches = QuadSearchSwitches());
    // the mesh writers' faces: the vertices;
    void prepareMesh(const QuadSearchSwitches& switches = QuadSearchSwitches());
    // everything: vertices, links, curves, knots and surfaces.
    void prepareForReading(const QuadSearchSwitches& switches = QuadSearchSwitches());

    // --- editing operations (model/edit_*.cpp)
    void selectionBounds(Vector3& max, Vector3& min) const;
    Vector3 selectionCenter() const;
    Vector3 selectionCentroid() const;
    void selectAllVertices(int on);
    void invertSelection();
    void selectInvisibleVertices();
    void selectConnected();
    void hideSelected();
    void showAllHidden();
    void toggleInvisibility();
    void flipSelected(Axis axis);
    void addWeight(float delta);
    void setPeak(int value);
    void deleteSelectedVertices();
    // Both number the source's vertices and curves (index fields only); the
    // source's geometry is left as it was.
    void appendGeometry(CSpatchObj& source);
    void copySelectionTo(CSpatchObj& target);
    // segments is the settings' latheSegments; below 2 nothing is done.
    bool lathe(int segments);
    // The caller switches the left mouse button to translate when this succeeds.
    bool extrude();
};
