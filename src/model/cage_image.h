// The cage of one object as flat arrays and back: the one copy of a cage
// that undo, redo and the scene file make. Vertices are kept in chunks of a
// few thousand, shared between images wherever they did not change, so a
// step that moves a hundred points of a large cage costs a few chunks, not a
// copy of the cage. What is derived (tangent handles, surfaces, indices,
// view positions) is not kept: it is computed again from the arrays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CSpatchObj;

// Vertex state bits of a VertexChunk.
enum : uint8_t { kVertexVisible = 1, kVertexHidden = 2, kVertexSelected = 4 };

constexpr size_t kVerticesPerChunk = 4096;

// Positions and state of up to kVerticesPerChunk consecutive vertices.
struct VertexChunk {
    std::vector<float> xyz;      // 3 per vertex
    std::vector<uint8_t> state;  // kVertex* bits
    size_t size() const { return state.size(); }
    size_t bytes() const { return sizeof(*this) + xyz.capacity() * sizeof(float) + state.capacity(); }
};

using VertexChunks = std::vector<std::shared_ptr<const VertexChunk>>;

// The connectivity of a cage: curves, knots and the order of each vertex's
// links, all by position.
struct CageTopology {
    std::vector<int32_t> curveFirstKnot;  // curves + 1 entries
    std::vector<uint8_t> curveClosed;
    std::vector<int32_t> knotVertex;  // all knots, curve after curve
    std::vector<uint8_t> knotPeak;
    std::vector<float> knotWeight;
    std::vector<int32_t> vertexFirstLink;  // vertices + 1 entries
    std::vector<int32_t> linkKnot;         // the knot of each link, by its position in knotVertex

    size_t curveCount() const { return curveClosed.size(); }
    size_t knotCount() const { return knotVertex.size(); }
    size_t bytes() const;
    bool operator==(const CageTopology& o) const;
};

// What differed between a cage and the image it was compared with.
struct CageChange {
    bool content = false;    // positions, visibility, hidden flags, connectivity, knots
    bool selection = false;  // vertex selection bits only
};

// True when the object's curves, knots and links are exactly `topology`.
// Needs the object's vertices and curves numbered.
bool topologyMatches(const CSpatchObj& object, const CageTopology& topology);
// The object's connectivity as arrays. Needs vertices and curves numbered.
std::shared_ptr<const CageTopology> captureTopology(const CSpatchObj& object);

// The object's vertices as chunks, sharing each chunk of `previous` that is
// unchanged; `change` gains what differed.
VertexChunks captureVertices(const CSpatchObj& object, const VertexChunks& previous, CageChange& change);

// The links of every vertex in the order that building a cage curve by
// curve gives them (for a file that does not list them).
void setCurveOrderLinks(CageTopology& topology, size_t vertexCount);

// Empty when the arrays describe a sound cage of `vertexCount` vertices
// (indices in range, every knot linked exactly once from its own vertex,
// curves of at least one knot); otherwise what is wrong.
std::string checkTopology(const CageTopology& topology, size_t vertexCount);

// Replaces the object's cage by the arrays (tangents computed, surfaces
// marked for a rebuild). The arrays must pass checkTopology.
void buildCage(CSpatchObj& object, const CageTopology& topology, const VertexChunks& chunks);

// Writes the chunks of `to` that are not those of `from` into the object's
// vertices, whose connectivity is unchanged. Returns whether a visible bit
// changed (the surfaces then need a rebuild).
bool restoreVertices(CSpatchObj& object, const VertexChunks& from, const VertexChunks& to);

size_t vertexCountOf(const VertexChunks& chunks);
