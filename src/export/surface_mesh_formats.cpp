#include "export/surface_mesh_formats.h"

const std::vector<SurfaceMeshFormatInfo>& surfaceMeshFormats()
{
    // STL and PLY in their binary forms: a tessellated surface is millions
    // of numbers, and every program that reads the text forms reads these.
    static const std::vector<SurfaceMeshFormatInfo> formats = {
        {SurfaceMeshFormat::Glb, "glb", "glb", "glTF 2.0 binary", "glb2"},
        {SurfaceMeshFormat::Stl, "stl", "stl", "STL binary", "stlb"},
        {SurfaceMeshFormat::Ply, "ply", "ply", "PLY binary", "plyb"},
        {SurfaceMeshFormat::ThreeMf, "3mf", "3mf", "3D Manufacturing Format", "3mf"},
        {SurfaceMeshFormat::Collada, "dae", "dae", "Collada", "collada"},
    };
    return formats;
}

const SurfaceMeshFormatInfo& surfaceMeshFormatInfo(SurfaceMeshFormat format)
{
    for (const SurfaceMeshFormatInfo& info : surfaceMeshFormats())
        if (info.format == format)
            return info;
    return surfaceMeshFormats().front();
}
