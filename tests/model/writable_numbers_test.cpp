// A scene whose numbers would print as inf is refused with one sentence
// that names the object and the vertex.
#include "model/writable_numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "document/quon_doc.h"
#include "support/cage_builder.h"

namespace {

TEST(WritableNumbers, TheRefusalNamesTheObjectAndTheVertex)
{
    // Each row overflows at a different stage. INFINITY fails as a plain position. FLT_MAX / 2,
    // about 1.7e38, is still finite, but ten times it passes the float limit of about 3.4e38.
    // FLT_MAX is finite as well, so the last row is refused for a control point near the vertex,
    // not for the vertex itself.
    const struct {
        const char* what;
        float x;  // the square's second vertex moves to x
        WrittenGeometry geometry;
        const char* message;
    } cases[] = {
        {"vertex", INFINITY, WrittenGeometry::Vertices,
         "The object \"sq\" cannot be written: the position of its vertex 1 at (inf, 0, 2) lies too far out to be "
         "written as a number."},
        {"tenfold vertex", FLT_MAX / 2, WrittenGeometry::TenfoldVertices,
         "The object \"sq\" cannot be written: the position of its vertex 1 at (1.70141e+38, 0, 2) lies too far "
         "out to be written as a number."},
        {"net", FLT_MAX, WrittenGeometry::PatchNets,
         "The object \"sq\" cannot be written: a patch control point near its vertex 1 at (3.40282e+38, 0, 2) "
         "lies too far out to be written as a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CQuonDoc doc(DocumentMode::Batch);
        CSpatchObj& square = cage::addSquareObject(doc, "sq");
        square.prepareForReading();
        square.vertexAt(1)->x = c.x;
        // Handles are computed from vertex positions, so they have to be set again after the move;
        // otherwise they would still belong to the original square.
        square.updateTangents();
        std::string message;
        EXPECT_FALSE(checkWritableNumbers({&square}, c.geometry, message));
        EXPECT_EQ(message, c.message);
    }
}

}  // namespace
