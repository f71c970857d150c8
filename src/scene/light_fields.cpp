/*
 * Describes every editable field of a light in one table and reads or stores its value through
 * that description. A commit looks up the field's rule, brings the value into range, stores it
 * through floatField or intField, and returns flags telling the page what to refresh. Colour
 * bypasses both accessors because it is a packed unsigned value. A new field therefore needs a
 * table row at its enum position and a case in exactly one accessor, or handling of its own as
 * colour has.
 */
#include "scene/light_fields.h"

#include <cmath>

namespace {

using F = LightField;
using C = LightControl;
using E = LightEnabling;

constexpr float kCoordinate = 10000.0f;

// In the order of LightField.
constexpr std::array<LightFieldRule, kLightFieldCount> kRules = {{
    {F::PositionX, C::FloatEdit, 1932, -kCoordinate, kCoordinate, false, E::Always, true},
    {F::PositionY, C::FloatEdit, 1934, -kCoordinate, kCoordinate, false, E::Always, true},
    {F::PositionZ, C::FloatEdit, 1936, -kCoordinate, kCoordinate, false, E::Always, true},
    {F::Kind, C::KindRadios, 1938, 0, 3, false, E::Always, true},
    {F::Shadowless, C::CheckBox, 1255, 0, 1, false, E::Always, false},
    {F::MediaInteraction, C::CheckBox, 1258, 0, 1, false, E::Always, false},
    {F::MediaAttenuation, C::CheckBox, 1260, 0, 1, false, E::Always, false},
    {F::LookAtX, C::FloatEdit, 1942, -kCoordinate, kCoordinate, false, E::Spot, true},
    {F::LookAtY, C::FloatEdit, 1944, -kCoordinate, kCoordinate, false, E::Spot, true},
    {F::LookAtZ, C::FloatEdit, 1943, -kCoordinate, kCoordinate, false, E::Spot, true},
    {F::Radius, C::FloatEdit, 1914, 0.001f, 89.999f, true, E::Spot, true},
    {F::Falloff, C::FloatEdit, 1949, 0.001f, 89.999f, true, E::Spot, true},
    {F::Tightness, C::FloatEdit, 1952, 0, 100, true, E::Spot, false},
    {F::AreaStepsU, C::IntEdit, 1953, 2, 50, false, E::Area, true},
    {F::AreaStepsV, C::IntEdit, 1954, 2, 50, false, E::Area, true},
    {F::AreaUX, C::FloatEdit, 1945, -kCoordinate, kCoordinate, false, E::Area, true},
    {F::AreaUY, C::FloatEdit, 1946, -kCoordinate, kCoordinate, false, E::Area, true},
    {F::AreaUZ, C::FloatEdit, 1947, -kCoordinate, kCoordinate, false, E::Area, true},
    {F::AreaVX, C::FloatEdit, 1955, -kCoordinate, kCoordinate, false, E::Area, true},
    {F::AreaVY, C::FloatEdit, 1956, -kCoordinate, kCoordinate, false, E::Area, true},
    {F::AreaVZ, C::FloatEdit, 1957, -kCoordinate, kCoordinate, false, E::Area, true},
    {F::Adaptive, C::IntEdit, 1958, 0, 5, false, E::Area, false},
    {F::Jitter, C::CheckBox, 1976, 0, 1, false, E::Area, false},
    {F::AreaSpotlight, C::CheckBox, 1977, 0, 1, false, E::Area, false},
    {F::UseFade, C::CheckBox, 1927, 0, 1, false, E::Always, false},
    {F::FadeDistance, C::FloatEdit, 2029, 0, kCoordinate, false, E::Fade, false},
    {F::FadePower, C::FloatEdit, 1909, 0, 100, false, E::Fade, false},
    {F::Color, C::ColorButton, 1068, 0, 0, false, E::Always, true},
}};

// Light is SceneLight or const SceneLight: one accessor for reading and storing.
template <class Light>
auto floatField(Light& l, LightField f) -> decltype(&l.radius)
{
    // Null means the field is not stored as a float; callers then turn to intField.
    switch (f) {
    case F::PositionX: return &l.position.x;
    case F::PositionY: return &l.position.y;
    case F::PositionZ: return &l.position.z;
    case F::LookAtX: return &l.pointAt.x;
    case F::LookAtY: return &l.pointAt.y;
    case F::LookAtZ: return &l.pointAt.z;
    case F::Radius: return &l.radius;
    case F::Falloff: return &l.falloff;
    case F::Tightness: return &l.tightness;
    case F::AreaUX: return &l.areaAxisU.x;
    case F::AreaUY: return &l.areaAxisU.y;
    case F::AreaUZ: return &l.areaAxisU.z;
    case F::AreaVX: return &l.areaAxisV.x;
    case F::AreaVY: return &l.areaAxisV.y;
    case F::AreaVZ: return &l.areaAxisV.z;
    case F::FadeDistance: return &l.fadeDistance;
    case F::FadePower: return &l.fadePower;
    default: return nullptr;
    }
}

// The return type follows the constness of the light, so a const light yields a const int pointer.
// Colour gives null here too, and callers use the result unchecked, so they must deal with colour
// first.
template <class Light>
auto intField(Light& l, LightField f) -> decltype(&l.kind)
{
    switch (f) {
    case F::Kind: return &l.kind;
    case F::Shadowless: return &l.shadowless;
    case F::MediaInteraction: return &l.mediaInteraction;
    case F::MediaAttenuation: return &l.mediaAttenuation;
    case F::AreaStepsU: return &l.areaStepsU;
    case F::AreaStepsV: return &l.areaStepsV;
    case F::Adaptive: return &l.adaptive;
    case F::Jitter: return &l.jitter;
    case F::AreaSpotlight: return &l.areaSpotlight;
    case F::UseFade: return &l.useFade;
    default: return nullptr;
    }
}

double clampToRange(const LightFieldRule& rule, double v)
{
    // Every comparison with NaN is false, so the negated test catches it where v < rule.min would
    // let it through. For Radius, NaN and -4 become 0.001, and 120 becomes 89.999.
    if (!(v >= rule.min))  // NaN too
        return rule.min;
    return v > rule.max ? rule.max : v;
}

}  // namespace

const std::array<LightFieldRule, kLightFieldCount>& lightFieldRules()
{
    return kRules;
}

const LightFieldRule& lightFieldRule(LightField field)
{
    // The enum value is the index, so the rows must stay in the order of LightField. A missing row
    // at the end would still compile and leave a zero-filled rule.
    return kRules[size_t(field)];
}

double lightFieldValue(const SceneLight& light, LightField field)
{
    if (field == F::Color)
        return double(light.color);
    if (const float* f = floatField(light, field))
        return *f;
    return *intField(light, field);
}

LightPageEnabling lightPageEnabling(const SceneLight& light)
{
    LightPageEnabling e;
    e.fade = light.useFade != 0;
    e.area = light.kind == kAreaLight;
    // An area light with its spotlight flag set enables both groups. The flag counts only while
    // the kind is area: after a change to a point light it may still be 1, yet spot is false. This
    // line reads e.area, so it must come after the line that sets it.
    e.spot = light.kind == kSpotLight || light.kind == kCylinderLight || (e.area && light.areaSpotlight != 0);
    return e;
}

bool isEnabled(const LightPageEnabling& enabling, LightEnabling rule)
{
    switch (rule) {
    case E::Spot: return enabling.spot;
    case E::Area: return enabling.area;
    case E::Fade: return enabling.fade;
    // Always leaves the switch and shares the final return, so such controls do not depend on the
    // light's state.
    case E::Always: break;
    }
    return true;
}

// Works on the light in place and reports by comparing with the old value, so each branch must set
// changed before it stores. Committing the value a field already has asks for no redraw.
LightCommit commitLightField(SceneLight& light, LightField field, double value)
{
    const LightFieldRule& rule = lightFieldRule(field);
    LightCommit c;
    if (field == F::Color) {
        // Going through a signed 64-bit integer gives negative values a defined result before the
        // mask: -1 becomes 0xFFFFFF, and 0x1FF8000 becomes 0xFF8000. Infinity and NaN become 0, as
        // they have no integer value.
        const uint32_t colour = uint32_t(int64_t(std::isfinite(value) ? value : 0)) & 0xFFFFFFu;
        c.changed = colour != light.color;
        light.color = colour;
    } else if (float* f = floatField(light, field)) {
        // Narrowed before the comparison, so 0.1 entered over a stored 0.1f is not taken for a
        // change.
        const float v = float(clampToRange(rule, value));
        c.changed = v != *f;
        *f = v;
        // Keeps radius <= falloff by moving the field that was not edited. From radius 30 and
        // falloff 40, a radius of 50 raises the falloff to 50, while a falloff of 20 lowers the
        // radius to 20. Both fields have the same range, so the one that follows stays within its
        // own limits. The followed flags do not depend on changed: a light that arrives with
        // radius above falloff is put in order even when the same radius is committed again.
        if (field == F::Radius && light.radius > light.falloff) {
            light.falloff = light.radius;
            c.falloffFollowed = true;
        } else if (field == F::Falloff && light.falloff < light.radius) {
            light.radius = light.falloff;
            c.radiusFollowed = true;
        }
    } else {
        int* i = intField(light, field);
        // Clamping comes first, which also keeps huge values within what lround can return. The
        // limits of these fields are whole numbers, so rounding cannot leave the range: 7.2 for
        // Adaptive gives 5, 2.5 area steps give 3, and 0.5 for a check box gives 1.
        const int v = int(std::lround(clampToRange(rule, value)));
        c.changed = v != *i;
        *i = v;
    }
    // A hidden light has no glyph to refresh, so even a new position asks for no redraw then.
    c.redrawLightWindows = c.changed && rule.redrawsGlyph && light.shown != 0;
    c.kindChanged = c.changed && field == F::Kind;
    // These are the three fields that lightPageEnabling reads. If it comes to depend on another
    // one, that field must be added here, or the page would keep stale controls enabled.
    c.enablingChanged = c.changed && (field == F::Kind || field == F::UseFade || field == F::AreaSpotlight);
    return c;
}
