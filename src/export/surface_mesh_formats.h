// The file formats the smooth surface is exported to, written by assimp.
#pragma once

#include <string>
#include <vector>

enum class SurfaceMeshFormat { Glb, Stl, Ply, ThreeMf, Collada };

struct SurfaceMeshFormatInfo {
    SurfaceMeshFormat format;
    const char* name;       // the converter's --to name
    const char* extension;  // without the dot
    const char* title;      // what the format is called in menus and lists
    const char* assimpId;   // assimp's exporter
};

// Every format, in menu order.
const std::vector<SurfaceMeshFormatInfo>& surfaceMeshFormats();
const SurfaceMeshFormatInfo& surfaceMeshFormatInfo(SurfaceMeshFormat format);
