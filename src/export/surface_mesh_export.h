// File > Export > Surface Mesh and the converter's mesh formats: the smooth
// surfaces of the exported objects, one mesh per object, in one file.
#pragma once

#include <cstdint>
#include <string>

#include "export/surface_mesh_formats.h"

class CQuonDoc;

// The grid steps per surface side an export uses unless told otherwise:
// the "Set Surface" subdivision of the active editing window, which is
// what that window draws.
int defaultSurfaceMeshSteps(const CQuonDoc& doc);

// What buildSurfaceMesh reads, brought up to date for every exported
// object: surfaces, knots and curves (the nets) and the vertex numbers.
void prepareSurfaceMeshes(CQuonDoc& doc);

struct SurfaceMeshExportOptions {
    int steps = 4;
    double creaseAngle = kDefaultCreaseAngle;  // degrees, 0 to 180
    bool upGiven = false;                      // otherwise the format's own up axis
    MeshUp up = MeshUp::Y;
    // The memory the export may take; 0: what the system has left
    // (availableMemoryBytes). Tests give a figure.
    uint64_t memoryAvailable = 0;
};

// The memory an export of the document's exported objects takes at most,
// known before anything is built (their surfaces must be current).
uint64_t surfaceMeshMemoryEstimate(const CQuonDoc& doc, SurfaceMeshFormat format, int steps);

// Prepares, then writes the file through the safe writer. Objects without
// surfaces are left out and named in `note`; when no exported object has a
// surface, nothing is written and `message` says so. An export that would
// need more memory than is available is refused before anything is built,
// and one that runs out of memory all the same stops with a message. False
// with a message for the user on any failure, with no file written and any
// earlier one kept.
bool exportSurfaceMeshFile(const std::string& path, CQuonDoc& doc, SurfaceMeshFormat format,
                           const SurfaceMeshExportOptions& options, std::string& message, std::string& note);
// The same with the default crease angle and up axis.
bool exportSurfaceMeshFile(const std::string& path, CQuonDoc& doc, SurfaceMeshFormat format, int steps,
                           std::string& message, std::string& note);
