#include "export/surface_mesh_formats.h"

const std::vector<SurfaceMeshFormatInfo>& surfaceMeshFormats()
{
    // STL and PLY in their binary forms: a tessellated surface is millions
    // of numbers, and every program that reads the text forms reads these.
    // The print formats stand on z, as slicers and 3MF itself take it; glTF
    // and Collada keep y up, as their formats say.
    static const std::vector<SurfaceMeshFormatInfo> formats = {
        {SurfaceMeshFormat::Glb, "glb", "glb", "glTF 2.0 binary", MeshUp::Y, true},
        {SurfaceMeshFormat::Stl, "stl", "stl", "STL binary", MeshUp::Z, false},
        {SurfaceMeshFormat::Ply, "ply", "ply", "PLY binary", MeshUp::Z, true},
        {SurfaceMeshFormat::ThreeMf, "3mf", "3mf", "3D Manufacturing Format", MeshUp::Z, false},
        {SurfaceMeshFormat::Collada, "dae", "dae", "Collada", MeshUp::Y, true},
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
