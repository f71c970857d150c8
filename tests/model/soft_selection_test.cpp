// Soft selection's falloff curves and the distances it measures, straight
// and along the curves of a U-shaped cage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/soft_falloff.h"
#include "model/soft_reach.h"
#include "support/cage_builder.h"

namespace {

TEST(SoftFalloff, WeightsAtTheRimHalfwayAndTheSelection)
{
    struct Case {
        SoftFalloff falloff;
        float atRim, halfway, atSelection;  // f = 0, 0.5, 1
    };
    const Case cases[] = {
        {SoftFalloff::Smooth, 0.0f, 0.5f, 1.0f},          {SoftFalloff::Sphere, 0.0f, std::sqrt(0.75f), 1.0f},
        {SoftFalloff::Root, 0.0f, std::sqrt(0.5f), 1.0f}, {SoftFalloff::Sharp, 0.0f, 0.25f, 1.0f},
        {SoftFalloff::Linear, 0.0f, 0.5f, 1.0f},          {SoftFalloff::Constant, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(softFalloffName(c.falloff));
        EXPECT_NEAR(softWeight(c.falloff, 0.0f), c.atRim, 1e-6f);
        EXPECT_NEAR(softWeight(c.falloff, 0.5f), c.halfway, 1e-6f);
        EXPECT_NEAR(softWeight(c.falloff, 1.0f), c.atSelection, 1e-6f);
    }
}

TEST(SoftFalloff, SmoothAndSharpDifferAwayFromTheMiddle)
{
    // f = 0.25: Smooth 0.0625 * 2.5, Sharp 0.0625; Sphere sqrt(1 - 0.5625).
    EXPECT_NEAR(softWeight(SoftFalloff::Smooth, 0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(softWeight(SoftFalloff::Sharp, 0.25f), 0.0625f, 1e-6f);
    EXPECT_NEAR(softWeight(SoftFalloff::Sphere, 0.25f), std::sqrt(0.4375f), 1e-6f);
}

TEST(SoftFalloff, NamesReadBackAndStrangersAreRefused)
{
    for (SoftFalloff f : kSoftFalloffs) {
        SoftFalloff back = f == SoftFalloff::Smooth ? SoftFalloff::Linear : SoftFalloff::Smooth;
        ASSERT_TRUE(softFalloffFromName(softFalloffName(f), back)) << softFalloffName(f);
        EXPECT_EQ(back, f);
    }
    SoftFalloff f = SoftFalloff::Root;
    EXPECT_FALSE(softFalloffFromName("smooth", f));
    EXPECT_FALSE(softFalloffFromName("", f));
    EXPECT_EQ(f, SoftFalloff::Root);
}

TEST(SoftFalloff, RadiusIsKeptInItsRange)
{
    EXPECT_EQ(clampSoftRadius(0.0f), kSoftRadiusMin);
    EXPECT_EQ(clampSoftRadius(-3.0f), kSoftRadiusMin);
    EXPECT_EQ(clampSoftRadius(1e9f), kSoftRadiusMax);
    EXPECT_EQ(clampSoftRadius(2.5f), 2.5f);
    EXPECT_EQ(clampSoftRadius(std::nanf("")), 2.0f);
}

// A U of two upright arms one unit apart, joined at the bottom:
// left arm 0-4 at x = 0 from y = 4 down to y = 0, then the right arm 5-9
// at x = 1 from y = 0 up to y = 4, all on one open curve.
class SoftReachTest : public ::testing::Test {
protected:
    CSpatchObj object;

    void SetUp() override
    {
        std::vector<PatchVertex*> path;
        for (int i = 0; i < 5; ++i)
            path.push_back(object.addVertex(0, float(4 - i), 0));
        for (int i = 0; i < 5; ++i)
            path.push_back(object.addVertex(1, float(i), 0));
        SplineCurve* c = object.addCurve();
        for (PatchVertex* v : path)
            object.appendKnotOn(c, v);
    }

    // "vertex:distance" of each reached vertex, two decimals.
    std::string reach(float radius, bool alongCurves)
    {
        std::string s;
        for (const SoftReach& r : softReach(object, radius, alongCurves)) {
            char text[32];
            std::snprintf(text, sizeof text, "%s%d:%.2f", s.empty() ? "" : " ", r.vertex, double(r.distance));
            s += text;
        }
        return s;
    }
};

TEST_F(SoftReachTest, StraightDistancesReachAcrossTheGap)
{
    object.vertexAt(0)->selected = 1;  // the top of the left arm
    EXPECT_EQ(reach(2.5f, false), "1:1.00 2:2.00 7:2.24 8:1.41 9:1.00");
}

TEST_F(SoftReachTest, AlongTheCurvesTheOtherArmIsFarAway)
{
    object.vertexAt(0)->selected = 1;
    EXPECT_EQ(reach(2.5f, true), "1:1.00 2:2.00");
    // Down the arm (4), across (1) and up again (4): the other top is 9 away.
    EXPECT_EQ(reach(9.5f, true), "1:1.00 2:2.00 3:3.00 4:4.00 5:5.00 6:6.00 7:7.00 8:8.00 9:9.00");
    EXPECT_EQ(reach(9.0f, true), "1:1.00 2:2.00 3:3.00 4:4.00 5:5.00 6:6.00 7:7.00 8:8.00");
}

TEST_F(SoftReachTest, TheNearestOfSeveralSelectedCounts)
{
    object.vertexAt(0)->selected = 1;
    object.vertexAt(9)->selected = 1;
    EXPECT_EQ(reach(1.5f, true), "1:1.00 8:1.00");
    EXPECT_EQ(reach(1.5f, false), "1:1.00 8:1.00");
}

TEST_F(SoftReachTest, HiddenLooseAndSelectedVerticesDoNotFollow)
{
    object.vertexAt(0)->selected = 1;
    object.vertexAt(1)->hidden = 1;
    object.addVertex(0.5f, 4, 0);  // 10: on no curve, half a unit away
    EXPECT_EQ(reach(1.2f, false), "9:1.00 10:0.50");
    // Along the curves the path still runs through the hidden vertex.
    EXPECT_EQ(reach(2.5f, true), "2:2.00");
}

TEST_F(SoftReachTest, AClosedCurveJoinsItsEnds)
{
    object.curveAt(0)->closed = 1;  // the tops of the arms are now neighbours
    object.vertexAt(0)->selected = 1;
    EXPECT_EQ(reach(2.5f, true), "1:1.00 2:2.00 8:2.00 9:1.00");
}

TEST_F(SoftReachTest, NothingIsReachedWithoutSelectionOrRadius)
{
    EXPECT_EQ(reach(5.0f, false), "");
    EXPECT_EQ(reach(5.0f, true), "");
    object.vertexAt(0)->selected = 1;
    EXPECT_EQ(reach(0.0f, false), "");
}

TEST(SoftReach, TinyRadiiAndFarCoordinatesStillMeetInTheGrid)
{
    CSpatchObj object;
    object.addVertex(900.0f, -900.0f, 900.0f)->selected = 1;
    object.addVertex(900.0005f, -900.0f, 900.0f);
    object.addVertex(900.0f, -900.002f, 900.0f);
    const auto r = softReach(object, 0.001f, false);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].vertex, 1);
}

}  // namespace
