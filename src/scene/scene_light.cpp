/*
 * Compares two lights member by member and stops at the first difference.
 */
#include "scene/scene_light.h"

bool sameLightFields(const SceneLight& a, const SceneLight& b)
{
    // Numbers are compared exactly, with no tolerance, so the smallest change to a radius or fade
    // distance makes two lights differ. A NaN in one of the float members makes a light unequal
    // even to itself.
    return a.name == b.name && a.position.sameComponents(b.position) && a.pointAt.sameComponents(b.pointAt) &&
           a.kind == b.kind && a.color == b.color && a.radius == b.radius && a.falloff == b.falloff &&
           a.useFade == b.useFade && a.fadeDistance == b.fadeDistance && a.fadePower == b.fadePower &&
           a.tightness == b.tightness && a.areaAxisU.sameComponents(b.areaAxisU) &&
           a.areaAxisV.sameComponents(b.areaAxisV) && a.areaStepsU == b.areaStepsU &&
           a.areaStepsV == b.areaStepsV && a.shadowless == b.shadowless &&
           a.mediaAttenuation == b.mediaAttenuation && a.mediaInteraction == b.mediaInteraction &&
           a.exported == b.exported && a.shown == b.shown && a.areaSpotlight == b.areaSpotlight &&
           a.jitter == b.jitter && a.adaptive == b.adaptive;
}
