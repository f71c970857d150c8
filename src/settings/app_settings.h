// AppSettings: the program-wide preferences kept in quon.ini.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/packed_colour.h"
#include "settings/mouse_mode.h"

constexpr int kWindowCount = 4;  // editing windows A-D, index 0-3 everywhere

struct AppSettings {
    // Colours, packed red + 256 * green + 65536 * blue.
    uint32_t bg_color = packColour(227, 227, 203);
    uint32_t unselect_obj_color = packColour(196, 163, 133);
    uint32_t select_obj_color = packColour(46, 97, 106);
    uint32_t unselect_vertex_color = packColour(255, 0, 0);
    uint32_t select_vertex_color = packColour(0, 255, 0);
    uint32_t invisible_color = packColour(150, 140, 100);
    uint32_t grid_color = packColour(177, 177, 126);
    uint32_t material_axis_color = packColour(0, 255, 255);

    // Mouse-button assignments (MouseMode numbers).
    int leftMode = MouseMode::Translate;
    int rightMode = MouseMode::Rotate1;
    int middleMode = MouseMode::Pan;
    int bothMode = MouseMode::Zoom;

    // Drawing options per editing window.
    int showVertices[kWindowCount] = {1, 1, 1, 1};
    int showCurves[kWindowCount] = {1, 1, 1, 1};
    int showSurfaces[kWindowCount] = {0, 0, 0, 0};
    int previewLight[kWindowCount] = {0, 0, 0, 0};
    int curveSmoothness[kWindowCount] = {4, 4, 4, 4};
    int surfaceSmoothness[kWindowCount] = {4, 4, 4, 4};
    int gridCount[kWindowCount] = {10, 10, 10, 10};
    float gridSpacing[kWindowCount] = {1.0f, 1.0f, 1.0f, 1.0f};

    int latheSegments = 8;
    float vertexSize = 4.0f;
    float cameraRotationSpeed = 5.0f;
    int vertexSelectOption = 2;

    // The renderer fields persist in the same file; the document reaches
    // them here rather than as fields of its own.
    std::string povRayPath = "/usr/bin/povray";
    std::string megaPovPath = "/usr/bin/megapov";
    int defaultRenderer = 1;  // 1 POV-Ray, 0 MegaPOV
    float megaPovVersion = 0.4f;
    std::string bmrtPath = "/usr/bin/rendrib";
};
