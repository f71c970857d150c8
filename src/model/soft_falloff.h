// Soft selection's settings and its falloff curves: how much of the
// selection's change an unselected vertex takes, by how near it lies.
#pragma once

#include <string_view>

enum class SoftFalloff { Smooth, Sphere, Root, Sharp, Linear, Constant };

inline constexpr SoftFalloff kSoftFalloffs[] = {SoftFalloff::Smooth, SoftFalloff::Sphere, SoftFalloff::Root,
                                                SoftFalloff::Sharp,  SoftFalloff::Linear, SoftFalloff::Constant};

inline constexpr float kSoftRadiusMin = 0.001f;
inline constexpr float kSoftRadiusMax = 10000.0f;

// The document's soft selection, kept in the scene file.
struct SoftSelection {
    int on = 0;
    float radius = 2.0f;  // world units, kSoftRadiusMin to kSoftRadiusMax
    SoftFalloff falloff = SoftFalloff::Smooth;
    int alongCurves = 0;  // distances along the curves instead of straight

    bool operator==(const SoftSelection& o) const
    {
        return on == o.on && radius == o.radius && falloff == o.falloff && alongCurves == o.alongCurves;
    }
};

// The share of the change at f = 1 - d / r (f in 0..1; 1 at a selected vertex).
float softWeight(SoftFalloff falloff, float f);

// The falloff's name as menus and the scene file write it ("Smooth" ...).
const char* softFalloffName(SoftFalloff falloff);
// False when `name` is none of the falloffs' names.
bool softFalloffFromName(std::string_view name, SoftFalloff& falloff);

// The radius kept within its range (a NaN becomes the default).
float clampSoftRadius(float radius);
