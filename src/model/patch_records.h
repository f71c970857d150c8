// The records of a spline-patch cage: vertices, curves, knots, the links
// between them, and the derived surfaces. All cross references are plain
// non-owning pointers inside one object; ownership follows the containers.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/vector3.h"
#include "model/inline_vector.h"
#include "model/record_pool.h"
#include "model/slim_vector.h"

class PatchVertex;
struct SplineCurve;
struct CurveKnot;
struct PatchSurface;

// One entry of a vertex's links: a knot of some curve lies on this vertex.
struct VertexCurveLink {
    int index = 0;  // position in the vertex's link list, after numberVertices
    SplineCurve* curve = nullptr;
    CurveKnot* knot = nullptr;
};

// The owners of records; each CSpatchObj allocates its records in blocks
// (record_pool.h), so that records made in order lie side by side.
using VertexPtr = PooledPtr<PatchVertex>;
using CurvePtr = PooledPtr<SplineCurve>;
using KnotPtr = PooledPtr<CurveKnot>;
using SurfacePtr = PooledPtr<PatchSurface>;

// A surface that has the vertex as a corner. While it searches,
// rebuildSurfaces files each vertex's corner surfaces in a flat table of its
// own (far cheaper than a list per vertex on big cages) and leaves these
// lists empty; a consumer that wants them fills and empties them within its
// own pass.
struct VertexSurfaceLink {
    PatchSurface* surface = nullptr;
};

// The records' lists. Most curves of big cages join two neighbours, so two
// knots stay inside the curve record. A vertex's links (two to four, as a
// rule) are one pointer in the record; its surface links, empty outside the
// search, the same.
using CurveKnotList = InlineVector<KnotPtr, 2>;
using VertexLinkList = SlimVector<VertexCurveLink>;
using VertexSurfaceLinkList = SlimVector<VertexSurfaceLink>;

class PatchVertex : public Vector3 {
public:
    int selected = 0;
    // 0 or 1 (a byte each: a big cage has millions of vertices).
    std::uint8_t hidden = 0;
    std::uint8_t visible = 1;
    int index = 0;  // valid after numberVertices
    VertexLinkList links;
    Vector3 viewPosition;
    int screenX = 0;
    int screenY = 0;
    VertexSurfaceLinkList surfaceLinks;  // see VertexSurfaceLink

    PatchVertex() = default;
    PatchVertex(float x_, float y_, float z_) : Vector3(x_, y_, z_) {}
    PatchVertex(const PatchVertex&) = delete;
    PatchVertex& operator=(const PatchVertex&) = delete;
    // Moving the position only: assigning a Vector3 keeps the flags and links.
    PatchVertex& operator=(const Vector3& p)
    {
        assign(p);
        return *this;
    }
};

struct CurveKnot {
    int peak = 0;
    float weight = 0.3f;
    Vector3 handles[2];  // [0] towards the previous knot, [1] towards the next
    PatchVertex* vertex = nullptr;
    int index = 0;  // position in its curve, valid after numberCurves
};

// A big cage has millions of each record: the ints sit side by side, ahead
// of the pointers, so that no padding splits them (32 bytes, not 40).
struct SplineCurve {
    int closed = 0;
    int index = 0;  // valid after numberCurves
    CurveKnotList knots;

    int knotCount() const { return int(knots.size()); }
    CurveKnot* knotAt(int i) const { return knots[size_t(i)].get(); }
    // Neighbours by position; both need the knots' index fields to be current.
    CurveKnot* knotBefore(const CurveKnot* k) const;
    CurveKnot* knotAfter(const CurveKnot* k) const;
};

// The same for the surface: 104 bytes, not 112.
struct PatchSurface {
    int sides = 4;
    int index = 0;                // valid after numberSurfaces
    CurveKnot* knots[8] = {};     // knots[2i] starts side i, knots[2i+1] ends it
    SplineCurve* curves[4] = {};  // curves[i] carries side i

    // Corner i is the vertex of knots[2i].
    PatchVertex* corner(int i) const { return knots[2 * i]->vertex; }
};

// The 16 control points of one bicubic patch, N0..N15 as x, y, z triples;
// Nk is row k / 4, column k % 4.
struct BezierNet {
    float p[48];
    Vector3 point(int k) const { return {p[3 * k], p[3 * k + 1], p[3 * k + 2]}; }
    void setPoint(int k, const Vector3& v)
    {
        p[3 * k] = v.x;
        p[3 * k + 1] = v.y;
        p[3 * k + 2] = v.z;
    }
};
