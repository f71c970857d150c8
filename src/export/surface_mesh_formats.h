// The file formats the smooth surface is exported to.
#pragma once

#include <string>
#include <vector>

enum class SurfaceMeshFormat { Glb, Stl, Ply, ThreeMf, Collada };

// Which file axis the model's up (its y) becomes. Z is reached by a turn
// about x, so that handedness and the way the triangles face are kept.
enum class MeshUp { Y, Z };

struct SurfaceMeshFormatInfo {
    SurfaceMeshFormat format;
    const char* name;       // the converter's --to name
    const char* extension;  // without the dot
    const char* title;      // what the format is called in menus and lists
    MeshUp up;              // the axis the format takes as up
    bool normals;           // keeps vertex normals (and so creases)
};

// Every format, in menu order.
const std::vector<SurfaceMeshFormatInfo>& surfaceMeshFormats();
const SurfaceMeshFormatInfo& surfaceMeshFormatInfo(SurfaceMeshFormat format);

// The crease angle an export takes unless told otherwise, in degrees.
constexpr double kDefaultCreaseAngle = 30;
