// The scenes the peer tests hand to outside tools: each shape of the
// library as the only object, named and coloured, and two boxes, one of
// them with a name that no format can hold as it is.
#pragma once

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "export/surface_mesh_export.h"
#include "io/spatch/spatch_reader.h"
#include "support/cage_builder.h"

namespace meshpeer {

constexpr int kSteps = 5;

struct ShapeCase {
    const char* shape;  // of the shape library; "" for the two boxes below
    bool closed;
};

inline void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << (*c.shape ? c.shape : "two boxes");
}

// The shape as the only object, named and coloured, or two boxes, one of
// them with a name no format can hold as it is.
inline void addShape(CQuonDoc& doc, const ShapeCase& c)
{
    if (std::string(c.shape) == "wide grid") {
        // Big enough that the files' data runs to several megabytes, and
        // the 3MF model part is deflated in many chunks.
        CSpatchObj& grid = cage::addObject(doc, "wide grid", 90, 90, 200);
        cage::buildGrid(grid, 60, 60, 0, 0, 0, 0.5f);
        grid.vertexAt(61)->z = 1.0f;
        grid.updateTangents();
        return;
    }
    if (!*c.shape) {
        CSpatchObj& plain = cage::addObject(doc, "box", 30, 160, 90);
        cage::addBox(plain, 0.0f);
        plain.updateTangents();
        CSpatchObj& odd = cage::addObject(doc, std::string("odd\x1b") + '\0' + "<&\"'>", 250, 20, 200);
        cage::addBox(odd, 2.0f);
        odd.updateTangents();
        return;
    }
    SpatchReadResult read;
    std::string error;
    ASSERT_TRUE(readSpatchPath(std::string(QUON_DATA_DIR) + "/Clip Shapes/" + c.shape, 1, read, error)) << error;
    std::unique_ptr<CSpatchObj> shape = std::move(read.layers[0]);
    shape->name = c.shape;
    shape->colour = packColour(200, 120, 40);
    shape->updateTangents();
    shape->surfacesDirty = 1;
    doc.objects.push_back(std::move(shape));
}

inline std::vector<ShapeCase> meshPeerShapes()
{
    return {{"sphere", true}, {"cube", true},    {"cone", true}, {"cylinder", true},
            {"grid", false},  {"square", false}, {"", true}, {"wide grid", false}};
}

inline std::string meshPeerShapeName(const ::testing::TestParamInfo<ShapeCase>& info)
{
    std::string name = *info.param.shape ? info.param.shape : "two_boxes";
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// The scene written in `format` into `folder`; its path.
inline std::string written(CQuonDoc& doc, SurfaceMeshFormat format, const std::string& folder)
{
    const std::string path = folder + "/shape." + surfaceMeshFormatInfo(format).extension;
    std::string message, note;
    EXPECT_TRUE(exportSurfaceMeshFile(path, doc, format, kSteps, message, note)) << message;
    return path;
}

}  // namespace meshpeer
