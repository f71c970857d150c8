// SceneLight: a light source in the manner of a POV-Ray light_source.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/vector3.h"

enum LightKind { kPointLight = 0, kSpotLight = 1, kCylinderLight = 2, kAreaLight = 3 };

class SceneLight {
public:
    std::string name = "light";
    Vector3 position{5, 5, 5};
    Vector3 pointAt{0, 0, 0};
    int kind = kPointLight;
    uint32_t color = 0xFFFFFF;
    float radius = 30.0f;
    float falloff = 40.0f;
    int useFade = 0;
    float fadeDistance = 10.0f;
    float fadePower = 1.0f;
    float tightness = 10.0f;
    Vector3 areaAxisU{1, 0, 0};
    Vector3 areaAxisV{0, 1, 0};
    int areaStepsU = 2;
    int areaStepsV = 2;
    int shadowless = 0;
    int mediaAttenuation = 0;
    int mediaInteraction = 1;
    int exported = 1;
    int shown = 1;
    int areaSpotlight = 0;
    int jitter = 0;
    int current = 0;
    int adaptive = 1;
    int index = 0;

    virtual ~SceneLight() = default;
};

// Equal in every field but `current` and `index` (the selection and the
// position, which the list gives). A field added above belongs here too.
bool sameLightFields(const SceneLight& a, const SceneLight& b);
