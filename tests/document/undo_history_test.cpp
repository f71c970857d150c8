// The undo history: every kind of edit taken back and brought back exactly,
// what makes a step and what does not, the budget, New, and the saved mark.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/light_list.h"
#include "document/object_edits.h"
#include "document/quon_doc.h"
#include "io/spatch/spatch_writer.h"
#include "scene/light_fields.h"
#include "support/cage_builder.h"
#include "support/recorded_messages.h"

namespace {

// All the scene holds that a user can see or export: the sPatch text of the
// objects (all of them, eight at a time) and what that text leaves out.
std::string sceneText(CQuonDoc& doc)
{
    // The text is compared as a string, so a field that isn't printed here can be lost by an undo
    // without a test noticing. A new scene or object field that undo must restore has to be added
    // below.
    TextOut out;
    std::vector<const CSpatchObj*> objects;
    for (const auto& o : doc.objects)
        objects.push_back(o.get());
    // With no objects, first == 0 still lets one pass through, so the writer is called with an
    // empty list. With twelve objects the passes cover 0 to 7 and 8 to 11, the min() keeping the
    // last group inside the list.
    for (size_t first = 0; first < objects.size() || first == 0; first += 8) {
        const auto end = objects.begin() + long(std::min(objects.size(), first + 8));
        writeSpatchText(out, std::vector<const CSpatchObj*>(objects.begin() + long(first), end));
    }
    // The motion blur target is printed by name, not address, because an undo may rebuild an
    // object at another address and the texts before and after must still match.
    for (const auto& o : doc.objects) {
        out.printf("object %s %u %d%d%d%d%d%d ->%s\n", o->name.c_str(), o->colour, o->exportEnabled, o->shown,
                   o->noShadow, o->editable, o->current, o->useMotionBlur,
                   o->motionBlurTarget ? o->motionBlurTarget->name.c_str() : "-");
        // The flags go out in list order, one triple for each vertex, so a changed selection shows
        // even when the geometry is the same.
        for (const auto& v : o->vertices)
            out.printf("%d%d%d ", v->selected, v->hidden, v->visible);
        out.str("\n");
    }
    // %g keeps six significant digits, so a smaller difference in a light's position or radius
    // would not show.
    for (const auto& l : doc.lights)
        out.printf("light %s %g %g %g k%d c%u r%g f%g cur%d\n", l->name.c_str(), l->position.x, l->position.y,
                   l->position.z, l->kind, l->color, l->radius, l->falloff, l->current);
    for (const auto& m : doc.materials)
        out.printf("material %s\n", m->name.c_str());
    // Empty slots are printed too, so a picture that comes back in the wrong slot changes the
    // text.
    for (const ReferencePicture& p : doc.referencePictures)
        out.printf("picture %s %s %g %g %g %d %d\n", p.path.c_str(), planeName(p.plane), p.centre[0], p.centre[1],
                   p.width, p.opacity, int(p.alsoInPerspective));
    return out.text;
}

// Replaces the selection instead of adding to it: the first n vertices are set and the rest
// cleared. With n = 1 on a square that had three selected, vertices 1 and 2 lose their mark. An n
// of 0 clears all, and one past the end selects all.
void selectFirst(CSpatchObj& o, int n)
{
    for (int i = 0; i < int(o.vertices.size()); ++i)
        o.selectVertex(o.vertexAt(i), i < n);
}

// box and square are plain pointers to objects that doc.objects owns. Once a step deletes an
// object its pointer is dead, and undo does not revive it, so such a test must fetch the object
// from doc.objects again.
class UndoHistoryTest : public ::testing::Test {
protected:
    CQuonDoc doc{DocumentMode::Batch};
    RecordedMessages messages;
    CSpatchObj* box = nullptr;
    CSpatchObj* square = nullptr;

    void SetUp() override
    {
        // The reset comes last so that everything built here is the starting state and not a step:
        // each test begins with nothing to undo and nothing modified. The edits rely on this
        // scene, with box current and two of its vertices selected, a light at index 0 and a
        // picture in slot 0.
        doc.onNewDocument();
        box = &cage::addBoxObject(doc, "box");
        square = &cage::addSquareObject(doc, "square");
        box->current = 1;
        selectFirst(*box, 2);
        cage::addLight(doc).name = "lamp";
        doc.newMaterial()->name = "steel";
        doc.referencePictures[0].path = "/pictures/top.png";
        doc.referencePictures[0].plane = PicturePlane::XZ;
        doc.history.reset(doc);
    }

    // Runs `edit` as one step named "Edit".
    bool step(const std::function<void()>& edit)
    {
        // The result is endStep()'s, true when a step was recorded. The edit returns void, so a
        // failed ASSERT inside it leaves just the edit and endStep() still closes the step.
        doc.history.beginStep("Edit");
        edit();
        return doc.history.endStep(doc);
    }
};

struct EditCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters and digits.
    const char* name;
    std::function<void(CQuonDoc&, CSpatchObj& box, CSpatchObj& square, UserMessages&)> edit;
};

// Each case gets its own fixture object and a fresh SetUp(), so an edit can delete or rebuild
// objects without disturbing the next case.
class EveryEdit : public UndoHistoryTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EveryEdit, UndoGivesBackTheSceneBeforeAndRedoTheSceneAfter)
{
    const std::string before = sceneText(doc);
    ASSERT_TRUE(step([&] { GetParam().edit(doc, *box, *square, messages); })) << "recorded nothing";
    const std::string after = sceneText(doc);
    // Guards the comparisons below. If sceneText() could not see the edit, before and after would
    // be equal and an undo that did nothing would pass.
    ASSERT_NE(before, after);

    ASSERT_TRUE(doc.history.undo(doc));
    EXPECT_EQ(sceneText(doc), before);
    ASSERT_TRUE(doc.history.redo(doc));
    EXPECT_EQ(sceneText(doc), after);
    // And once more, now that the objects were rebuilt by the first round.
    ASSERT_TRUE(doc.history.undo(doc));
    EXPECT_EQ(sceneText(doc), before);
    ASSERT_TRUE(doc.history.redo(doc));
    EXPECT_EQ(sceneText(doc), after);
}

INSTANTIATE_TEST_SUITE_P(Edits, EveryEdit,
                         ::testing::Values(EditCase{"MoveSelected",
                                                    [](CQuonDoc&, CSpatchObj& b, CSpatchObj&, UserMessages&) {
                                                        // Adds a quarter, which a float holds exactly at
                                                        // these sizes. The tangents are updated inside the
                                                        // step, so whatever they change belongs to the same
                                                        // undo.
                                                        for (auto& v : b.vertices)
                                                            if (v->selected)
                                                                v->x += 0.25f;
                                                        b.updateTangents();
                                                    }},
                                           EditCase{"DeleteSelected",
                                                    [](CQuonDoc&, CSpatchObj& b, CSpatchObj&, UserMessages&) {
                                                        b.deleteSelectedVertices();
                                                    }},
                                           EditCase{"ToggleInvisibility",
                                                    [](CQuonDoc&, CSpatchObj& b, CSpatchObj&, UserMessages&) {
                                                        b.toggleInvisibility();
                                                    }},
                                           EditCase{"HideSelection", [](CQuonDoc&, CSpatchObj& b, CSpatchObj&,
                                                                        UserMessages&) { b.hideSelected(); }},
                                           EditCase{"Flip", [](CQuonDoc&, CSpatchObj& b, CSpatchObj&,
                                                               UserMessages&) { b.flipSelected(Axis::Y); }},
                                           EditCase{"Weight", [](CQuonDoc&, CSpatchObj& b, CSpatchObj&,
                                                                 UserMessages&) { b.addWeight(0.1f); }},
                                           EditCase{"Peak", [](CQuonDoc&, CSpatchObj& b, CSpatchObj&,
                                                               UserMessages&) { b.setPeak(1); }},
                                           EditCase{"AddReferencePicture",
                                                    [](CQuonDoc& d, CSpatchObj&, CSpatchObj&, UserMessages&) {
                                                        // SetUp() fills just slot 0, so giving slot 2 a path
                                                        // adds a picture and leaves slot 1 between them
                                                        // empty.
                                                        d.referencePictures[2].path = "/pictures/front.png";
                                                    }},
                                           EditCase{
                                               "ChangeReferencePicture",
                                               [](CQuonDoc& d, CSpatchObj&, CSpatchObj&, UserMessages&) {
                                                   d.referencePictures[0].width = 3.5f;
                                                   d.referencePictures[0].opacity = 80;
                                               }},
                                           EditCase{"RemoveReferencePicture",
                                                    [](CQuonDoc& d, CSpatchObj&, CSpatchObj&, UserMessages&) {
                                                        // The slot is overwritten with a default picture,
                                                        // not erased, so the other slots keep their index.
                                                        d.referencePictures[0] = ReferencePicture();
                                                    }},
                                           EditCase{"Lathe", [](CQuonDoc&, CSpatchObj& b, CSpatchObj&,
                                                                UserMessages&) { ASSERT_TRUE(b.lathe(6)); }},
                                           EditCase{"Extrude", [](CQuonDoc&, CSpatchObj& b, CSpatchObj&,
                                                                  UserMessages&) { ASSERT_TRUE(b.extrude()); }},
                                           EditCase{
                                               "CutThenPasteElsewhere",
                                               [](CQuonDoc& d, CSpatchObj& b, CSpatchObj& s, UserMessages& m) {
                                                   // The order matters: the cut works while box is
                                                   // current, then square is made current so that the
                                                   // paste lands there. One undo has to restore both
                                                   // objects as well as which of them is current.
                                                   ASSERT_TRUE(d.cut(m));
                                                   makeObjectCurrent(d, &s);
                                                   ASSERT_TRUE(d.paste(m));
                                                   (void)b;
                                               }},
                                           EditCase{"NewObject",
                                                    [](CQuonDoc& d, CSpatchObj&, CSpatchObj&, UserMessages&) {
                                                        makeObjectCurrent(d, d.addNewObject());
                                                    }},
                                           EditCase{"CopyObject",
                                                    [](CQuonDoc& d, CSpatchObj& b, CSpatchObj&, UserMessages&) {
                                                        d.addObjectCopy(b);
                                                    }},
                                           EditCase{"DeleteObject",
                                                    [](CQuonDoc& d, CSpatchObj& b, CSpatchObj&, UserMessages&) {
                                                        // b refers to a freed object after this, so the edit
                                                        // must not touch it again.
                                                        deleteObject(d, &b);
                                                    }},
                                           EditCase{"Rename",
                                                    [](CQuonDoc& d, CSpatchObj& b, CSpatchObj&, UserMessages&) {
                                                        ASSERT_TRUE(renameObject(d, b, "crate"));
                                                    }},
                                           EditCase{"Colour",
                                                    [](CQuonDoc&, CSpatchObj& b, CSpatchObj&, UserMessages&) {
                                                        setObjectColour(b, 0x123456);
                                                    }},
                                           EditCase{"Boxes",
                                                    [](CQuonDoc&, CSpatchObj& b, CSpatchObj&, UserMessages&) {
                                                        setObjectBox(b, ObjectBox::Show, false);
                                                        setObjectBox(b, ObjectBox::DisableEdit, true);
                                                        setObjectBox(b, ObjectBox::NoShadow, true);
                                                    }},
                                           EditCase{"MotionBlurTarget",
                                                    [](CQuonDoc& d, CSpatchObj&, CSpatchObj& s, UserMessages&) {
                                                        setMotionBlurTarget(d, s, 0);
                                                    }},
                                           EditCase{"NewLight", [](CQuonDoc& d, CSpatchObj&, CSpatchObj&,
                                                                   UserMessages&) { addNewLight(d); }},
                                           EditCase{"DeleteLight",
                                                    [](CQuonDoc& d, CSpatchObj&, CSpatchObj&, UserMessages&) {
                                                        ASSERT_TRUE(deleteLight(d, *d.lights[0]));
                                                    }},
                                           EditCase{"LightField",
                                                    [](CQuonDoc& d, CSpatchObj&, CSpatchObj&, UserMessages&) {
                                                        commitLightField(*d.lights[0], LightField::Kind,
                                                                         kSpotLight);
                                                        commitLightField(*d.lights[0], LightField::Radius, 55);
                                                    }},
                                           EditCase{"ManyObjects",
                                                    [](CQuonDoc& d, CSpatchObj& b, CSpatchObj&, UserMessages&) {
                                                        // Ten copies and the two objects from SetUp() make
                                                        // twelve, which takes sceneText() past its first
                                                        // group of eight. The reference b survives the
                                                        // growing list because the list holds pointers to
                                                        // the objects.
                                                        for (int i = 0; i < 10; ++i)
                                                            d.addObjectCopy(b);
                                                    }},
                                           EditCase{"BlendAll",
                                                    [](CQuonDoc& d, CSpatchObj& b, CSpatchObj& s, UserMessages&) {
                                                        // The geometry is taken before the delete, since s
                                                        // is gone afterwards. The undo must shrink one
                                                        // object and bring back another in a single step.
                                                        b.appendGeometry(s);
                                                        deleteObject(d, &s);
                                                    }}),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UndoHistoryTest, StepsNamedAndWalkedInOrderAcrossSeveralObjects)
{
    // The three texts mark the ends of the two steps: s0 before both, s1 after the move, s2 after
    // the rename. Each undo or redo must land exactly on one of them.
    const std::string s0 = sceneText(doc);
    // The steps are opened by hand because step() gives each the same name, and the names are
    // checked here.
    doc.history.beginStep("Move");
    box->vertexAt(0)->y = 9;
    doc.history.endStep(doc);
    const std::string s1 = sceneText(doc);
    doc.history.beginStep("Rename");
    renameObject(doc, *square, "tile");
    doc.history.endStep(doc);
    const std::string s2 = sceneText(doc);

    EXPECT_EQ(doc.history.undoName(), "Rename");
    ASSERT_TRUE(doc.history.undo(doc));
    EXPECT_EQ(sceneText(doc), s1);
    // Between the two steps the names part: undo offers the move, which is still applied, and redo
    // the rename just taken back.
    EXPECT_EQ(doc.history.undoName(), "Move");
    EXPECT_EQ(doc.history.redoName(), "Rename");
    ASSERT_TRUE(doc.history.undo(doc));
    EXPECT_EQ(sceneText(doc), s0);
    // At the end of the history undo returns false and changes nothing, so the two redos that
    // follow still reach s2.
    EXPECT_FALSE(doc.history.undo(doc));
    ASSERT_TRUE(doc.history.redo(doc));
    ASSERT_TRUE(doc.history.redo(doc));
    EXPECT_EQ(sceneText(doc), s2);
    EXPECT_FALSE(doc.history.redo(doc));
}

TEST_F(UndoHistoryTest, AStepThatChangesNothingOrOnlyTheSelectionRecordsNothing)
{
    EXPECT_FALSE(step([] {}));
    EXPECT_FALSE(step([&] { box->selectAllVertices(1); }));
    EXPECT_FALSE(step([&] { makeObjectCurrent(doc, square); }));
    // The coordinate is written but keeps its value, so a step is judged by the resulting values
    // and not by whether something was assigned.
    EXPECT_FALSE(step([&] { box->vertexAt(0)->x += 0; }));
    EXPECT_FALSE(doc.history.canUndo());
    EXPECT_FALSE(doc.history.modified());
}

TEST_F(UndoHistoryTest, UndoBringsBackTheSelectionAndCurrentObjectTheStepStartedWith)
{
    // A selection made before the step is where the undo returns to, not
    // the selection of the last step.
    step([&] { box->vertexAt(0)->z = 5; });
    // This records no step, yet the selection and current object it leaves are what the later undo
    // must return to.
    step([&] {
        makeObjectCurrent(doc, square);
        selectFirst(*square, 3);
    });
    const std::string chosen = sceneText(doc);
    step([&] { square->vertexAt(0)->z = 7; });
    step([&] { selectFirst(*square, 1); });  // after the step: not kept by undo

    // A single undo is enough: the selection change made last added no step, so the newest one is
    // the move to z = 7.
    ASSERT_TRUE(doc.history.undo(doc));
    EXPECT_EQ(sceneText(doc), chosen);
    // Comparing addresses also shows that square was changed back in place and not replaced by a
    // new object.
    EXPECT_EQ(doc.currentObject(), square);
}

TEST_F(UndoHistoryTest, NestedStepsAreOneStep)
{
    doc.history.beginStep("Outer");
    step([&] { box->vertexAt(0)->x = 4; });
    step([&] { square->vertexAt(0)->x = 4; });
    // Two inner steps have ended by now, but the outer one stays open until its own endStep(),
    // which records both changes under the outer name.
    EXPECT_TRUE(doc.history.stepOpen());
    EXPECT_FALSE(doc.history.canUndo());  // not while a step is open
    EXPECT_TRUE(doc.history.endStep(doc));
    EXPECT_EQ(doc.history.undoCount(), 1u);
    EXPECT_EQ(doc.history.undoName(), "Outer");
}

TEST_F(UndoHistoryTest, ANewStepClearsRedo)
{
    step([&] { box->vertexAt(0)->x = 4; });
    doc.history.undo(doc);
    EXPECT_TRUE(doc.history.canRedo());
    step([&] { box->vertexAt(1)->x = 4; });
    EXPECT_FALSE(doc.history.canRedo());
    // The count is one, not two: the first step was undone and then dropped with the redo list.
    EXPECT_EQ(doc.history.undoCount(), 1u);
}

TEST_F(UndoHistoryTest, NewClearsTheHistory)
{
    // Two steps and one undo leave something on both sides, so the checks for undo and redo each
    // have something to be cleared.
    step([&] { box->vertexAt(0)->x = 4; });
    step([&] { box->vertexAt(0)->x = 5; });
    doc.history.undo(doc);
    doc.onNewDocument();
    EXPECT_FALSE(doc.history.canUndo());
    EXPECT_FALSE(doc.history.canRedo());
    EXPECT_FALSE(doc.history.modified());
    EXPECT_FALSE(doc.referencePictures[0].present()) << "a new scene has no reference picture";
}

TEST_F(UndoHistoryTest, TheBudgetDropsTheOldestStepsButKeepsTheNewest)
{
    cage::buildGrid(*square, 120, 120, 0, 0, 0, 1);  // some 14000 vertices
    // Makes the finished grid the starting state, so building it is not counted as a step.
    doc.history.reset(doc);
    const std::string start = sceneText(doc);
    for (int i = 0; i < 5; ++i)
        step([&] { square->vertexAt(i * 3000)->z += 1; });
    ASSERT_EQ(doc.history.undoCount(), 5u);
    const size_t fiveSteps = doc.history.memoryBytes();

    // One byte less than the five steps already use, so the sixth cannot fit beside them all. The
    // new budget takes effect when that step ends.
    doc.history.budgetBytes = fiveSteps - 1;
    step([&] { square->vertexAt(10)->z += 1; });
    EXPECT_LT(doc.history.undoCount(), 6u);  // the oldest went
    EXPECT_LE(doc.history.memoryBytes(), doc.history.budgetBytes);

    // No step fits in one byte, so this shows the exception: the newest is kept even when it alone
    // is over the budget.
    doc.history.budgetBytes = 1;
    step([&] { square->vertexAt(11)->z += 1; });
    EXPECT_EQ(doc.history.undoCount(), 1u);
    // Called on the spot: it undoes the one step left and returns the scene that gives.
    const std::string beforeLast = [&] {
        doc.history.undo(doc);
        return sceneText(doc);
    }();
    EXPECT_NE(beforeLast, start);  // the older steps are gone for good
    EXPECT_FALSE(doc.history.canUndo());
}

// However small the steps, a thousand are kept: the oldest go first, and
// undoing all that are left reaches the scene after the ones that went.
TEST_F(UndoHistoryTest, AThousandStepsAreKeptAndNoMore)
{
    ASSERT_EQ(doc.history.maxSteps, 1000u);
    const int extra = 3;
    std::string afterDropped;
    for (int i = 0; i < 1000 + extra; ++i) {
        step([&] { box->vertexAt(0)->x += 1; });
        // With extra = 3 this is taken at i = 2, after the third step, when x is 4. The 1003 steps
        // end at x = 1004, and a thousand undos lead back to 4, the same scene.
        if (i == extra - 1)
            afterDropped = sceneText(doc);
        EXPECT_EQ(doc.history.undoCount(), size_t(std::min(i + 1, 1000)));
    }
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(doc.history.undo(doc)) << "undo " << i;
    EXPECT_FALSE(doc.history.canUndo());
    EXPECT_EQ(sceneText(doc), afterDropped);
    EXPECT_EQ(box->vertexAt(0)->x, 1.0f + float(extra)) << "the box's first vertex started at x = 1";
}

TEST_F(UndoHistoryTest, ManySmallStepsOnALargeCageCostLittleMemory)
{
    cage::buildGrid(*square, 200, 200, 0, 0, 0, 1);
    doc.history.reset(doc);
    // Measured after the reset, so the image of the 40000 vertices is already in it and the
    // difference below is the cost of the steps.
    const size_t start = doc.history.memoryBytes();
    for (int i = 0; i < 100; ++i)
        step([&] { square->vertexAt(i * 37)->z += 1; });
    EXPECT_EQ(doc.history.undoCount(), 100u);
    // One image of the scene plus at most one chunk of vertices per step.
    EXPECT_LT(doc.history.memoryBytes() - start, 100 * (kVerticesPerChunk * 16 + 4096));
}

TEST_F(UndoHistoryTest, TheModifiedMarkFollowsTheSavedState)
{
    EXPECT_FALSE(doc.history.modified());
    step([&] { box->vertexAt(0)->x = 4; });
    EXPECT_TRUE(doc.history.modified());
    doc.history.markSaved();
    EXPECT_FALSE(doc.history.modified());
    doc.history.undo(doc);
    EXPECT_TRUE(doc.history.modified());
    doc.history.redo(doc);
    EXPECT_FALSE(doc.history.modified());
    // The saved state now lies on the redo side, and the next step discards it. The scene then
    // looks as it did when saved but still counts as modified, because the mark follows a place in
    // the history and not the contents.
    doc.history.undo(doc);
    step([&] { box->vertexAt(0)->x = 4; });  // the same change, a new state
    EXPECT_TRUE(doc.history.modified());
}

TEST_F(UndoHistoryTest, UndoOfADeleteGivesTheObjectBackWithTheTargetsThatNamedIt)
{
    // Set before the reset, so the link is part of the starting state and the delete is the one
    // step to undo.
    square->motionBlurTarget = box;
    doc.history.reset(doc);
    step([&] { deleteObject(doc, box); });
    ASSERT_EQ(doc.objects.size(), 1u);
    // The delete must clear the link, or square would keep a pointer to a freed object. The undo
    // then has to restore a field of an object that was not itself deleted.
    EXPECT_EQ(square->motionBlurTarget, nullptr);
    doc.history.undo(doc);
    ASSERT_EQ(doc.objects.size(), 2u);
    EXPECT_EQ(doc.objects[0]->name, "box");
    EXPECT_EQ(doc.objects[1].get(), square);  // untouched objects stay the same objects
    // Compared with the list entry and not with box, which still holds the address of the deleted
    // object.
    EXPECT_EQ(square->motionBlurTarget, doc.objects[0].get());
    EXPECT_EQ(doc.currentObject(), doc.objects[0].get());
}

TEST_F(UndoHistoryTest, AnUntouchedObjectIsNotCopiedAgain)
{
    cage::buildGrid(*square, 100, 100, 0, 0, 0, 1);
    doc.history.reset(doc);
    const size_t start = doc.history.memoryBytes();
    step([&] { box->vertexAt(0)->x = 4; });
    // The other cage has 10000 vertices, so even one byte for each would break this limit. It
    // holds only if the step shares the stored image of square.
    EXPECT_LT(doc.history.memoryBytes() - start, 4096u);
}

}  // namespace
