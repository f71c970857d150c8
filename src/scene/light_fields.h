// The fields of a light that the Light page edits: which control shows each
// one, its range, when it is enabled and whether a change redraws the light
// glyphs. Committing a value goes through commitLightField, which also keeps
// radius and falloff ordered.
#pragma once

#include <array>
#include <cstdint>

#include "scene/scene_light.h"

enum class LightField {
    PositionX,
    PositionY,
    PositionZ,
    Kind,
    Shadowless,
    MediaInteraction,
    MediaAttenuation,
    LookAtX,
    LookAtY,
    LookAtZ,
    Radius,
    Falloff,
    Tightness,
    AreaStepsU,
    AreaStepsV,
    AreaUX,
    AreaUY,
    AreaUZ,
    AreaVX,
    AreaVY,
    AreaVZ,
    Adaptive,
    Jitter,
    AreaSpotlight,
    UseFade,
    FadeDistance,
    FadePower,
    Color,
};
inline constexpr int kLightFieldCount = int(LightField::Color) + 1;

enum class LightControl { FloatEdit, IntEdit, CheckBox, KindRadios, ColorButton };

// Which rule of the page enables the control.
enum class LightEnabling { Always, Spot, Area, Fade };

struct LightFieldRule {
    LightField field;
    LightControl control;
    int controlId;  // of the edit, check box or colour button; the first radio for the kind
    float min;      // edits only
    float max;
    bool spinAndMeter;  // the edit has a spin and a meter beside it
    LightEnabling enabling;
    bool redrawsGlyph;  // a change redraws the windows that show lights
};

const std::array<LightFieldRule, kLightFieldCount>& lightFieldRules();
const LightFieldRule& lightFieldRule(LightField field);

// The radio buttons of "Type", indexed by LightKind.
inline constexpr std::array<int, 4> kLightKindRadioIds = {1938, 1939, 1940, 1941};
inline constexpr int kLightFloatDecimals = 3;

// The value of a field as its control shows it (flags 0/1, the kind 0-3,
// the packed colour).
double lightFieldValue(const SceneLight& light, LightField field);

// The page's enabling rules, from the light's kind, "Use Fade" and "SpotLight".
struct LightPageEnabling {
    bool fade = false;  // "Fade Distance", "Fade Power"
    bool spot = false;  // "Look_at", "Radius", "Falloff", "Tightness"
    bool area = false;  // U/V vectors and steps, "Adaptive", "SpotLight", "Jitter"
};
LightPageEnabling lightPageEnabling(const SceneLight& light);
bool isEnabled(const LightPageEnabling& enabling, LightEnabling rule);

struct LightCommit {
    bool changed = false;             // the field took a new value
    bool redrawLightWindows = false;  // redraw the windows that show lights
    bool enablingChanged = false;     // re-evaluate the page's enabling
    bool kindChanged = false;         // the tree item's image follows the kind
    bool falloffFollowed = false;     // the falloff was raised to the new radius
    bool radiusFollowed = false;      // the radius was lowered to the new falloff
};

// Stores a value into the field: clamped to the field's range (integers
// rounded), flags as 0/1, the kind 0-3, the colour's low 24 bits. A radius
// above the falloff raises the falloff with it; a falloff below the radius
// lowers the radius. The one way the Light page changes a light.
LightCommit commitLightField(SceneLight& light, LightField field, double value);
