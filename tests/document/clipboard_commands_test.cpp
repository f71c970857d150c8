/*
 * Runs copy, cut, paste and the object panel's copy on a batch document and checks geometry,
 * selection, messages and redraws. The fixture starts each test with a source object, a square
 * plus a loose point, and a target with two points. Neither is current, so a test first makes one
 * current, then selects vertices, then calls the command. Geometry travels through the document's
 * clipboard, while the fake windows count redraws and the recorded messages show refusals.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "document/quon_doc.h"
#include "document/random_colour.h"
#include "document_fixture.h"
#include "support/cage_builder.h"

namespace {

// A closed square of four two-knot curves starting at (x0, 0, 0), the first
// knot of each side with a weight of its own so that copies can be told apart.
void addSquare(CSpatchObj& obj, float x0)
{
    // Counting from the existing curves lets the square be added to an object that already has
    // some. The weights run 0.25, 0.35, 0.45, 0.55.
    const size_t firstSide = obj.curves.size();
    cage::buildSquare(obj, x0, 0, 0, 1);
    for (size_t i = 0; i < 4; ++i)
        obj.curves[firstSide + i]->knotAt(0)->weight = 0.25f + 0.1f * float(i);
}

// Indices come out in ascending order, so tests can compare them with a plain list.
std::vector<int> selectedIndices(const CSpatchObj& obj)
{
    std::vector<int> out;
    for (size_t i = 0; i < obj.vertices.size(); ++i)
        if (obj.vertices[i]->selected)
            out.push_back(int(i));
    return out;
}

class ClipboardTest : public DocumentTest {
protected:
    // The folder belongs to the base class and so exists before this member is built.
    CQuonDoc doc{DocumentMode::Batch, folder};
    RecordedMessages messages;
    FakeViewportWindow viewports[kWindowCount];
    // Both point into doc.objects and must not be used once onNewDocument() has emptied that list.
    CSpatchObj* source = nullptr;
    CSpatchObj* target = nullptr;

    void SetUp() override
    {
        DocumentTest::SetUp();
        doc.onNewDocument();
        for (int i = 0; i < kWindowCount; ++i)
            doc.registerWindow(&viewports[i], viewportRole(i));
        source = doc.newObject();
        source->name = "source";
        addSquare(*source, 0);
        // Gets index 4, after the corners 0 to 3.
        source->addVertex(9, 9, 9);  // not connected to the square
        target = doc.newObject();
        target->name = "target";
        // These take indices 0 and 1, so the first pasted vertex becomes index 2.
        target->addVertex(-5, 0, 0);
        target->addVertex(-6, 0, 0);
    }

    // Clears the flag on the other objects as well, so that no two are current at once.
    void makeCurrent(CSpatchObj* obj)
    {
        for (auto& o : doc.objects)
            o->current = o.get() == obj;
    }

    // How often all four editing windows were redrawn (-1 if they differ).
    int redraws() const
    {
        for (const FakeViewportWindow& v : viewports)
            if (v.repaints != viewports[0].repaints)
                return -1;
        return viewports[0].repaints;
    }
};

TEST_F(ClipboardTest, EnableRules)
{
    EXPECT_FALSE(doc.canCopy()) << "no current object";
    EXPECT_FALSE(doc.canPaste());
    makeCurrent(source);
    EXPECT_FALSE(doc.canCopy()) << "nothing selected";
    EXPECT_FALSE(doc.canCut());
    EXPECT_FALSE(doc.canPaste()) << "empty clipboard";
    source->selectVertex(source->vertexAt(0), 1);
    EXPECT_TRUE(doc.canCopy());
    EXPECT_TRUE(doc.canCut());
    ASSERT_TRUE(doc.copy());
    EXPECT_TRUE(doc.canPaste());
    // The clipboard is still full here, so the missing current object is the reason for the
    // refusal. paste() checks this itself and does not rely on its caller having asked canPaste().
    for (auto& o : doc.objects)
        o->current = 0;
    EXPECT_FALSE(doc.canPaste());
    EXPECT_FALSE(doc.paste(messages));
}

TEST_F(ClipboardTest, CopyTakesWhatIsConnectedToTheSelectionAndReplacesTheClipboard)
{
    makeCurrent(source);
    source->selectVertex(source->vertexAt(4), 1);  // the lone vertex
    ASSERT_TRUE(doc.copy());
    EXPECT_EQ(doc.clipboard.vertices.size(), 1u);
    // Without clearing the selection the loose vertex would be copied again, giving 5 vertices
    // instead of 4.
    source->selectAllVertices(0);
    // One selected corner is enough: the curves lead from it to the other three.
    source->selectVertex(source->vertexAt(2), 1);
    ASSERT_TRUE(doc.copy());
    EXPECT_EQ(doc.clipboard.vertices.size(), 4u) << "the earlier copy is gone";
    EXPECT_EQ(doc.clipboard.curves.size(), 4u);
    EXPECT_EQ(source->vertices.size(), 5u) << "copy leaves the object alone";
}

TEST_F(ClipboardTest, PastingTwiceAddsTwoCopiesAndSelectsOnlyTheSecond)
{
    makeCurrent(source);
    source->selectVertex(source->vertexAt(0), 1);
    ASSERT_TRUE(doc.copy());
    makeCurrent(target);
    // Selected beforehand to show that a paste clears the old selection.
    target->selectVertex(target->vertexAt(0), 1);

    ASSERT_TRUE(doc.paste(messages));
    EXPECT_EQ(target->vertices.size(), 6u);
    EXPECT_EQ(selectedIndices(*target), (std::vector<int>{2, 3, 4, 5}));
    ASSERT_TRUE(doc.paste(messages));
    // 2 own vertices plus two copies of 4.
    EXPECT_EQ(target->vertices.size(), 10u);
    EXPECT_EQ(target->curves.size(), 8u);
    EXPECT_EQ(selectedIndices(*target), (std::vector<int>{6, 7, 8, 9}));
    // The copy lands where the original was, without an offset.
    EXPECT_TRUE(target->vertexAt(6)->sameComponents(Vector3(0, 0, 0)));
    EXPECT_EQ(redraws(), 2) << "one for each paste";
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(doc.clipboard.vertices.size(), 4u) << "paste keeps the clipboard";
}

TEST_F(ClipboardTest, CutRemovesWhatItCopied)
{
    makeCurrent(source);
    source->selectVertex(source->vertexAt(1), 1);
    ASSERT_TRUE(doc.cut(messages));
    EXPECT_EQ(doc.clipboard.vertices.size(), 4u);
    // Of the 5 vertices only the loose one stays, and it moves from index 4 to index 0.
    ASSERT_EQ(source->vertices.size(), 1u);
    EXPECT_TRUE(source->vertexAt(0)->sameComponents(Vector3(9, 9, 9)));
    EXPECT_TRUE(source->curves.empty());
    EXPECT_EQ(redraws(), 1);
}

TEST_F(ClipboardTest, ObjectsThatMayNotBeEditedRefuseCutAndPaste)
{
    makeCurrent(source);
    source->selectVertex(source->vertexAt(0), 1);
    // Filled while the current object is still editable, so that the later refusal cannot come
    // from an empty clipboard.
    ASSERT_TRUE(doc.copy());
    makeCurrent(target);
    target->editable = 0;
    // Gives the cut something to take, and shows that a refused paste leaves the selection as it
    // was.
    target->selectVertex(target->vertexAt(1), 1);

    EXPECT_FALSE(doc.paste(messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "Disable Edit Select Object");
    EXPECT_EQ(messages.shown[0].second, "error");
    EXPECT_EQ(target->vertices.size(), 2u);
    EXPECT_EQ(selectedIndices(*target), std::vector<int>{1});

    EXPECT_FALSE(doc.cut(messages));
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(target->vertices.size(), 2u);
    // Had the cut copied first, the clipboard would now hold the target's single selected vertex.
    EXPECT_EQ(doc.clipboard.vertices.size(), 4u) << "the refused cut copied nothing";
    EXPECT_EQ(redraws(), 0);
}

TEST_F(ClipboardTest, TheClipboardSurvivesANewScene)
{
    makeCurrent(source);
    source->selectVertex(source->vertexAt(0), 1);
    ASSERT_TRUE(doc.copy());
    doc.onNewDocument();
    ASSERT_TRUE(doc.objects.empty());
    CSpatchObj* fresh = doc.addNewObject();
    fresh->current = 1;
    ASSERT_TRUE(doc.paste(messages));
    EXPECT_EQ(fresh->vertices.size(), 4u);
    EXPECT_EQ(fresh->curves.size(), 4u);
}

TEST_F(ClipboardTest, PanelCopyTakesGeometryNameAndANewColourButNotTheFlags)
{
    source->name = "box";
    source->editable = 0;
    source->shown = 0;
    source->motionBlurTarget = target;
    // Objects and lights share one set of names, so this light forces the copy on to the suffix
    // 01.
    doc.newLight()->name = "box(copy)";
    std::srand(5);
    CSpatchObj* copy = doc.addObjectCopy(*source);
    EXPECT_EQ(copy->name, "box(copy)01");
    // Seeding again with the same value repeats the colour, provided the copy draws it from the
    // first random numbers after the seed. An earlier call to rand() in addObjectCopy() would
    // break this.
    std::srand(5);
    EXPECT_EQ(copy->colour, randomColour());
    EXPECT_EQ(copy->editable, 1);
    EXPECT_EQ(copy->shown, 1);
    EXPECT_EQ(copy->motionBlurTarget, nullptr);
    ASSERT_EQ(copy->vertices.size(), source->vertices.size());
    ASSERT_EQ(copy->curves.size(), source->curves.size());
    // The four weights differ, so curves copied in another order would be noticed.
    for (size_t i = 0; i < copy->curves.size(); ++i)
        EXPECT_EQ(copy->curveAt(int(i))->knotAt(0)->weight, source->curveAt(int(i))->knotAt(0)->weight);
    EXPECT_EQ(doc.objects.back().get(), copy);
}

}  // namespace
