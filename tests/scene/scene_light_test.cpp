/*
 * Pins the field values a light holds straight after the document creates it. A changed default,
 * or a second light added by mistake, fails here.
 */
#include "scene/scene_light.h"

#include <gtest/gtest.h>

#include "document/quon_doc.h"

namespace {

TEST(SceneLightTest, DefaultsOfANewLight)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    const SceneLight& l = *doc.newLight();
    EXPECT_EQ(doc.lights.size(), 1u);
    EXPECT_EQ(l.name, "light");
    EXPECT_TRUE(l.position.sameComponents(Vector3(5, 5, 5)));
    EXPECT_TRUE(l.pointAt.sameComponents(Vector3(0, 0, 0)));
    EXPECT_EQ(l.kind, kPointLight);
    EXPECT_EQ(l.color, packColour(255, 255, 255));
    EXPECT_EQ(l.radius, 30.0f);
    EXPECT_EQ(l.falloff, 40.0f);
    EXPECT_EQ(l.tightness, 10.0f);
    EXPECT_EQ(l.fadeDistance, 10.0f);
    EXPECT_EQ(l.fadePower, 1.0f);
    EXPECT_EQ(l.useFade, 0);
    EXPECT_TRUE(l.areaAxisU.sameComponents(Vector3(1, 0, 0)));
    EXPECT_TRUE(l.areaAxisV.sameComponents(Vector3(0, 1, 0)));
    EXPECT_EQ(l.areaStepsU, 2);
    EXPECT_EQ(l.areaStepsV, 2);
    EXPECT_EQ(l.mediaInteraction, 1);
    EXPECT_EQ(l.mediaAttenuation, 0);
    EXPECT_EQ(l.exported, 1);
    EXPECT_EQ(l.shown, 1);
    // One sum stands for four flags: it is 0 when all of them are clear, and a single flag at 1
    // makes it 1.
    EXPECT_EQ(l.shadowless + l.areaSpotlight + l.jitter + l.current, 0);
    EXPECT_EQ(l.adaptive, 1);
}

}  // namespace
