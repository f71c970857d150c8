// The keys of the scene file's lights, cameras and object flags with the
// fields they name, in the order they are written; the writer and the reader both walk
// these tables, so a field is named in one place.
#pragma once

#include <cstdint>

#include "document/scene_image.h"
#include "geometry/vector3.h"
#include "model/soft_falloff.h"
#include "scene/scene_light.h"
#include "scene/view_camera.h"

template <class Record>
struct IntKey {
    const char* key;
    int Record::*field;
    int min, max;  // the values a file may hold
};
template <class Record>
struct FloatKey {
    const char* key;
    float Record::*field;
};
template <class Record>
struct VectorKey {
    const char* key;
    Vector3 Record::*field;
};

inline constexpr IntKey<SceneLight> kLightIntKeys[] = {
    {"kind", &SceneLight::kind, 0, 3},
    {"useFade", &SceneLight::useFade, 0, 1},
    {"areaStepsU", &SceneLight::areaStepsU, -1000000, 1000000},
    {"areaStepsV", &SceneLight::areaStepsV, -1000000, 1000000},
    {"shadowless", &SceneLight::shadowless, 0, 1},
    {"mediaAttenuation", &SceneLight::mediaAttenuation, 0, 1},
    {"mediaInteraction", &SceneLight::mediaInteraction, 0, 1},
    {"export", &SceneLight::exported, 0, 1},
    {"shown", &SceneLight::shown, 0, 1},
    {"areaSpotlight", &SceneLight::areaSpotlight, 0, 1},
    {"jitter", &SceneLight::jitter, 0, 1},
    {"adaptive", &SceneLight::adaptive, -1000000, 1000000},
    {"current", &SceneLight::current, 0, 1},
};
inline constexpr FloatKey<SceneLight> kLightFloatKeys[] = {
    {"radius", &SceneLight::radius},
    {"falloff", &SceneLight::falloff},
    {"fadeDistance", &SceneLight::fadeDistance},
    {"fadePower", &SceneLight::fadePower},
    {"tightness", &SceneLight::tightness},
};
inline constexpr VectorKey<SceneLight> kLightVectorKeys[] = {
    {"position", &SceneLight::position},
    {"pointAt", &SceneLight::pointAt},
    {"areaAxisU", &SceneLight::areaAxisU},
    {"areaAxisV", &SceneLight::areaAxisV},
};
// The colour, packed as everywhere: red + 256 green + 65536 blue.
inline constexpr const char* kLightColourKey = "color";
inline constexpr const char* kLightNameKey = "name";

// The scene's reference pictures; only a scene that has one holds the key.
inline constexpr const char* kReferencePicturesKey = "referencePictures";

inline constexpr IntKey<ViewCamera> kCameraIntKeys[] = {
    {"projection", &ViewCamera::projection, 0, 1},
    {"fixedAspect", &ViewCamera::fixedAspect, 0, 1},
};
inline constexpr FloatKey<ViewCamera> kCameraFloatKeys[] = {
    {"angle", &ViewCamera::angle},
    {"roll", &ViewCamera::roll},
    {"aspect", &ViewCamera::aspect},
};
inline constexpr VectorKey<ViewCamera> kCameraVectorKeys[] = {
    {"location", &ViewCamera::location},
    {"lookAt", &ViewCamera::look_at},
};

// The object's on/off flags, written between its colour and its motion
// blur target.
inline constexpr IntKey<ObjectImage> kObjectFlagKeys[] = {
    {"export", &ObjectImage::exportEnabled, 0, 1}, {"shown", &ObjectImage::shown, 0, 1},
    {"noShadow", &ObjectImage::noShadow, 0, 1},    {"editable", &ObjectImage::editable, 0, 1},
    {"current", &ObjectImage::current, 0, 1},      {"useMotionBlur", &ObjectImage::useMotionBlur, 0, 1},
};

// Mirror editing's planes, after the cameras: [x, y, z], each 0 or 1. A
// file without them (written before there was mirror editing) has all off.
inline constexpr const char* kMirrorEditingKey = "mirrorEditing";
// The mouse transforms' aids, written after the cameras; a file without
// them (older ones) leaves the defaults.
inline constexpr const char* kSoftSelectionKey = "softSelection";
inline constexpr IntKey<SoftSelection> kSoftSelectionIntKeys[] = {
    {"on", &SoftSelection::on, 0, 1},
    {"alongCurves", &SoftSelection::alongCurves, 0, 1},
};
inline constexpr const char* kSoftRadiusKey = "radius";
inline constexpr const char* kSoftFalloffKey = "falloff";  // by name: "Smooth" ...
inline constexpr const char* kSnapToPointsKey = "snapToPoints";
