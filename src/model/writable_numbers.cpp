/*
 * Checks that every coordinate a writer would print is finite, and words the refusal when one is
 * not. Vertex positions are tested first, at the scale they will be written; for patch nets, every
 * control point of every surface is tested as well. The search stops at the first failure, and the
 * message is left untouched on success.
 */
#include "model/writable_numbers.h"

#include <cmath>
#include <cstdio>

namespace {

bool finite(const Vector3& p, float scale)
{
    return std::isfinite(scale * p.x) && std::isfinite(scale * p.y) && std::isfinite(scale * p.z);
}

size_t vertexNumber(const CSpatchObj& object, const PatchVertex* vertex)
{
    for (size_t i = 0; i < object.vertices.size(); ++i)
        if (object.vertices[i].get() == vertex)
            return i;
    return 0;
}

std::string refusal(const CSpatchObj& object, const PatchVertex& vertex, const char* what)
{
    char where[160];
    std::snprintf(where, sizeof where, "%zu at (%g, %g, %g)", vertexNumber(object, &vertex), double(vertex.x),
                  double(vertex.y), double(vertex.z));
    return "The object \"" + object.name + "\" cannot be written: " + what + " its vertex " + where +
           " lies too far out to be written as a number.";
}

// The corner of the net nearest to point k (row k / 4, column k % 4): the
// vertex to name when that point overflows.
const PatchVertex* cornerNear(const PatchSurface& surface, int k)
{
    const int row = k / 4, column = k % 4;
    // Corners run around the net, not row by row: point 3 maps to corner 1, point 15 to corner 2
    // and point 12 to corner 3. A triangle has no corner 3, so there point 12 names corner 0.
    const int corner = row < 2 ? (column < 2 ? 0 : 1) : (column < 2 ? 3 : 2);
    return surface.corner(corner < surface.sides ? corner : 0);
}

bool netsWritable(const CSpatchObj& object, std::string& message)
{
    for (const auto& surface : object.surfaces) {
        const BezierNet net = object.buildBezierNet(*surface);
        for (int k = 0; k < 16; ++k) {
            if (!finite(net.point(k), 1.0f)) {
                message = refusal(object, *cornerNear(*surface, k), "a patch control point near");
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool checkWritableNumbers(const std::vector<const CSpatchObj*>& objects, WrittenGeometry what,
                          std::string& message)
{
    const float scale = what == WrittenGeometry::TenfoldVertices ? 10.0f : 1.0f;
    for (const CSpatchObj* object : objects) {
        for (const auto& vertex : object->vertices)
            if (!finite(*vertex, scale)) {
                message = refusal(*object, *vertex, "the position of");
                return false;
            }
        // Finite vertices do not settle it for nets, whose inner points are computed from them and
        // can still overflow.
        if (what == WrittenGeometry::PatchNets && !netsWritable(*object, message))
            return false;
    }
    return true;
}
