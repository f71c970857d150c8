// Tessellation of an object's surfaces into one welded triangle mesh. Each
// surface goes through the viewport's patch evaluation; the grid points on
// its border are then looked up by what they lie on (a corner vertex, or a
// step along a curve piece), so that neighbours share them exactly and a
// closed cage gives a closed mesh without any distance tolerance.
#include "export/surface_mesh.h"

#include <algorithm>
#include <cmath>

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
    MeshBuilder(const CSpatchObj& object, const SurfaceSides& sides, int steps, SurfaceMesh& mesh)
        : object_(object), sides_(sides), steps_(steps), mesh_(mesh), cornerVertex_(object.vertices.size(), kNone),
          cornerGroup_(object.vertices.size(), kNone), pieceVertex_(sides.pieceCount, kNone),
          pieceGroup_(sides.pieceCount, kNone), gridVertex_(size_t(steps + 1) * size_t(steps + 1))
    {
    }

    void addGroup(uint32_t g)
    {
        const size_t firstVertex = mesh_.vertexCount(), firstIndex = mesh_.indices.size();
        for (const uint32_t s : sides_.groupSurfaces[g])
            addSurface(s, g);
        if (sides_.groupClosed[g] && signedVolume(firstIndex) < 0)
            turnOver(firstVertex, firstIndex);
    }

private:
    uint32_t newVertex(size_t gridPoint)
    {
        const uint32_t v = uint32_t(mesh_.vertexCount());
        mesh_.positions.insert(mesh_.positions.end(), &scratch_.positions[3 * gridPoint],
                               &scratch_.positions[3 * gridPoint] + 3);
        mesh_.normals.insert(mesh_.normals.end(), {0.0f, 0.0f, 0.0f});
        return v;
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
        float net[48];
        fileNet(object_, surface, net);
        scratch_.clear();
        appendBezierPatch(net, steps_, NetRows::AsBuilt, scratch_);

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
        for (size_t p = 0; p < gridVertex_.size(); ++p)
            if (gridVertex_[p] == kNone)
                gridVertex_[p] = newVertex(p);

        // Normals add up at shared points and are made unit at the end; the
        // collapsed column of a triangle counts as one point, so that its
        // corner does not outweigh the other surfaces there.
        const float sign = sides_.flipped[s] ? -1.0f : 1.0f;
        const float collapsedWeight = sign / float(n + 1);
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const size_t p = at(i, j);
                const float w = surface.sides == 3 && i == 0 ? collapsedWeight : sign;
                for (int a = 0; a < 3; ++a)
                    mesh_.normals[3 * size_t(gridVertex_[p]) + size_t(a)] +=
                        w * scratch_.normals[3 * p + size_t(a)];
            }

        // The evaluator's triangles are clockwise about the normal; the files
        // want them counter-clockwise, and a turned surface the other way.
        const bool turned = sides_.flipped[s] != 0;
        for (size_t t = 0; t + 2 < scratch_.indices.size(); t += 3) {
            const uint32_t a = gridVertex_[scratch_.indices[t]];
            const uint32_t b = gridVertex_[scratch_.indices[t + 1]];
            const uint32_t c = gridVertex_[scratch_.indices[t + 2]];
            if (a == b || b == c || a == c)
                continue;  // on a collapsed edge
            if (turned)
                mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
            else
                mesh_.indices.insert(mesh_.indices.end(), {a, c, b});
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
    SurfaceMesh& mesh_;
    // Welded vertex of each corner vertex and first inner point of each
    // curve piece, valid only for the group that made them: groups that
    // touch at a point keep their own copies.
    std::vector<uint32_t> cornerVertex_, cornerGroup_;
    std::vector<uint32_t> pieceVertex_, pieceGroup_;
    std::vector<uint32_t> gridVertex_;
    PatchMesh scratch_;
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

}  // namespace

SurfaceMesh buildSurfaceMesh(const CSpatchObj& object, int steps)
{
    SurfaceMesh mesh;
    mesh.name = object.name;
    mesh.colour = uint32_t(object.colour);
    if (object.surfaces.empty())
        return mesh;
    steps = settingRanges::surfaceSmoothness.clamp(steps);
    const SurfaceSides sides = findSurfaceSides(object);
    mesh.positions.reserve(object.surfaces.size() * size_t(steps) * size_t(steps) * 3);
    mesh.normals.reserve(mesh.positions.capacity());
    mesh.indices.reserve(object.surfaces.size() * size_t(steps) * size_t(steps) * 6);
    MeshBuilder builder(object, sides, steps, mesh);
    for (uint32_t g = 0; g < sides.groupSurfaces.size(); ++g)
        builder.addGroup(g);
    normalise(mesh.normals);
    return mesh;
}
