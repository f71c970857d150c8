// Random cages through random sequences of editing operations: the cage
// invariants must hold after every step, and the surfaces must be buildable.
#include <gtest/gtest.h>

#include <random>

#include "model/spatch_obj.h"
#include "support/cage_builder.h"
#include "support/cage_checks.h"

namespace {

// Builds 3 to 14 vertices on whole coordinates from 0 to 6, so several may coincide, and 1 to 10
// curves of 2 to 5 knots. A curve may visit one vertex repeatedly, even in a row. Two knots is the
// least that the checker accepts.
void fillRandomCage(CSpatchObj& obj, std::mt19937& rng)
{
    const int vertexCount = 3 + int(rng() % 12);
    for (int i = 0; i < vertexCount; ++i)
        obj.addVertex(float(rng() % 7), float(rng() % 7), float(rng() % 7));
    const int curveCount = 1 + int(rng() % 10);
    for (int c = 0; c < curveCount; ++c) {
        SplineCurve* curve = obj.addCurve();
        curve->closed = rng() % 4 == 0;
        const int knots = 2 + int(rng() % 4);
        for (int k = 0; k < knots; ++k)
            obj.appendKnotOn(curve, obj.vertexAt(int(rng() % unsigned(vertexCount))));
    }
    obj.updateTangents();
}

// Replaces the selection: about one vertex in three is selected, the others are deselected. Hidden
// vertices are passed in too, so selectVertex is also tried on them.
void selectSome(CSpatchObj& obj, std::mt19937& rng)
{
    for (auto& v : obj.vertices)
        obj.selectVertex(v.get(), rng() % 3 == 0);
}

// Applies one random operation. The results of lathe and extrude are ignored, because a refusal
// for lack of a profile is a normal outcome here.
void runStep(CSpatchObj& obj, CSpatchObj& scratch, std::mt19937& rng)
{
    switch (rng() % 14) {
    case 0: selectSome(obj, rng); break;
    case 1: obj.selectConnected(); break;
    case 2: obj.invertSelection(); break;
    case 3: obj.hideSelected(); break;
    case 4: obj.showAllHidden(); break;
    case 5: obj.toggleInvisibility(); break;
    case 6: obj.flipSelected(Axis(rng() % 3)); break;
    case 7: obj.addWeight(rng() % 2 ? 0.1f : -0.2f); break;
    case 8: obj.setPeak(int(rng() % 2)); break;
    case 9: obj.deleteSelectedVertices(); break;
    case 10:
        obj.copySelectionTo(scratch);
        obj.appendGeometry(scratch);
        break;
    case 11: obj.lathe(2 + int(rng() % 5)); break;
    case 12: obj.extrude(); break;
    case 13: obj.selectInvisibleVertices(); break;
    }
}

}  // namespace

TEST(EditInvariants, RandomEditingKeepsTheCageConsistent)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        CSpatchObj obj;
        CSpatchObj scratch;
        fillRandomCage(obj, rng);
        // Lathe, extrude and append can multiply the cage, so growth ends the run early; the limit
        // is tested before a step, which may still overshoot it.
        for (int step = 0; step < 25 && obj.vertices.size() < 2000; ++step) {
            runStep(obj, scratch, rng);
            ASSERT_TRUE(cage::isConsistent(obj)) << "seed " << seed << " step " << step;
            ASSERT_TRUE(cage::isConsistent(scratch)) << "seed " << seed << " step " << step;
            if (step % 5 == 4) {
                obj.createAllSurfaces = int(rng() % 2);
                // Clean surfaces make the checker follow their knot pointers as well, which it
                // skips while they are dirty.
                obj.ensureSurfaces();
                ASSERT_EQ(obj.surfacesDirty, 0);
                ASSERT_TRUE(cage::isConsistent(obj)) << "seed " << seed << " step " << step;
                for (const auto& s : obj.surfaces)
                    obj.buildBezierNet(*s);
            }
        }
    }
}
