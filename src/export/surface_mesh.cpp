// Tessellation of an object's surfaces into one welded triangle mesh. Each
// surface goes through the viewport's patch evaluation; the grid points on
// its border are then looked up by what they lie on (a corner vertex, or a
// step along a curve piece), so that neighbours share them exactly and a
// closed cage gives a closed mesh without any distance tolerance.
#include "export/surface_mesh.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "export/surface_sides.h"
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
                SurfaceMesh& mesh)
        : object_(object), sides_(sides), steps_(options.steps), normals_(options.normals),
          creases_(options.normals && options.creaseAngle < 180),
          creaseCos_(std::cos(std::clamp(options.creaseAngle, 0.0, 180.0) * M_PI / 180.0)), mesh_(mesh),
          cornerVertex_(object.vertices.size(), kNone), cornerGroup_(object.vertices.size(), kNone),
          pieceVertex_(sides.pieceCount, kNone), pieceGroup_(sides.pieceCount, kNone),
          gridVertex_(size_t(steps_ + 1) * size_t(steps_ + 1))
    {
    }

    void addGroup(uint32_t g)
    {
        const size_t firstVertex = mesh_.vertexCount(), firstIndex = mesh_.indices.size();
        const std::vector<uint32_t>& list = sides_.groupSurfaces[g];
        if (list.size() < kBatch) {
            for (const uint32_t s : list) {
                evaluateSurface(object_, s, steps_, own_);
                grid_ = &own_;
                addSurface(s, g);
            }
        } else {
            addInBatches(list, g);
        }
        if (sides_.groupClosed[g] && signedVolume(firstIndex) < 0)
            turnOver(firstVertex, firstIndex);
    }

private:
    // A big group's surfaces are evaluated a batch at a time on a few
    // threads, the next batch while this one is welded in order: the
    // evaluation is most of the work, the welding must run in order.
    static constexpr size_t kBatch = 256;

    static void evaluateSurface(const CSpatchObj& object, uint32_t s, int steps, PatchMesh& out)
    {
        float net[48];
        fileNet(object, *object.surfaces[s], net);
        out.clear();
        appendBezierPatch(net, steps, NetRows::AsBuilt, out);
    }

    // Evaluates list[0, count) into out[0, count) on up to `threads`
    // threads (the calling one among them).
    static void evaluateBatch(const CSpatchObj& object, const uint32_t* list, size_t count, int steps,
                              std::vector<PatchMesh>& out, unsigned threads)
    {
        out.resize(std::max(out.size(), count));
        const auto slice = [&object, list, steps, &out](size_t from, size_t to) {
            for (size_t k = from; k < to; ++k)
                evaluateSurface(object, list[k], steps, out[k]);
        };
        std::vector<std::future<void>> helpers;
        const size_t share = (count + threads - 1) / threads;
        for (unsigned t = 1; t < threads && t * share < count; ++t)
            helpers.push_back(
                startJob([&slice, t, share, count] { slice(t * share, std::min(count, (t + 1) * share)); }));
        slice(0, std::min(count, share));
        for (auto& helper : helpers)
            helper.get();
    }

    // A thread when one can be had; otherwise the job runs when waited for.
    template <typename Job>
    static std::future<void> startJob(Job job)
    {
        try {
            return std::async(std::launch::async, std::move(job));
        } catch (const std::system_error&) {
            return std::async(std::launch::deferred, std::move(job));
        }
    }

    void addInBatches(const std::vector<uint32_t>& list, uint32_t g)
    {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        std::vector<PatchMesh> buffers[2];
        const auto batchSize = [&list](size_t b) { return std::min(kBatch, list.size() - b * kBatch); };
        const size_t batches = (list.size() + kBatch - 1) / kBatch;
        const CSpatchObj& object = object_;
        const int steps = steps_;
        const auto start = [&](size_t b) {
            return startJob([&object, &list, &buffers, steps, threads, b, batchSize] {
                evaluateBatch(object, list.data() + b * kBatch, batchSize(b), steps, buffers[b % 2], threads);
            });
        };
        std::future<void> next = start(0);
        for (size_t b = 0; b < batches; ++b) {
            next.get();
            if (b + 1 < batches)
                next = start(b + 1);
            for (size_t k = 0; k < batchSize(b); ++k) {
                grid_ = &buffers[b % 2][k];
                addSurface(list[b * kBatch + k], g);
            }
        }
    }

    uint32_t newVertex(size_t gridPoint)
    {
        const uint32_t v = uint32_t(mesh_.vertexCount());
        mesh_.positions.insert(mesh_.positions.end(), &grid_->positions[3 * gridPoint],
                               &grid_->positions[3 * gridPoint] + 3);
        if (normals_)
            mesh_.normals.insert(mesh_.normals.end(), {0.0f, 0.0f, 0.0f});
        return v;
    }

    // A copy of vertex v at the same place, with a normal of its own.
    uint32_t copyVertex(uint32_t v)
    {
        const uint32_t copy = uint32_t(mesh_.vertexCount());
        for (int a = 0; a < 3; ++a)
            mesh_.positions.push_back(mesh_.positions[3 * size_t(v) + size_t(a)]);
        mesh_.normals.insert(mesh_.normals.end(), {0.0f, 0.0f, 0.0f});
        return copy;
    }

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
            if (length == 0 && !peakOwned_.count(c)) {
                if (peak)
                    peakOwned_.insert(c);
                return c;  // no surface has claimed it yet
            }
            if (peak || peakOwned_.count(c))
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
        const auto it = nextCopy_.find(v);
        return it == nextCopy_.end() ? kNone : it->second;
    }

    static bool cornerIsPeak(const PatchSurface& surface, int c)
    {
        const int knots = 2 * surface.sides;
        return surface.knots[2 * c]->peak || surface.knots[(2 * c + knots - 1) % knots]->peak;
    }

    // Moves each border point of the surface just numbered onto the copy of
    // its welded vertex that agrees with the surface's normal there. The
    // collapsed column of a triangle is one point, with the sum of its
    // normals.
    void splitCreases(const PatchSurface& surface, float sign)
    {
        const int n = steps_;
        const auto at = [n](int i, int j) { return size_t(j) * size_t(n + 1) + size_t(i); };
        const auto normalAt = [this, sign](size_t p, float out[3]) {
            for (int a = 0; a < 3; ++a)
                out[a] = sign * grid_->normals[3 * p + size_t(a)];
        };
        const int cornerI[4] = {0, n, n, 0}, cornerJ[4] = {0, 0, n, n};
        for (int c = 0; c < surface.sides; ++c) {
            const size_t p = at(cornerI[c], cornerJ[c]);
            float normal[3];
            normalAt(p, normal);
            if (surface.sides == 3 && c == 0)
                for (int j = 1; j <= n; ++j)
                    for (int a = 0; a < 3; ++a)
                        normal[a] += sign * grid_->normals[3 * at(0, j) + size_t(a)];
            gridVertex_[p] = creaseVertex(gridVertex_[p], normal, cornerIsPeak(surface, c));
        }
        for (int i = 0; i < surface.sides; ++i)
            for (int k = 1; k < n; ++k) {
                const size_t p = borderPoint(i, k);
                float normal[3];
                normalAt(p, normal);
                gridVertex_[p] = creaseVertex(gridVertex_[p], normal, false);
            }
        if (surface.sides == 3)
            for (int j = 1; j <= n; ++j)
                gridVertex_[at(0, j)] = gridVertex_[at(0, 0)];
    }

    uint32_t cornerVertex(const PatchVertex& corner, uint32_t g, size_t gridPoint)
    {
        const size_t i = size_t(corner.index);
        if (cornerGroup_[i] != g) {
            cornerGroup_[i] = g;
            cornerVertex_[i] = newVertex(gridPoint);
        }
        return cornerVertex_[i];
    }

    void addSurface(uint32_t s, uint32_t g)
    {
        const PatchSurface& surface = *object_.surfaces[s];

        const int n = steps_;
        const auto at = [n](int i, int j) { return size_t(j) * size_t(n + 1) + size_t(i); };
        std::fill(gridVertex_.begin(), gridVertex_.end(), kNone);
        // Corners, and the border steps of each side in the side's direction.
        const int cornerI[4] = {0, n, n, 0}, cornerJ[4] = {0, 0, n, n};
        for (int c = 0; c < surface.sides; ++c)
            gridVertex_[at(cornerI[c], cornerJ[c])] =
                cornerVertex(*surface.corner(c), g, at(cornerI[c], cornerJ[c]));
        for (int i = 0; i < surface.sides; ++i)
            for (int k = 1; k < n; ++k)
                gridVertex_[borderPoint(i, k)] = sideVertex(s, i, k, g);
        if (surface.sides == 3)  // column 0 collapses onto the first corner
            for (int j = 1; j <= n; ++j)
                gridVertex_[at(0, j)] = gridVertex_[at(0, 0)];
        const float sign = sides_.flipped[s] ? -1.0f : 1.0f;
        if (creases_)
            splitCreases(surface, sign);
        for (size_t p = 0; p < gridVertex_.size(); ++p)
            if (gridVertex_[p] == kNone)
                gridVertex_[p] = newVertex(p);
        if (normals_)
            addNormals(surface, sign);

        // The evaluator's triangles at shared points and are made unit at the end; the
        // The evaluator's triangles are clockwise about the normal; the files
        // want them counter-clockwise, and a turned surface the other way.
        const bool turned = sides_.flipped[s] != 0;
        for (size_t t = 0; t + 2 < grid_->indices.size(); t += 3) {
            const uint32_t a = gridVertex_[grid_->indices[t]];
            const uint32_t b = gridVertex_[grid_->indices[t + 1]];
            const uint32_t c = gridVertex_[grid_->indices[t + 2]];
            if (a == b || b == c || a == c)
                continue;  // on a collapsed edge
            if (turned)
                mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
            else
                mesh_.indices.insert(mesh_.indices.end(), {a, c, b});
        }
    }

    // Normals add up at shared points and are made unit at the end; the
    // collapsed column of a triangle counts as one point, so that its
    // corner does not outweigh the other surfaces there.
    void addNormals(const PatchSurface& surface, float sign)
    {
        const int n = steps_;
        const auto at = [n](int i, int j) { return size_t(j) * size_t(n + 1) + size_t(i); };
        const float collapsedWeight = sign / float(n + 1);
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const size_t p = at(i, j);
                const float w = surface.sides == 3 && i == 0 ? collapsedWeight : sign;
                for (int a = 0; a < 3; ++a)
                    mesh_.normals[3 * size_t(gridVertex_[p]) + size_t(a)] += w * grid_->normals[3 * p + size_t(a)];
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
    const bool normals_, creases_;
    const double creaseCos_;
    SurfaceMesh& mesh_;
    // Welded vertex of each corner vertex and first inner point of each
    // curve piece, valid only for the group that made them: groups that
    // touch at a point keep their own copies.
    std::vector<uint32_t> cornerVertex_, cornerGroup_;
    std::vector<uint32_t> pieceVertex_, pieceGroup_;
    std::vector<uint32_t> gridVertex_;
    // The copies made at creases, each the next of the one before.
    std::unordered_map<uint32_t, uint32_t> nextCopy_;
    std::unordered_set<uint32_t> peakOwned_;
    const PatchMesh* grid_ = nullptr;  // the evaluated grid of the surface being added
    PatchMesh own_;                    // the one grid of a small group
};

void normalise(std::vector<float>& normals)
{
    for (size_t k = 0; k + 2 < normals.size(); k += 3) {
        const double x = normals[k], y = normals[k + 1], z = normals[k + 2];
        const double length = std::sqrt(x * x + y * y + z * z);
        if (length > 0)
            for (int a = 0; a < 3; ++a)
                normals[k + size_t(a)] = float(normals[k + size_t(a)] / length);
    }
}

// A point where the surface has no normal of its own (a pinched corner, a
// flat-out fold) takes the mean of its triangles' normals, so that every
// vertex has a unit normal, as viewers and glTF want.
void fillMissingNormals(SurfaceMesh& mesh)
{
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
    MeshBuilder builder(object, sides, options, mesh);
    mesh.closed = true;
    for (uint32_t g = 0; g < sides.groupSurfaces.size(); ++g) {
        builder.addGroup(g);
        mesh.closed = mesh.closed && sides.groupClosed[g];
    }
    normalise(mesh.normals);
    fillMissingNormals(mesh);
    return mesh;
}
