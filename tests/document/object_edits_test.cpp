// The object panel's edits and redraws, and the names of new materials,
// on a document without any window of the desktop program.
#include "document/name_order.h"
#include "document/object_edits.h"
#include "view/object_redraws.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "document/quon_doc.h"
#include "support/cage_builder.h"
#include "support/fake_viewport_window.h"

namespace {

// The test framework builds a new fixture for each test, so objects, lights, materials and names
// from one test never reach the next. Batch mode keeps the settings file out of it: the document
// neither reads it at the start nor saves it at the end.
class ObjectEditsTest : public ::testing::Test {
protected:
    CQuonDoc doc{DocumentMode::Batch};
};

// Counts the vertices whose selected flag is not zero. A square object has four, so 4 means
// everything is selected and 0 that the selection was cleared.
int selectedCount(const CSpatchObj& o)
{
    return int(std::count_if(o.vertices.begin(), o.vertices.end(), [](const auto& v) { return v->selected; }));
}

}  // namespace

TEST_F(ObjectEditsTest, ChoosingAnObjectTakesCurrentAndSelectionFromThePreviousOne)
{
    CSpatchObj& a = cage::addSquareObject(doc, "a");
    CSpatchObj& b = cage::addSquareObject(doc, "b");
    makeObjectCurrent(doc, &a);
    a.selectAllVertices(1);
    b.selectAllVertices(1);  // not current: its selection is not the panel's business
    // Only the previous current object loses its selection. The four vertices of b were selected
    // before it became current and have to stay so.
    makeObjectCurrent(doc, &b);
    EXPECT_EQ(doc.currentObject(), &b);
    EXPECT_EQ(a.current, 0);
    EXPECT_EQ(selectedCount(a), 0);
    EXPECT_EQ(selectedCount(b), 4);
    // Choosing the current object again keeps its selection.
    makeObjectCurrent(doc, &b);
    EXPECT_EQ(selectedCount(b), 4);
    // Null is a valid choice: it leaves no object current and still clears the selection of the
    // one that was.
    makeObjectCurrent(doc, nullptr);
    EXPECT_EQ(doc.currentObject(), nullptr);
    EXPECT_EQ(selectedCount(b), 0);
}

TEST_F(ObjectEditsTest, DeleteClearsMotionBlurTargetsAndSaysWhetherTheWindowsMustRedraw)
{
    CSpatchObj& target = cage::addSquareObject(doc, "target");
    CSpatchObj& user = cage::addObject(doc, "user");
    CSpatchObj& other = cage::addObject(doc, "other");
    // The targets form a chain, other to user to target. Each deletion therefore has one pointer
    // to clear, and the first one also shows that a pointer to a surviving object is left alone.
    user.motionBlurTarget = &target;
    other.motionBlurTarget = &user;
    EXPECT_TRUE(deleteObject(doc, &target));  // it had vertices
    EXPECT_EQ(user.motionBlurTarget, nullptr);
    EXPECT_EQ(other.motionBlurTarget, &user);
    ASSERT_EQ(doc.objects.size(), 2u);
    EXPECT_FALSE(deleteObject(doc, &user));  // an empty object needs no redraw
    EXPECT_EQ(other.motionBlurTarget, nullptr);
    // An object that is not in the document's list is refused with false, and the list keeps its
    // one remaining entry.
    CSpatchObj stranger;
    EXPECT_FALSE(deleteObject(doc, &stranger));
    EXPECT_EQ(doc.objects.size(), 1u);
}

// Names are compared byte for byte, so "Box" and "box " are free while "box" is taken. Control
// characters are refused wherever they stand in the name, with the tab as the exception, and text
// outside ASCII passes.
TEST_F(ObjectEditsTest, ChangeNameRefusesEmptyNamesAndNamesOfObjectsLightsAndMaterials)
{
    CSpatchObj& box = cage::addObject(doc, "box");
    doc.newLight()->name = "lamp";
    doc.newMaterial()->name = "wood";
    const struct {
        // A std::string and not a char pointer, because one case holds a zero byte in the middle.
        // Its length of 6 is passed explicitly; without it the name would end at "nul" and be
        // accepted.
        std::string name;
        bool accepted;
    } cases[] = {
        {"", false},           {"box", false},
        {"lamp", false},       {"wood", false},
        {"Box", true},         {"box ", true},
        {"crate", true},       {"箱", true},
        {"two\nlines", false}, {"cr\rin", false},
        {"tab\tin", true},     {"esc\x1b[31m", false},
        {"form\ffeed", false}, {std::string("nul\0in", 6), false},
        {"del\x7f", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNameAcceptable(doc, c.name), c.accepted) << '"' << c.name << '"';
    // A refused rename returns false and must leave the old name in place.
    EXPECT_FALSE(renameObject(doc, box, "lamp"));
    EXPECT_EQ(box.name, "box");
    EXPECT_TRUE(renameObject(doc, box, "crate"));
    EXPECT_EQ(box.name, "crate");
    EXPECT_TRUE(isNameAcceptable(doc, "box"));  // free again
}

TEST_F(ObjectEditsTest, BoxesSetTheirFlagsAndDisableEditIsTheNegationOfEditable)
{
    CSpatchObj& o = cage::addObject(doc, "o");
    const struct {
        ObjectBox box;
        // Pointer to the member that the box drives, so that one loop can check every row.
        int CBaseObj::*flag;
        // Flag value while the box is ticked; the unticked value is 1 minus this. For DisableEdit
        // it is 0: ticking sets editable to 0 and unticking sets it to 1.
        int whenTicked;
    } cases[] = {
        {ObjectBox::Show, &CBaseObj::shown, 1},
        {ObjectBox::Export, &CBaseObj::exportEnabled, 1},
        {ObjectBox::NoShadow, &CBaseObj::noShadow, 1},
        {ObjectBox::DisableEdit, &CBaseObj::editable, 0},
        {ObjectBox::UseMotionBlur, &CBaseObj::useMotionBlur, 1},
    };
    for (const auto& c : cases) {
        setObjectBox(o, c.box, true);
        EXPECT_EQ(o.*c.flag, c.whenTicked);
        EXPECT_TRUE(objectBoxTicked(o, c.box));
        setObjectBox(o, c.box, false);
        EXPECT_EQ(o.*c.flag, 1 - c.whenTicked);
        EXPECT_FALSE(objectBoxTicked(o, c.box));
    }
}

TEST_F(ObjectEditsTest, MotionBlurChoicesAreTheOtherObjectsSortedWithTheirPositions)
{
    CSpatchObj& self = cage::addObject(doc, "mid");
    cage::addObject(doc, "Zed");
    cage::addObject(doc, "alpha");
    cage::addObject(doc, "Beta");
    // The list is sorted by name, but each position is the index in doc.objects. With mid 0, Zed
    // 1, alpha 2 and Beta 3, the choices come out as alpha 2, Beta 3, Zed 1.
    const std::vector<ObjectChoice> choices = motionBlurChoices(doc, self);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].name, "alpha");
    EXPECT_EQ(choices[0].position, 2);
    EXPECT_EQ(choices[1].name, "Beta");
    EXPECT_EQ(choices[2].name, "Zed");
    setMotionBlurTarget(doc, self, choices[1].position);
    EXPECT_EQ(self.motionBlurTarget, doc.objects[3].get());
    setMotionBlurTarget(doc, self, 9);  // outside the list: nothing changes
    EXPECT_EQ(self.motionBlurTarget, doc.objects[3].get());

    CQuonDoc lonely{DocumentMode::Batch};
    EXPECT_TRUE(motionBlurChoices(lonely, cage::addObject(lonely, "only")).empty());
}

TEST(NameOrder, LettersWithoutCaseThenBytes)
{
    const std::vector<std::string> sorted = {
        "", "a", "A(copy)", "a(copy)", "abc", "ABD", "b", "patch_obj_00", "patch_obj_09", "patch_obj_10", "Zed"};
    // Every pair is compared in both directions and each name with itself, so equal names must
    // give false, as a sort predicate requires. Case decides only between names that are otherwise
    // equal: "abc" precedes "ABD", while "A(copy)" precedes "a(copy)" by its bytes.
    for (size_t i = 0; i < sorted.size(); ++i)
        for (size_t j = 0; j < sorted.size(); ++j)
            EXPECT_EQ(nameOrderLess(sorted[i], sorted[j]), i < j)
                << '"' << sorted[i] << "\" \"" << sorted[j] << '"';
}

TEST_F(ObjectEditsTest, NewMaterialsCountInTheSharedNameSpace)
{
    EXPECT_EQ(doc.addNewMaterial()->name, "material_00");
    // An object holds 01 and a light holds 02, so the next material has to skip both and take 03.
    cage::addObject(doc, "material_01");
    doc.newLight()->name = "material_02";
    EXPECT_EQ(doc.addNewMaterial()->name, "material_03");
    // Fills 04 to 09, so that the next name has to pass from a padded digit to a full two-digit
    // number.
    for (int i = 4; i <= 9; ++i)
        doc.addNewMaterial();
    EXPECT_EQ(doc.materials.back()->name, "material_09");
    EXPECT_EQ(doc.addNewMaterial()->name, "material_10");
    EXPECT_EQ(doc.addNewMaterial()->name, "material_11");
    // A material blocks the object panel's name as much as an object does.
    doc.newMaterial()->name = "patch_obj_00";
    EXPECT_EQ(doc.addNewObject()->name, "patch_obj_01");
}

TEST_F(ObjectEditsTest, EachEditRedrawsWhatItsWindowsShow)
{
    FakeViewportWindow windows[kWindowCount] = {FakeViewportWindow(0), FakeViewportWindow(1),
                                                FakeViewportWindow(2), FakeViewportWindow(3)};
    for (int i = 0; i < kWindowCount; ++i)
        doc.registerWindow(&windows[i], viewportRole(i));
    CSpatchObj& o = cage::addSquareObject(doc, "o");
    // Display settings are kept per window. Window 1 hides its vertices and so gets only its
    // curves redrawn after a change of the current object; window 2 shows surfaces and is the one
    // that a colour change reaches.
    doc.settings.showVertices[1] = 0;
    doc.settings.showSurfaces[2] = 1;
    using R = FakeViewportWindow::Redraw;

    redrawAfterCurrentChange(doc);
    for (int i = 0; i < kWindowCount; ++i)
        EXPECT_EQ(windows[i].redrawLog, std::vector<R>{i == 1 ? R::Curves : R::Full}) << "window " << i;

    for (auto& w : windows)
        w.clearRecords();
    redrawAfterColourChange(doc, o);
    for (int i = 0; i < kWindowCount; ++i)
        EXPECT_EQ(windows[i].objectSurfaceRedraws.size(), i == 2 ? 1u : 0u) << "window " << i;
    EXPECT_EQ(windows[2].objectSurfaceRedraws[0], &o);
    EXPECT_EQ(windows[0].redrawLog.size(), 0u);

    for (auto& w : windows)
        w.clearRecords();
    // The flag is set before the call because the redraw depends on its new value: a shown object
    // is drawn by itself, while hiding one redraws the whole window.
    o.shown = 1;
    redrawAfterShowChange(doc, o);
    o.shown = 0;
    redrawAfterShowChange(doc, o);
    for (auto& w : windows)
        EXPECT_EQ(w.redrawLog, (std::vector<R>{R::Object, R::Full}));
}
