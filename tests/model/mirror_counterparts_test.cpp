// Mirror counterparts: the vertex at the reflected position within the
// tolerance, neighbours deciding between two that are that close, vertices
// on the planes their own; and the followers a selection's change drives.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/mirror_counterparts.h"
#include "model/mirror_followers.h"
#include "support/cage_builder.h"

namespace {

// The cage of each case spans the box from (-5, -5, -5) to (5, 5, 5) through
// its two corner points (listed last), so the tolerance is 1e-5 of
// 10 * sqrt(3), about 1.73e-4.
constexpr float kTolerance = 1e-5f * 17.320508f;

struct CounterpartCase {
    const char* name;
    std::vector<Vector3> points;   // before the two corners
    std::vector<std::pair<int, int>> curves;  // two-knot curves between points
    unsigned flips;
    int of;        // the vertex asked about
    int expected;  // its counterpart
};

class Counterpart : public ::testing::TestWithParam<CounterpartCase> {};

TEST_P(Counterpart, IsTheVertexAtTheReflectedPosition)
{
    const CounterpartCase& c = GetParam();
    CSpatchObj object;
    for (const Vector3& p : c.points)
        object.addVertex(p.x, p.y, p.z);
    object.addVertex(-5, -5, -5);
    object.addVertex(5, 5, 5);
    for (auto [a, b] : c.curves)
        cage::curve(object, {object.vertexAt(a), object.vertexAt(b)});
    ASSERT_NEAR(mirrorTolerance(object), kTolerance, 1e-7f);

    const MirrorSearch search(object);
    EXPECT_EQ(search.counterpartOf(c.of, c.flips), c.expected);
    EXPECT_EQ(search.counterparts(c.flips)[size_t(c.of)], c.expected);
}

const float kHalf = kTolerance / 2;

INSTANTIATE_TEST_SUITE_P(
    Cases, Counterpart,
    ::testing::Values(
        CounterpartCase{"Exact", {{1, 2, 3}, {1, -2, 3}, {-1, 2, 3}}, {}, kFlipX, 0, 2},
        CounterpartCase{"ExactAcrossY", {{1, 2, 3}, {-1, 2, 3}, {1, -2, 3}}, {}, kFlipY, 0, 2},
        CounterpartCase{"WithinTolerance", {{1, 2, 3}, {-1 + kHalf, 2, 3 - kHalf}}, {}, kFlipX, 0, 1},
        CounterpartCase{"BeyondToleranceNone", {{1, 2, 3}, {-1 + 2 * kTolerance, 2, 3}}, {}, kFlipX, 0, -1},
        CounterpartCase{"NothingThereNone", {{1, 2, 3}, {1, 2, -3}}, {}, kFlipX, 0, -1},
        CounterpartCase{"OnThePlaneItsOwn", {{kHalf, 2, 3}, {-kHalf, 2, 3}}, {}, kFlipX, 0, 0},
        CounterpartCase{"JustOffThePlaneTheOther", {{2 * kTolerance, 2, 3}, {-2 * kTolerance, 2, 3}}, {}, kFlipX, 0,
                        1},
        CounterpartCase{"BothPlanesOfAPair", {{1, 2, 1}, {-1, 2, 1}, {1, 2, -1}, {-1, 2, -1}}, {}, kFlipX | kFlipZ,
                        0, 3},
        CounterpartCase{"OnOnePlaneOfAPair", {{0, 2, 1}, {0, 2, -1}}, {}, kFlipX | kFlipZ, 0, 1},
        // Two candidates at the same place: the second, whose neighbour
        // mirrors the vertex's neighbour, wins over the first.
        CounterpartCase{"TieDecidedByNeighbours",
                        {{1, 0, 0}, {2, 1, 0}, {-1, 0, 0}, {-2, -3, 0}, {-1, 0, 0}, {-2, 1, 0}},
                        {{0, 1}, {2, 3}, {4, 5}},
                        kFlipX,
                        0,
                        4},
        // Without neighbours to tell them apart the nearer one wins.
        CounterpartCase{"TieWithoutNeighboursTheNearer", {{1, 0, 0}, {-1 + kHalf, 0, 0}, {-1, 0, 0}}, {}, kFlipX, 0,
                        2}),
    [](const ::testing::TestParamInfo<CounterpartCase>& info) { return std::string(info.param.name); });

// A cage whose box has no finite size (a point at infinity) still finds
// exact reflections, and nothing that is only near.
TEST(Counterpart, ACageOutOfRangeMatchesExactlyOnly)
{
    CSpatchObj object;
    object.addVertex(1, 2, 3);
    object.addVertex(-1, 2, 3);
    object.addVertex(-1.0001f, 5, 3);
    object.addVertex(1, 5, 3);
    object.addVertex(std::numeric_limits<float>::infinity(), 0, 0);
    EXPECT_EQ(mirrorTolerance(object), 0.0f);
    const MirrorSearch search(object);
    EXPECT_EQ(search.counterpartOf(0, kFlipX), 1);
    EXPECT_EQ(search.counterpartOf(3, kFlipX), -1);
}

// A strip of four columns at x = -3, -1, 1, 3 and a column on the plane.
struct Strip {
    CSpatchObj object;
    Strip()
    {
        for (float x : {-3.0f, -1.0f, 0.0f, 1.0f, 3.0f})
            object.addVertex(x, 1, 0);
    }
    PatchVertex* at(int i) { return object.vertexAt(i); }
};

TEST(MirrorFollowers, AnUnselectedCounterpartTakesTheReflectionOfTheChange)
{
    Strip s;
    s.at(3)->selected = 1;  // x = 1
    const MirrorFollowers f = mirrorFollowersOfSelection(s.object, kFlipX);
    s.at(3)->set(1.5f, 2, 0.25f);
    f.applyPositions(s.object);
    EXPECT_TRUE(s.at(1)->sameComponents(Vector3(-1.5f, 2, 0.25f)));
    EXPECT_TRUE(s.at(0)->sameComponents(Vector3(-3, 1, 0)));
    EXPECT_EQ(f.alone, 0);
}

TEST(MirrorFollowers, AVertexOnThePlaneStaysOnIt)
{
    Strip s;
    s.at(2)->selected = 1;
    const MirrorFollowers f = mirrorFollowersOfSelection(s.object, kFlipX);
    s.at(2)->set(0.7f, 3, 1);
    f.applyPositions(s.object);
    EXPECT_TRUE(s.at(2)->sameComponents(Vector3(0, 3, 1)));
}

TEST(MirrorFollowers, WithBothHalvesSelectedThePositiveOneLeads)
{
    Strip s;
    s.at(1)->selected = 1;
    s.at(3)->selected = 1;
    const MirrorFollowers f = mirrorFollowersOfSelection(s.object, kFlipX);
    // The same shift on both, as a translate drag gives it.
    s.at(1)->set(-0.5f, 1, 0);
    s.at(3)->set(1.5f, 1, 0);
    f.applyPositions(s.object);
    EXPECT_TRUE(s.at(3)->sameComponents(Vector3(1.5f, 1, 0)));
    EXPECT_TRUE(s.at(1)->sameComponents(Vector3(-1.5f, 1, 0)));
}

TEST(MirrorFollowers, VerticesWithoutACounterpartAreCountedAndMoveAlone)
{
    Strip s;
    s.object.addVertex(2, 1, 0);  // nothing at x = -2
    s.object.vertexAt(5)->selected = 1;
    s.at(4)->selected = 1;
    const MirrorFollowers f = mirrorFollowersOfSelection(s.object, kFlipX);
    EXPECT_EQ(f.alone, 1);
    s.object.vertexAt(5)->set(2, 4, 0);
    s.at(4)->set(3, 4, 0);
    f.applyPositions(s.object);
    EXPECT_TRUE(s.at(0)->sameComponents(Vector3(-3, 4, 0)));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(s.at(i)->y, 1.0f) << i;
}

TEST(MirrorFollowers, TwoPlanesDriveAllThreeReflections)
{
    CSpatchObj object;
    for (float x : {1.0f, -1.0f})
        for (float z : {1.0f, -1.0f})
            object.addVertex(x, 0, z);
    object.vertexAt(0)->selected = 1;  // (1, 0, 1)
    const MirrorFollowers f = mirrorFollowersOfSelection(object, kFlipX | kFlipZ);
    object.vertexAt(0)->set(2, 5, 3);
    f.applyPositions(object);
    EXPECT_TRUE(object.vertexAt(1)->sameComponents(Vector3(2, 5, -3)));
    EXPECT_TRUE(object.vertexAt(2)->sameComponents(Vector3(-2, 5, 3)));
    EXPECT_TRUE(object.vertexAt(3)->sameComponents(Vector3(-2, 5, -3)));
}

}  // namespace
