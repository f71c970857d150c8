// The Light page's rules without a window: enabling, ranges, the
// radius-falloff ordering and which changes redraw the light glyphs.
#include "scene/light_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

TEST(LightFieldsTest, EveryFieldHasItsOwnControlAndTheTableFollowsTheEnum)
{
    std::set<int> ids;
    for (size_t i = 0; i < lightFieldRules().size(); ++i) {
        const LightFieldRule& rule = lightFieldRules()[i];
        // The table is indexed by the enum value, so an entry out of place would return another
        // field's rule.
        EXPECT_EQ(size_t(rule.field), i);
        // insert reports false for an id that is already present, which catches two fields sharing
        // a control.
        EXPECT_TRUE(ids.insert(rule.controlId).second) << rule.controlId;
    }
    EXPECT_EQ(lightFieldRule(LightField::Radius).controlId, 1914);
    EXPECT_EQ(lightFieldRule(LightField::LookAtZ).controlId, 1943);
}

TEST(LightFieldsTest, EnablingTable)
{
    // The light's settings, then which groups of controls they should enable. An area light gets
    // the spot group only with its spotlight flag set; the fade group depends on the fade flag
    // alone.
    struct Case {
        int kind, spotlight, fade;
        bool spot, area, fadeOn;
    } cases[] = {
        {kPointLight, 0, 0, false, false, false},
        {kPointLight, 1, 1, false, false, true},  // "SpotLight" counts for area lights only
        {kSpotLight, 0, 0, true, false, false},
        {kCylinderLight, 0, 1, true, false, true},
        {kAreaLight, 0, 0, false, true, false},
        {kAreaLight, 1, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SceneLight light;
        light.kind = c.kind;
        light.areaSpotlight = c.spotlight;
        light.useFade = c.fade;
        const LightPageEnabling e = lightPageEnabling(light);
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.kind << " spotlight " << c.spotlight << " fade " << c.fade);
        EXPECT_EQ(e.spot, c.spot);
        EXPECT_EQ(e.area, c.area);
        EXPECT_EQ(e.fade, c.fadeOn);
        // One field of each group is looked up through the table, which ties the rules to the
        // flags above.
        EXPECT_EQ(isEnabled(e, lightFieldRule(LightField::Falloff).enabling), c.spot);
        EXPECT_EQ(isEnabled(e, lightFieldRule(LightField::AreaSpotlight).enabling), c.area);
        EXPECT_EQ(isEnabled(e, lightFieldRule(LightField::FadePower).enabling), c.fadeOn);
        // The fade switch must stay usable while fading is off, or it could never be turned on.
        EXPECT_TRUE(isEnabled(e, lightFieldRule(LightField::UseFade).enabling));
        EXPECT_TRUE(isEnabled(e, lightFieldRule(LightField::PositionX).enabling));
    }
}

TEST(LightFieldsTest, ChangesOfKindFadeAndSpotlightReevaluateTheEnabling)
{
    SceneLight light;
    EXPECT_TRUE(commitLightField(light, LightField::Kind, kAreaLight).enablingChanged);
    EXPECT_TRUE(commitLightField(light, LightField::AreaSpotlight, 1).enablingChanged);
    EXPECT_TRUE(commitLightField(light, LightField::UseFade, 1).enablingChanged);
    EXPECT_FALSE(commitLightField(light, LightField::Jitter, 1).enablingChanged);
    // The light is an area light since the first commit, so the same kind again is no change.
    EXPECT_FALSE(commitLightField(light, LightField::Kind, kAreaLight).changed);
}

TEST(LightFieldsTest, RadiusAndFalloffStayOrdered)
{
    SceneLight light;  // radius 30, falloff 40
    // A radius of 50 would exceed the falloff of 40, so the falloff is raised to 50 with it.
    LightCommit c = commitLightField(light, LightField::Radius, 50);
    EXPECT_EQ(light.radius, 50.0f);
    EXPECT_EQ(light.falloff, 50.0f);
    EXPECT_TRUE(c.falloffFollowed);

    light = SceneLight();
    // The other direction: a falloff of 20 lies below the radius of 30 and pulls the radius down.
    c = commitLightField(light, LightField::Falloff, 20);
    EXPECT_EQ(light.falloff, 20.0f);
    EXPECT_EQ(light.radius, 20.0f);
    EXPECT_TRUE(c.radiusFollowed);

    // Inside the order nothing else moves.
    light = SceneLight();
    c = commitLightField(light, LightField::Radius, 35);
    EXPECT_FALSE(c.falloffFollowed);
    EXPECT_EQ(light.falloff, 40.0f);
    // Lands exactly on the radius of 35. Equal values are in order, so the radius is not moved.
    c = commitLightField(light, LightField::Falloff, 35);
    EXPECT_FALSE(c.radiusFollowed);
    EXPECT_EQ(light.radius, 35.0f);
}

TEST(LightFieldsTest, ValuesAreKeptInTheirRanges)
{
    // What is typed and what should be stored. Numbers outside a range take the nearest limit, and
    // one that is not a number takes the lower limit. A colour keeps its low 24 bits instead, so
    // 0x12345678 becomes 0x345678.
    struct Case {
        LightField field;
        double typed;
        double stored;
    } cases[] = {
        {LightField::PositionX, 20000, 10000},
        {LightField::LookAtY, -20000, -10000},
        {LightField::Radius, 0, 0.001f},
        {LightField::Falloff, 95, 89.999f},
        {LightField::Tightness, 150, 100},
        {LightField::AreaStepsU, 1, 2},
        {LightField::AreaStepsV, 51, 50},
        {LightField::AreaStepsU, 7.6, 8},  // integers are rounded
        {LightField::Adaptive, 9, 5},
        {LightField::FadeDistance, -1, 0},
        {LightField::FadePower, 1000, 100},
        {LightField::Kind, 7, kAreaLight},
        {LightField::Shadowless, 5, 1},
        {LightField::Color, double(0x12345678u), 0x345678},
        {LightField::PositionZ, std::nan(""), -10000},
    };
    for (const Case& c : cases) {
        // A new light for each case, so that a radius or falloff moved by an earlier one has no
        // influence.
        SceneLight light;
        commitLightField(light, c.field, c.typed);
        // Compared as floats, because limits such as 89.999f have no exact equal in double.
        EXPECT_FLOAT_EQ(float(lightFieldValue(light, c.field)), float(c.stored)) << int(c.field);
    }
}

TEST(LightFieldsTest, GlyphChangesOfAShownLightRedrawTheWindows)
{
    // These fields shape or colour the drawn glyph; those in the next list affect only the
    // rendered picture.
    const LightField redrawing[] = {LightField::PositionY, LightField::LookAtX,    LightField::Radius,
                                    LightField::Falloff,   LightField::AreaStepsU, LightField::AreaVZ,
                                    LightField::Kind,      LightField::Color};
    const LightField quiet[] = {LightField::Tightness,  LightField::Adaptive,         LightField::FadePower,
                                LightField::Shadowless, LightField::MediaAttenuation, LightField::UseFade};
    for (LightField f : redrawing) {
        SceneLight light;
        // The value 3 has to differ from each default after limiting, since an unchanged field
        // asks for no redraw.
        EXPECT_TRUE(commitLightField(light, f, 3).redrawLightWindows) << int(f);
        SceneLight hidden;
        // A light that is not shown has no glyph on screen, so even the same change needs no
        // redraw.
        hidden.shown = 0;
        EXPECT_FALSE(commitLightField(hidden, f, 3).redrawLightWindows) << int(f);
    }
    for (LightField f : quiet) {
        SceneLight light;
        EXPECT_FALSE(commitLightField(light, f, 3).redrawLightWindows) << int(f);
    }
    SceneLight light;
    // The position already is 5 by default, so a field from the redrawing list stays quiet here.
    EXPECT_FALSE(commitLightField(light, LightField::PositionX, 5).redrawLightWindows);  // unchanged
}

TEST(LightFieldsTest, CheckBoxesSetTheirOwnFlags)
{
    SceneLight light;
    commitLightField(light, LightField::MediaAttenuation, 1);
    EXPECT_EQ(light.mediaAttenuation, 1);
    // Already set by default; the commit above must leave it alone.
    EXPECT_EQ(light.mediaInteraction, 1);
    // Cleared while the other is set, so a write to the wrong flag would show in one of the checks
    // below.
    commitLightField(light, LightField::MediaInteraction, 0);
    EXPECT_EQ(light.mediaInteraction, 0);
    EXPECT_EQ(light.mediaAttenuation, 1);
    EXPECT_EQ(light.shadowless, 0);
}

}  // namespace
