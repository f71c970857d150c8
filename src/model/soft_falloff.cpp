/*
 * Maps nearness to a weight, converts falloffs to and from their names, and bounds the radius, all
 * without stored state.
 */
#include "model/soft_falloff.h"

#include <algorithm>
#include <cmath>

float softWeight(SoftFalloff falloff, float f)
{
    f = std::clamp(f, 0.0f, 1.0f);
    switch (falloff) {
    // At f = 0.5 Smooth gives 0.25 * 2 = 0.5, Sphere about 0.87, Root about 0.71 and Sharp 0.25.
    case SoftFalloff::Smooth: return f * f * (3.0f - 2.0f * f);
    case SoftFalloff::Sphere: return std::sqrt(1.0f - (1.0f - f) * (1.0f - f));
    case SoftFalloff::Root: return std::sqrt(f);
    case SoftFalloff::Sharp: return f * f;
    case SoftFalloff::Linear: return f;
    case SoftFalloff::Constant: break;
    }
    return 1.0f;
}

const char* softFalloffName(SoftFalloff falloff)
{
    switch (falloff) {
    case SoftFalloff::Smooth: return "Smooth";
    case SoftFalloff::Sphere: return "Sphere";
    case SoftFalloff::Root: return "Root";
    case SoftFalloff::Sharp: return "Sharp";
    case SoftFalloff::Linear: return "Linear";
    case SoftFalloff::Constant: break;
    }
    return "Constant";
}

// The match is exact, case included; `falloff` keeps its value when nothing matches.
bool softFalloffFromName(std::string_view name, SoftFalloff& falloff)
{
    for (SoftFalloff f : kSoftFalloffs)
        if (name == softFalloffName(f)) {
            falloff = f;
            return true;
        }
    return false;
}

float clampSoftRadius(float radius)
{
    // NaN compares false with both limits, so clamp alone would let it through.
    if (std::isnan(radius))
        return SoftSelection().radius;
    return std::clamp(radius, kSoftRadiusMin, kSoftRadiusMax);
}
