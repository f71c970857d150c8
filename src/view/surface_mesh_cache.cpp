// The viewport's evaluated surfaces, re-evaluated only where their nets change.
#include "view/surface_mesh_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr size_t kNetFloats = 48;

size_t verticesPerSide(int steps)
{
    return size_t(steps + 1) * size_t(steps + 1);
}

// Whether every point of `now` lies at the same offset from `was`, up to
// the rounding that recomputing a moved net brings; the offset is that of
// the first point.
bool movedAsWhole(const float* was, const float* now, float offset[3])
{
    for (int c = 0; c < 3; ++c)
        offset[c] = now[c] - was[c];
    float largest = 1.0f;
    for (size_t k = 0; k < kNetFloats; ++k)
        largest = std::max({largest, std::fabs(was[k]), std::fabs(now[k])});
    const float tolerance = 1e-6f * largest;
    for (size_t k = 3; k < kNetFloats; ++k)
        if (std::fabs((now[k] - was[k]) - offset[k % 3]) > tolerance)
            return false;
    return true;
}

// Both sides of one net, appended to `mesh`.
void appendNet(const float* net, int steps, PatchMesh& mesh)
{
    appendBezierPatch(net, steps, NetRows::AsBuilt, mesh);
    appendBezierPatch(net, steps, NetRows::Reversed, mesh);
}

}  // namespace

void SurfaceMeshCache::appendBothSides(const std::vector<float>& nets, int steps, PatchMesh& mesh)
{
    // Reserved once: growing per patch would copy the whole mesh each time.
    const size_t count = nets.size() / kNetFloats;
    const size_t vertices = mesh.vertexCount() + 2 * count * verticesPerSide(steps);
    mesh.positions.reserve(3 * vertices);
    mesh.normals.reserve(3 * vertices);
    mesh.indices.reserve(mesh.indices.size() + 2 * count * size_t(steps) * size_t(steps) * 6);
    for (size_t k = 0; k + kNetFloats <= nets.size(); k += kNetFloats)
        appendNet(&nets[k], steps, mesh);
}

void SurfaceMeshCache::rebuild(const std::vector<float>& nets, int steps)
{
    nets_ = nets;
    steps_ = steps;
    mesh_.clear();
    appendBothSides(nets, steps, mesh_);
    // Staggered, so that a long drag of the whole object evaluates a few
    // patches in each step rather than all of them in one.
    const size_t count = nets.size() / kNetFloats;
    shifts_.resize(count);
    for (size_t k = 0; k < count; ++k)
        shifts_[k] = uint8_t(k % kMaxShifts);
    counts_ = {int(count), 0};
    everythingChanged_ = true;
    netChanged_.assign(count, 0);
}

size_t SurfaceMeshCache::verticesPerNet() const
{
    return steps_ < 0 ? 0 : 2 * verticesPerSide(steps_);
}

void SurfaceMeshCache::markCopied()
{
    everythingChanged_ = false;
    std::fill(netChanged_.begin(), netChanged_.end(), uint8_t(0));
}

void SurfaceMeshCache::evaluateInPlace(size_t net, const float* points)
{
    scratch_.clear();
    appendNet(points, steps_, scratch_);
    const size_t first = 3 * verticesPerNet() * net;
    std::copy(scratch_.positions.begin(), scratch_.positions.end(), mesh_.positions.begin() + ptrdiff_t(first));
    std::copy(scratch_.normals.begin(), scratch_.normals.end(), mesh_.normals.begin() + ptrdiff_t(first));
    shifts_[net] = 0;
    netChanged_[net] = 1;
    ++counts_.evaluated;
}

void SurfaceMeshCache::shiftInPlace(size_t net, const float offset[3])
{
    const size_t floats = 3 * verticesPerNet();
    float* p = mesh_.positions.data() + floats * net;
    for (size_t k = 0; k < floats; k += 3) {
        p[k] += offset[0];
        p[k + 1] += offset[1];
        p[k + 2] += offset[2];
    }
    ++shifts_[net];
    netChanged_[net] = 1;
    ++counts_.shifted;
}

bool SurfaceMeshCache::update(const std::vector<float>& nets, int steps)
{
    counts_ = {};
    if (steps != steps_ || nets.size() != nets_.size()) {
        rebuild(nets, steps);
        return true;
    }
    if (steps < 1)
        return false;
    bool changed = false;
    for (size_t net = 0; net * kNetFloats < nets.size(); ++net) {
        const float* now = &nets[net * kNetFloats];
        float* was = &nets_[net * kNetFloats];
        if (std::memcmp(now, was, kNetFloats * sizeof(float)) == 0)
            continue;
        changed = true;
        float offset[3];
        if (shifts_[net] < kMaxShifts && movedAsWhole(was, now, offset))
            shiftInPlace(net, offset);
        else
            evaluateInPlace(net, now);
        std::memcpy(was, now, kNetFloats * sizeof(float));
    }
    return changed;
}

void SurfaceMeshCache::clear()
{
    nets_.clear();
    steps_ = -1;
    mesh_.clear();
    shifts_.clear();
    counts_ = {};
    everythingChanged_ = true;
    netChanged_.clear();
}
