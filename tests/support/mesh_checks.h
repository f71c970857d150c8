// Checks on triangle meshes: how often each edge is used and in which
// directions, the enclosed volume, and vertices merged by exact position
// (for files such as STL that repeat every corner).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace meshcheck {

struct EdgeSummary {
    size_t edges = 0;       // distinct undirected edges
    size_t boundary = 0;    // used by one triangle
    size_t overused = 0;    // used by three or more
    size_t sameWay = 0;     // used twice in the same direction: neighbours disagree on out
    size_t degenerate = 0;  // triangles with a repeated vertex

    bool closed() const { return edges > 0 && boundary == 0 && overused == 0; }
    bool oriented() const { return sameWay == 0; }
};

template <typename Indices>
EdgeSummary summariseEdges(const Indices& indices)
{
    // Per undirected edge: uses from the lower to the higher vertex, and back.
    std::map<std::pair<uint32_t, uint32_t>, std::array<int, 2>> uses;
    EdgeSummary s;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t v[3] = {indices[t], indices[t + 1], indices[t + 2]};
        if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) {
            ++s.degenerate;
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = v[k], b = v[(k + 1) % 3];
            auto& u = uses[{std::min(a, b), std::max(a, b)}];
            ++u[a < b ? 0 : 1];
        }
    }
    s.edges = uses.size();
    for (const auto& [edge, u] : uses) {
        const int total = u[0] + u[1];
        if (total == 1)
            ++s.boundary;
        else if (total > 2)
            ++s.overused;
        else if (u[0] != 1)
            ++s.sameWay;
    }
    return s;
}

// Triangles renumbered so that corners at bit-identical positions share a number.
template <typename Positions, typename Indices>
std::vector<uint32_t> weldedByPosition(const Positions& positions, const Indices& indices)
{
    std::map<std::array<uint32_t, 3>, uint32_t> ids;
    std::vector<uint32_t> id(positions.size() / 3);
    for (size_t v = 0; v < id.size(); ++v) {
        std::array<uint32_t, 3> bits;
        std::memcpy(bits.data(), &positions[3 * v], sizeof bits);
        id[v] = ids.emplace(bits, uint32_t(ids.size())).first->second;
    }
    std::vector<uint32_t> result;
    for (const uint32_t i : indices)
        result.push_back(id[i]);
    return result;
}

// Positive when the triangles wind counter-clockwise seen from outside.
template <typename Positions, typename Indices>
double signedVolume(const Positions& p, const Indices& indices)
{
    double volume = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const float* a = &p[3 * size_t(indices[t])];
        const float* b = &p[3 * size_t(indices[t + 1])];
        const float* c = &p[3 * size_t(indices[t + 2])];
        volume += (double(a[0]) * (double(b[1]) * c[2] - double(b[2]) * c[1]) +
                   double(a[1]) * (double(b[2]) * c[0] - double(b[0]) * c[2]) +
                   double(a[2]) * (double(b[0]) * c[1] - double(b[1]) * c[0])) /
                  6.0;
    }
    return volume;
}

}  // namespace meshcheck
