// Tessellation of an object's surfaces into one welded triangle mesh. Each
// surface goes through the viewport's patch evaluation; the grid points on
// its border are then looked up by what they lie on (a corner vertex, or a
// step along a curve piece), so that neighbours share them exactly and a
// closed cage gives a closed mesh without any distance tolerance.
#include "export/surface_mesh.h"

#include <algorithm>
#include <cmath>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

#include "export/surface_mesh_workers.h"
#include "export/surface_sides.h"
#include "files/parts_on_threads.h"
#include "geometry/bezier_patch_eval.h"
#include "model/spatch_obj.h"
#include "settings/setting_ranges.h"

namespace {

constexpr uint32_t kNone = ~0u;

// The surface's net in file coordinates.
void fileNet(const CSpatchObj& object, const PatchSurface& surface, float net[48])
{
    const BezierNet built = object.buildBezierNet(surface);
    for (int k = 0; k < 16; ++k) {
        net[3 * k] = 10.0f * built.p[3 * k];
        net[3 * k + 1] = 10.0f * built.p[3 * k + 1];
        net[3 * k + 2] = -10.0f * built.p[3 * k + 2];
    }
}

class MeshBuilder {
public:
    MeshBuilder(const CSpatchObj& object, const SurfaceSides& sides, const SurfaceMeshOptions& options,
                SurfaceMesh& mesh, unsigned threads)
        : object_(object), sides_(sides), steps_(options.steps), points_(size_t(steps_ + 1) * size_t(steps_ + 1)),
          normals_(options.normals), creases_(options.normals && options.creaseAngle < 180),
          gridFloats_((normals_ ? 6 : 3) * points_),
          creaseCos_(std::cos(std::clamp(options.creaseAngle, 0.0, 180.0) * M_PI / 180.0)), mesh_(mesh),
          cornerVertex_(object.vertices.size(), kNone), cornerGroup_(object.vertices.size(), kNone),
          pieceVertex_(sides.pieceCount, kNone), pieceGroup_(sides.pieceCount, kNone), workers_(threads)
    {
        appendBezierGridTriangles(steps_, 0, gridIndices_);
    }

    // The surfaces of a group go through in chunks, each in three steps:
    // evaluated on the workers, welded here in the group's order (only the
    // border points: which vertex each takes, the creases, the normals
    // that neighbours add up), then finished on the workers (the inner
    // points, which no other surface shares, and the triangles). While
    // one chunk is welded the next ones are evaluated and the last one
    // finished, and every number comes out as a welding of one surface at
    // a time in order would make it, whatever the number of threads.
    void addGroup(uint32_t g)
    {
        const size_t firstVertex = mesh_.vertexCount(), firstIndex = mesh_.indices.size();
        const std::vector<uint32_t>& list = sides_.groupSurfaces[g];
        const size_t chunks = (list.size() + kChunk - 1) / kChunk;
        for (size_t c = 0; c < std::min(chunks, kAhead); ++c)
            startEvaluation(list, c);
        for (size_t c = 0; c < chunks; ++c) {
            Chunk& chunk = chunks_[c % kSlots];
            workers_.wait(chunk.evaluated);
            if (c + kAhead < chunks)
                startEvaluation(list, c + kAhead);
            for (size_t k = 0; k < chunk.count; ++k) {
                if (k + kPrefetch < chunk.count)
                    prefetchGrid(chunk.grid(k + kPrefetch, gridFloats_));
                weld(chunk, k, g);
            }
            chunk.finished = workers_.run(chunk.count, [this, &chunk](size_t from, size_t to) {
                for (size_t k = from; k < to; ++k)
                    finish(chunk, k);
            });
        }
        waitForFinishing();
        if (sides_.groupClosed[g] && signedVolume(firstIndex) < 0)
            turnOver(firstVertex, firstIndex);
    }

    SurfaceMeshWorkers& workers() { return workers_; }

private:
    static constexpr size_t kChunk = 2048, kSlots = 4, kAhead = 2;
    // Surfaces ahead whose evaluated grid is asked into this core's cache
    // while one is welded: a worker wrote it, and the welding would
    // otherwise wait on each of its cache lines in turn.
    static constexpr size_t kPrefetch = 2;

    void prefetchGrid(const float* grid) const
    {
        const char* p = reinterpret_cast<const char*>(grid);
        for (size_t at = 0; at < gridFloats_ * sizeof(float); at += 64)
            __builtin_prefetch(p + at);
    }

    // What a surface of a chunk needs between its steps.
    struct Placed {
        uint32_t surface = 0;
        // Read from the cage by the worker that evaluates the surface, so
        // that the welding thread does not wait on those reads.
        int sides = 4;
        uint32_t corner[4] = {};  // vertex numbers
        bool peak[4] = {};        // a knot at the corner is a peak
        uint32_t firstInner = 0;  // vertex of its first inner grid point
        size_t firstIndex = 0;    // where its triangles go in the mesh's indices
    };
    struct Chunk {
        size_t count = 0;
        // The evaluated grids one after another, each its points' places
        // then (where kept) their normals: in one block, as the welding
        // reads them.
        MeshArray<float> grids;
        std::vector<uint32_t> vertex;  // the welded vertex of each grid point, points_ per surface
        std::vector<Placed> placed;
        SurfaceMeshWorkers::Ticket evaluated, finished;

        float* grid(size_t k, size_t floats) { return grids.data() + k * floats; }
        const float* grid(size_t k, size_t floats) const { return grids.data() + k * floats; }
    };
    // One evaluated grid: its points' places, then their normals.
    struct Grid {
        Grid() = default;
        Grid(const float* at, size_t points, bool normals)
            : positions(at), normals(normals ? at + 3 * points : nullptr)
        {
        }
        const float* positions = nullptr;
        const float* normals = nullptr;
    };

    void startEvaluation(const std::vector<uint32_t>& list, size_t c)
    {
        Chunk& chunk = chunks_[c % kSlots];
        workers_.wait(chunk.finished);  // the slot's last chunk must be done with it
        chunk.finished = nullptr;
        chunk.count = std::min(kChunk, list.size() - c * kChunk);
        chunk.grids.resize(std::max(chunk.grids.size(), chunk.count * gridFloats_));
        chunk.vertex.resize(chunk.count * points_);
        chunk.placed.resize(chunk.count);
        const uint32_t* first = list.data() + c * kChunk;
        for (size_t k = 0; k < chunk.count; ++k)
            chunk.placed[k].surface = first[k];
        chunk.evaluated = workers_.run(chunk.count, [this, &chunk](size_t from, size_t to) {
            for (size_t k = from; k < to; ++k) {
                float net[48];
                Placed& placed = chunk.placed[k];
                const PatchSurface& surface = *object_.surfaces[placed.surface];
                placed.sides = surface.sides;
                for (int c = 0; c < surface.sides; ++c) {
                    placed.corner[c] = uint32_t(surface.corner(c)->index);
                    placed.peak[c] = cornerIsPeak(surface, c);
                }
                fileNet(object_, surface, net);
                float* grid = chunk.grid(k, gridFloats_);
                evaluateBezierGrid(net, steps_, NetRows::AsBuilt, grid, normals_ ? grid + 3 * points_ : nullptr);
            }
        });
    }

    void waitForFinishing()
    {
        for (Chunk& chunk : chunks_) {
            workers_.wait(chunk.finished);
            chunk.finished = nullptr;
        }
    }

    // The vectors were reserved for the most the mesh can take, so the
    // workers' writes never see them move; should that bound ever be
    // passed, they finish before anything grows.
    void makeRoom(size_t vertices, size_t indices)
    {
        if (mesh_.positions.size() + 3 * vertices > mesh_.positions.capacity() ||
            mesh_.indices.size() + indices > mesh_.indices.capacity())
            waitForFinishing();
    }

    // A vertex at `at` with a zero normal (to be added up), numbered next.
    uint32_t appendVertex(const float at[3])
    {
        const uint32_t v = uint32_t(mesh_.vertexCount());
        makeRoom(1, 0);
        std::copy_n(at, 3, grow(mesh_.positions, 3));
        if (normals_)
            std::fill_n(grow(mesh_.normals, 3), 3, 0.0f);
        return v;
    }

    uint32_t newVertex(size_t gridPoint) { return appendVertex(&grid_.positions[3 * gridPoint]); }

    // A copy of vertex v at the same place, with a normal of its own.
    uint32_t copyVertex(uint32_t v)
    {
        const float at[3] = {mesh_.positions[3 * size_t(v)], mesh_.positions[3 * size_t(v) + 1],
                             mesh_.positions[3 * size_t(v) + 2]};
        return appendVertex(at);
    }

    // Room for n more numbers at the end, left unset.
    template <typename T>
    static T* grow(MeshArray<T>& v, size_t n)
    {
        const size_t at = v.size();
        v.resize(at + n);
        return v.data() + at;
    }

    bool peakOwned(uint32_t v) const { return !peakOwned_.empty() && peakOwned_.count(v) != 0; }

    // The vertex at welded point v that a surface with normal n there
    // takes: the first of v's copies whose normal so far turns from n by no
    // more than the crease angle, or a new copy. A surface at a peak always
    // takes a copy of its own, which no other surface joins.
    uint32_t creaseVertex(uint32_t v, const float n[3], bool peak)
    {
        uint32_t last = v;
        for (uint32_t c = v; c != kNone; c = nextCopy(c)) {
            last = c;
            const float* sum = &mesh_.normals[3 * size_t(c)];
            const double length =
                std::sqrt(double(sum[0]) * sum[0] + double(sum[1]) * sum[1] + double(sum[2]) * sum[2]);
            if (length == 0 && !peakOwned(c)) {
                if (peak)
                    peakOwned_.insert(c);
                return c;  // no surface has claimed it yet
            }
            if (peak || peakOwned(c))
                continue;
            const double nLength = std::sqrt(double(n[0]) * n[0] + double(n[1]) * n[1] + double(n[2]) * n[2]);
            if (nLength == 0 || (double(sum[0]) * n[0] + double(sum[1]) * n[1] + double(sum[2]) * n[2]) >=
                                    creaseCos_ * length * nLength)
                return c;
        }
        const uint32_t copy = copyVertex(v);
        nextCopy_[last] = copy;
        if (peak)
            peakOwned_.insert(copy);
        return copy;
    }

    uint32_t nextCopy(uint32_t v) const
    {
        if (nextCopy_.empty())
            return kNone;
        const auto it = nextCopy_.find(v);
        return it == nextCopy_.end() ? kNone : it->second;
    }

    static bool cornerIsPeak(const PatchSurface& surface, int c)
    {
        const int knots = 2 * surface.sides;
        return surface.knots[2 * c]->peak || surface.knots[(2 * c + knots - 1) % knots]->peak;
    }

    // Moves each border point of the surface being welded onto the copy of
    // its welded vertex that agrees with the surface's normal there. The
    // collapsed column of a triangle is one point, with the sum of its
    // normals.
    void splitCreases(const Placed& surface, float sign, uint32_t* gridVertex)
    {
        const int n = steps_;
        const auto at = [n](int i, int j) { return size_t(j) * size_t(n + 1) + size_t(i); };
        const auto normalAt = [this, sign](size_t p, float out[3]) {
            for (int a = 0; a < 3; ++a)
                out[a] = sign * grid_.normals[3 * p + size_t(a)];
        };
        const int cornerI[4] = {0, n, n, 0}, cornerJ[4] = {0, 0, n, n};
        for (int c = 0; c < surface.sides; ++c) {
            const size_t p = at(cornerI[c], cornerJ[c]);
            float normal[3];
            normalAt(p, normal);
            if (surface.sides == 3 && c == 0)
                for (int j = 1; j <= n; ++j)
                    for (int a = 0; a < 3; ++a)
                        normal[a] += sign * grid_.normals[3 * at(0, j) + size_t(a)];
            gridVertex[p] = creaseVertex(gridVertex[p], normal, surface.peak[c]);
        }
        for (int i = 0; i < surface.sides; ++i)
            for (int k = 1; k < n; ++k) {
                const size_t p = borderPoint(i, k);
                float normal[3];
                normalAt(p, normal);
                gridVertex[p] = creaseVertex(gridVertex[p], normal, false);
            }
        if (surface.sides == 3)
            for (int j = 1; j <= n; ++j)
                gridVertex[at(0, j)] = gridVertex[at(0, 0)];
    }

    uint32_t cornerVertex(uint32_t corner, uint32_t g, size_t gridPoint)
    {
        const size_t i = corner;
        if (cornerGroup_[i] != g) {
            cornerGroup_[i] = g;
            cornerVertex_[i] = newVertex(gridPoint);
        }
        return cornerVertex_[i];
    }

    bool onBorder(size_t p) const
    {
        const size_t row = size_t(steps_) + 1, i = p % row, j = p / row;
        return i == 0 || j == 0 || i + 1 == row || j + 1 == row;
    }

    // The surface's border points, in the order of a welding one surface
    // at a time: corners, sides, crease copies, then a number for each
    // inner point and room for its triangles, which finish() fills.
    void weld(Chunk& chunk, size_t k, uint32_t g)
    {
        Placed& placed = chunk.placed[k];
        const uint32_t s = placed.surface;
        const Placed& surface = placed;
        grid_ = Grid(chunk.grid(k, gridFloats_), points_, normals_);
        uint32_t* gridVertex = &chunk.vertex[k * points_];

        const int n = steps_;
        const auto at = [n](int i, int j) { return size_t(j) * size_t(n + 1) + size_t(i); };
        std::fill(gridVertex, gridVertex + points_, kNone);
        // Corners, and the border steps of each side in the side's direction.
        const int cornerI[4] = {0, n, n, 0}, cornerJ[4] = {0, 0, n, n};
        for (int c = 0; c < surface.sides; ++c)
            gridVertex[at(cornerI[c], cornerJ[c])] =
                cornerVertex(surface.corner[c], g, at(cornerI[c], cornerJ[c]));
        for (int i = 0; i < surface.sides; ++i)
            for (int step = 1; step < n; ++step)
                gridVertex[borderPoint(i, step)] = sideVertex(s, i, step, g);
        if (surface.sides == 3)  // column 0 collapses onto the first corner
            for (int j = 1; j <= n; ++j)
                gridVertex[at(0, j)] = gridVertex[at(0, 0)];
        const float sign = sides_.flipped[s] ? -1.0f : 1.0f;
        if (creases_)
            splitCreases(surface, sign, gridVertex);

        // Every point left is an inner one, numbered in grid order.
        const size_t inner = size_t(n - 1) * size_t(n - 1);
        placed.firstInner = uint32_t(mesh_.vertexCount());
        uint32_t next = placed.firstInner;
        for (size_t p = 0; p < points_; ++p)
            if (gridVertex[p] == kNone)
                gridVertex[p] = next++;
        const size_t kept = keptTriangles(placed, gridVertex);
        makeRoom(inner, 3 * kept);
        mesh_.positions.resize(mesh_.positions.size() + 3 * inner);
        if (normals_) {
            mesh_.normals.resize(mesh_.normals.size() + 3 * inner);
            addNormals(surface, sign, gridVertex, true);
        }
        placed.firstIndex = mesh_.indices.size();
        mesh_.indices.resize(mesh_.indices.size() + 3 * kept);
    }

    // How many of the grid's triangles have three different vertices: all
    // of them when the four corners and sides are four different ones,
    // since only border points can share a vertex.
    size_t keptTriangles(const Placed& surface, const uint32_t* gridVertex) const
    {
        const uint32_t s = surface.surface;
        if (surface.sides == 4) {
            bool distinct = true;
            for (int a = 0; a < 4 && distinct; ++a)
                for (int b = a + 1; b < 4 && distinct; ++b)
                    distinct = surface.corner[a] != surface.corner[b] &&
                               sides_.side(s, a).piece != sides_.side(s, b).piece;
            if (distinct)
                return gridIndices_.size() / 3;
        }
        size_t kept = 0;
        for (size_t t = 0; t + 2 < gridIndices_.size(); t += 3) {
            const uint32_t a = gridVertex[gridIndices_[t]], b = gridVertex[gridIndices_[t + 1]],
                           c = gridVertex[gridIndices_[t + 2]];
            kept += a != b && b != c && a != c;
        }
        return kept;
    }

    // The inner points' places and normals and the triangles of a welded
    // surface; nothing here is shared with another surface.
    void finish(const Chunk& chunk, size_t k)
    {
        const Placed& placed = chunk.placed[k];
        const Grid grid(chunk.grid(k, gridFloats_), points_, normals_);
        const uint32_t* gridVertex = &chunk.vertex[k * points_];
        float* positions = mesh_.positions.data();
        for (size_t p = 0; p < points_; ++p)
            if (!onBorder(p))
                std::copy_n(&grid.positions[3 * p], 3, positions + 3 * size_t(gridVertex[p]));
        if (normals_)
            addNormals(placed, sides_.flipped[placed.surface] ? -1.0f : 1.0f, gridVertex, false, &grid);

        // The evaluator's triangles are clockwise about the normal; the files
        // want them counter-clockwise, and a turned surface the other way.
        const bool turned = sides_.flipped[placed.surface] != 0;
        uint32_t* out = mesh_.indices.data() + placed.firstIndex;
        for (size_t t = 0; t + 2 < gridIndices_.size(); t += 3) {
            const uint32_t a = gridVertex[gridIndices_[t]];
            const uint32_t b = gridVertex[gridIndices_[t + 1]];
            const uint32_t c = gridVertex[gridIndices_[t + 2]];
            if (a == b || b == c || a == c)
                continue;  // on a collapsed edge
            *out++ = a;
            *out++ = turned ? b : c;
            *out++ = turned ? c : b;
        }
    }

    // Normals add up at shared points and are made unit at the end; the
    // collapsed column of a triangle counts as one point, so that its
    // corner does not outweigh the other surfaces there. The border points
    // are added while welding, in order; the inner ones, each the only
    // normal of its vertex, when finishing.
    void addNormals(const Placed& surface, float sign, const uint32_t* gridVertex, bool border,
                    const Grid* grid = nullptr) const
    {
        if (!grid)
            grid = &grid_;
        const int n = steps_;
        const float collapsedWeight = sign / float(n + 1);
        float* normals = mesh_.normals.data();
        // An inner point's normal is set, not added: its room was not
        // zeroed. 0 + x, as adding to a zero would give (-0 turns +0).
        const auto add = [&](int i, int j) {
            const size_t p = size_t(j) * size_t(n + 1) + size_t(i);
            const float w = surface.sides == 3 && i == 0 ? collapsedWeight : sign;
            float* to = &normals[3 * size_t(gridVertex[p])];
            for (int a = 0; a < 3; ++a)
                to[a] = (border ? to[a] : 0.0f) + w * grid->normals[3 * p + size_t(a)];
        };
        // Row by row, as the grid runs.
        for (int j = 0; j <= n; ++j) {
            const bool edgeRow = j == 0 || j == n;
            if (border && edgeRow) {
                for (int i = 0; i <= n; ++i)
                    add(i, j);
            } else if (border) {
                add(0, j);
                add(n, j);
            } else if (!edgeRow) {
                for (int i = 1; i < n; ++i)
                    add(i, j);
            }
        }
    }

    // The grid point k steps from the start of side i: row 0 runs from
    // corner 0 to 1, column n from 1 to 2, row n back from 2 to 3, column 0
    // down from 3 to 0.
    size_t borderPoint(int side, int k) const
    {
        const int n = steps_;
        const int i[4] = {k, n, n - k, 0}, j[4] = {0, k, n, n - k};
        return size_t(j[side]) * size_t(n + 1) + size_t(i[side]);
    }

    // The welded vertex of a border step; a piece met for the first time
    // gets all its inner points at once, placed where this surface puts them.
    uint32_t sideVertex(size_t s, int i, int k, uint32_t g)
    {
        const SurfaceSide& side = sides_.side(s, i);
        const int along = side.forward ? k : steps_ - k;
        if (pieceGroup_[side.piece] != g) {
            pieceGroup_[side.piece] = g;
            pieceVertex_[side.piece] = uint32_t(mesh_.vertexCount());
            for (int c = 1; c < steps_; ++c)
                newVertex(borderPoint(i, side.forward ? c : steps_ - c));
        }
        return pieceVertex_[side.piece] + uint32_t(along - 1);
    }

    double signedVolume(size_t firstIndex) const
    {
        double volume = 0;
        const float* p = mesh_.positions.data();
        for (size_t t = firstIndex; t + 2 < mesh_.indices.size(); t += 3) {
            const float* a = p + 3 * size_t(mesh_.indices[t]);
            const float* b = p + 3 * size_t(mesh_.indices[t + 1]);
            const float* c = p + 3 * size_t(mesh_.indices[t + 2]);
            volume += double(a[0]) * (double(b[1]) * c[2] - double(b[2]) * c[1]) +
                      double(a[1]) * (double(b[2]) * c[0] - double(b[0]) * c[2]) +
                      double(a[2]) * (double(b[0]) * c[1] - double(b[1]) * c[0]);
        }
        return volume;
    }

    void turnOver(size_t firstVertex, size_t firstIndex)
    {
        for (size_t k = 3 * firstVertex; k < mesh_.normals.size(); ++k)
            mesh_.normals[k] = -mesh_.normals[k];
        for (size_t t = firstIndex; t + 2 < mesh_.indices.size(); t += 3)
            std::swap(mesh_.indices[t + 1], mesh_.indices[t + 2]);
    }
    const CSpatchObj& object_;
    const SurfaceSides& sides_;
    const int steps_;
    const size_t points_;  // grid points per surface
    const bool normals_, creases_;
    const size_t gridFloats_;  // of an evaluated grid: places, and normals where kept
    const double creaseCos_;
    SurfaceMesh& mesh_;
    // Welded vertex of each corner vertex and first inner point of each
    // curve piece, valid only for the group that made them: groups that
    // touch at a point keep their own copies.
    std::vector<uint32_t> cornerVertex_, cornerGroup_;
    std::vector<uint32_t> pieceVertex_, pieceGroup_;
    // The copies made at creases, each the next of the one before.
    std::unordered_map<uint32_t, uint32_t> nextCopy_;
    std::unordered_set<uint32_t> peakOwned_;
    // The triangles of every grid, and the grid of the surface being welded.
    std::vector<uint32_t> gridIndices_;
    Grid grid_;
    Chunk chunks_[kSlots];
    // Last, so that it stops (running what is queued) before the chunks go.
    SurfaceMeshWorkers workers_;
};

void normaliseOne(float* normal)
{
    const double x = normal[0], y = normal[1], z = normal[2];
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length > 0)
        for (int a = 0; a < 3; ++a)
            normal[a] = float(normal[a] / length);
}

void normalise(MeshArray<float>& normals, SurfaceMeshWorkers& workers)
{
    workers.wait(workers.run(normals.size() / 3, [&normals](size_t from, size_t to) {
        for (size_t v = from; v < to; ++v)
            normaliseOne(&normals[3 * v]);
    }));
}

// A point where the surface has no normal of its own (a pinched corner, a
// flat-out fold) takes the mean of its triangles' normals, so that every
// vertex has a unit normal, as viewers and glTF want.
void fillMissingNormals(SurfaceMesh& mesh, SurfaceMeshWorkers& workers)
{
    const float* normals = mesh.normals.data();
    const auto noneMissing = [normals](size_t from, size_t to) {
        for (size_t v = from; v < to; ++v)
            if (normals[3 * v] == 0 && normals[3 * v + 1] == 0 && normals[3 * v + 2] == 0)
                return false;
        return true;
    };
    if (holdsForAll(workers, mesh.normals.size() / 3, noneMissing))
        return;  // the usual case, found on every core
    std::vector<uint32_t> missing;
    for (size_t v = 0; v < mesh.normals.size() / 3; ++v)
        if (mesh.normals[3 * v] == 0 && mesh.normals[3 * v + 1] == 0 && mesh.normals[3 * v + 2] == 0)
            missing.push_back(uint32_t(v));
    if (missing.empty())
        return;
    std::unordered_map<uint32_t, size_t> slot;
    for (size_t k = 0; k < missing.size(); ++k)
        slot[missing[k]] = k;
    std::vector<double> sums(3 * missing.size(), 0.0);
    const float* p = mesh.positions.data();
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t* i = &mesh.indices[t];
        const float *a = p + 3 * size_t(i[0]), *b = p + 3 * size_t(i[1]), *c = p + 3 * size_t(i[2]);
        const double u[3] = {double(b[0]) - a[0], double(b[1]) - a[1], double(b[2]) - a[2]};
        const double w[3] = {double(c[0]) - a[0], double(c[1]) - a[1], double(c[2]) - a[2]};
        const double face[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        for (int k = 0; k < 3; ++k) {
            const auto it = slot.find(i[k]);
            if (it != slot.end())
                for (int a3 = 0; a3 < 3; ++a3)
                    sums[3 * it->second + size_t(a3)] += face[a3];
        }
    }
    for (size_t k = 0; k < missing.size(); ++k) {
        const double* n = &sums[3 * k];
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        float* out = &mesh.normals[3 * size_t(missing[k])];
        if (length > 0)
            for (int a = 0; a < 3; ++a)
                out[a] = float(n[a] / length);
        else
            out[1] = 1.0f;  // no triangle with an area: any unit vector will do
    }
}

// About the vertices the welding makes without crease copies: each corner
// and curve piece once, and the inner grid points of the surfaces. Only as
// many pages are mapped ahead (corners or pieces that two groups share
// make one more vertex each, found as they come).
size_t weldedVertexEstimate(const CSpatchObj& object, const SurfaceSides& sides, int steps)
{
    const size_t inner = size_t(steps - 1);
    return object.vertices.size() + sides.piecesUsed * inner + object.surfaces.size() * inner * inner;
}

// Has the pages of v's room up to `size` elements mapped by the workers,
// a slice each, while the first surfaces are evaluated: the kernel zeroes
// each fresh page as it is first touched, and the one thread that welds
// would otherwise wait for all of them. Touches no element.
template <typename T>
std::vector<SurfaceMeshWorkers::Ticket> mapAhead(MeshArray<T>& v, size_t size, SurfaceMeshWorkers& workers)
{
    std::vector<SurfaceMeshWorkers::Ticket> tickets;
#ifdef MADV_POPULATE_WRITE
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    constexpr size_t kSlice = size_t(2) << 20;  // a huge page: a worker is soon free for other jobs
    const uintptr_t from = (uintptr_t(v.data()) + page - 1) / page * page;
    const uintptr_t to = uintptr_t(v.data() + std::min(size, v.capacity())) / page * page;
    if (workers.threads() == 0 || to <= from + kSlice)
        return tickets;
    tickets.push_back(
        workers.runInBackground((to - from + kSlice - 1) / kSlice, [from, to](size_t first, size_t last) {
            for (size_t k = first; k < last; ++k) {
                const uintptr_t start = from + k * kSlice, end = std::min(to, start + kSlice);
                ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);  // fails harmlessly
            }
        }));
#else
    (void)v;
    (void)size;
    (void)workers;
#endif
    return tickets;
}

// Threads beside the calling one. A small object is done before threads
// would have started.
unsigned helperThreads(const SurfaceMeshOptions& options, size_t surfaces)
{
    constexpr size_t kWorthThreads = 1024;
    if (options.threads == 0 && surfaces < kWorthThreads)
        return 0;
    const unsigned all = options.threads > 0 ? unsigned(options.threads) : usableCores();
    return std::max(all, 1u) - 1;
}

}  // namespace

SurfaceMeshSize surfaceMeshSizeBound(const CSpatchObj& object, int steps)
{
    // Every vertex is made for some grid point of some surface, a copy at a
    // crease included.
    const uint64_t n = uint64_t(settingRanges::surfaceSmoothness.clamp(steps));
    const uint64_t surfaces = object.surfaces.size();
    return {surfaces * (n + 1) * (n + 1), surfaces * 2 * n * n};
}

SurfaceMesh buildSurfaceMesh(const CSpatchObj& object, int steps)
{
    SurfaceMeshOptions options;
    options.steps = steps;
    return buildSurfaceMesh(object, options);
}

SurfaceMesh buildSurfaceMesh(const CSpatchObj& object, const SurfaceMeshOptions& given)
{
    SurfaceMeshOptions options = given;
    const int steps = options.steps = settingRanges::surfaceSmoothness.clamp(given.steps);
    SurfaceMesh mesh;
    mesh.name = object.name;
    mesh.colour = uint32_t(object.colour);
    if (object.surfaces.empty())
        return mesh;
    const SurfaceSides sides = findSurfaceSides(object);
    // Room for the most there can be: a vector that outgrows its room
    // would double and copy, holding old and new at once, and pages that
    // are reserved but never written cost no memory.
    const SurfaceMeshSize bound = surfaceMeshSizeBound(object, steps);
    mesh.positions.reserve(size_t(bound.vertices) * 3);
    if (options.normals)
        mesh.normals.reserve(mesh.positions.capacity());
    mesh.indices.reserve(size_t(bound.triangles) * 3);
    MeshBuilder builder(object, sides, options, mesh, helperThreads(options, object.surfaces.size()));
    const size_t vertices = weldedVertexEstimate(object, sides, steps);
    const auto mapped = {mapAhead(mesh.positions, 3 * vertices, builder.workers()),
                         mapAhead(mesh.normals, options.normals ? 3 * vertices : 0, builder.workers()),
                         mapAhead(mesh.indices, mesh.indices.capacity(), builder.workers())};
    mesh.closed = true;
    for (uint32_t g = 0; g < sides.groupSurfaces.size(); ++g) {
        builder.addGroup(g);
        mesh.closed = mesh.closed && sides.groupClosed[g];
    }
    for (const auto& tickets : mapped)
        for (const auto& ticket : tickets)
            builder.workers().wait(ticket);
    normalise(mesh.normals, builder.workers());
    fillMissingNormals(mesh, builder.workers());
    return mesh;
}
