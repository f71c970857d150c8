// The writer's numbering across layers with several curves each, the export
// of a document's objects whatever their flags, and the import's names,
// colours, switches and visibility.
#include <gtest/gtest.h>

#include <set>

#include "document/quon_doc.h"
#include "io/spatch/spatch_import.h"
#include "io/spatch/spatch_reader.h"
#include "io/spatch/spatch_writer.h"
#include "support/test_paths.h"

namespace {

// Object 0: u0(0,0,0) u1(1,0,0) u2(0,1,0), curves a0 u0-u1 and a1 u1-u2
// (a1's second knot a peak of weight 0.5). Object 1: w0(2,0,1.5) and the
// invisible w1(3,0,-1), the closed curve b0 w1-w0. Selection, hiding and the
// object flags are not written.
struct TwoObjects {
    CSpatchObj first, second;
    TwoObjects()
    {
        // Points go out in the order they are added, object after object, so u0 to u2 get the file
        // numbers 0 to 2 and w0 and w1 get 3 and 4.
        PatchVertex* u0 = first.addVertex(0, 0, 0);
        PatchVertex* u1 = first.addVertex(1, 0, 0);
        PatchVertex* u2 = first.addVertex(0, 1, 0);
        SplineCurve* a0 = first.addCurve();
        first.appendKnotOn(a0, u0);
        first.appendKnotOn(a0, u1);
        SplineCurve* a1 = first.addCurve();
        first.appendKnotOn(a1, u1);
        // The extra arguments are the peak flag and the weight, written as "2 0 0.500000". Knots
        // added without them come out as "1 0.300000", so the file's flag is 0 for a peak and 1
        // for a smooth knot.
        first.appendKnotOn(a1, u2, 1, 0.5f);
        // From here on the states differ from a fresh object's, so a writer that filtered on any
        // of them would lose points and fail the text comparison.
        first.selectVertex(u0, 1);
        u2->hidden = 1;
        first.exportEnabled = 0;
        first.shown = 0;
        first.editable = 0;

        PatchVertex* w0 = second.addVertex(2, 0, 1.5f);
        PatchVertex* w1 = second.addVertex(3, 0, -1);
        w1->visible = 0;
        SplineCurve* b0 = second.addCurve();
        b0->closed = 1;
        // Knot 0 sits on the later vertex, so knot order and point order differ: w0's link reads
        // "2 1" and w1's "2 0". Curve number 2 is the two curves of the first object plus b0's own
        // index 0.
        second.appendKnotOn(b0, w1);
        second.appendKnotOn(b0, w0);
    }
};

// The text is compared whole, down to the missing newline after end_patches. Model z is negated on
// the way out: 1.5 becomes -1.500000, and a plain 0 becomes a negative zero, which prints as
// -0.000000.
const char* const kTwoObjectsText =
    "sPatches\nversion 2\nvisibility FALSE\nselection FALSE\n"
    "num_points 5\n"
    "\t0.000000 0.000000 -0.000000\n\t\t0\n\t\t0\n\t\t1\n\t\t0 0\n"
    "\t1.000000 0.000000 -0.000000\n\t\t0\n\t\t0\n\t\t2\n\t\t0 1\n\t\t1 0\n"
    "\t0.000000 1.000000 -0.000000\n\t\t0\n\t\t0\n\t\t1\n\t\t1 1\n"
    "\t2.000000 0.000000 -1.500000\n\t\t1\n\t\t0\n\t\t1\n\t\t2 1\n"
    "\t3.000000 0.000000 1.000000\n\t\t1\n\t\t1\n\t\t1\n\t\t2 0\n"
    "\n"
    "num_curves 3\n"
    "\t2 0\n\t\t0 1 0.300000\n\t\t1 1 0.300000\n"
    "\t2 0\n\t\t1 1 0.300000\n\t\t2 0 0.500000\n"
    "\t2 1\n\t\t4 1 0.300000\n\t\t3 1 0.300000\n"
    "end_patches";

TEST(AuditSpatchWriter, LaterLayersCountTheEarlierLayersPointsAndCurves)
{
    TwoObjects t;
    TextOut out;
    writeSpatchText(out, {&t.first, &t.second});
    EXPECT_EQ(out.text, kTwoObjectsText);
}

TEST(AuditSpatchWriter, ExportWritesTheDocumentsFirstEightObjectsWhateverTheirFlags)
{
    const std::string dir = makeScratchDir("audit-spatch-export");
    CQuonDoc doc(DocumentMode::Batch, dir);
    TwoObjects t;
    // The document owns its objects: move the fixture's cages into new ones.
    for (CSpatchObj* from : {&t.first, &t.second}) {
        auto obj = std::make_unique<CSpatchObj>();
        // Only the cage comes over in this call; the three object switches are then set one by
        // one, so that the export meets objects that are switched off.
        obj->appendGeometry(*from);
        obj->exportEnabled = from->exportEnabled;
        obj->shown = from->shown;
        obj->editable = from->editable;
        doc.objects.push_back(std::move(obj));
    }
    // Set directly on the document's objects, so the test does not depend on appendGeometry
    // carrying these two flags over.
    doc.objects[0]->vertexAt(0)->selected = 1;
    doc.objects[0]->vertexAt(2)->hidden = 1;
    // Seven one-point objects after the two cages make nine. They sit at indices 2 to 8 with x
    // from 100 to 106, so each x tells which object was written.
    for (int i = 0; i < 7; ++i) {
        auto extra = std::make_unique<CSpatchObj>();
        extra->addVertex(100.0f + float(i), 0, 0);
        doc.objects.push_back(std::move(extra));
    }
    const std::string path = dir + "/out.spt";
    std::string error;
    ASSERT_TRUE(exportSpatchFile(path, doc, error)) << error;
    const std::string text = readWholeFile(path);
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with check.
    EXPECT_EQ(text.rfind("sPatches\n", 0), 0u);
    // Eleven points are the cages' 3 and 2 plus one from each of the six extras that fit. The
    // first record is u0, present although its object is neither shown nor enabled for export.
    EXPECT_NE(text.find("num_points 11\n\t0.000000 0.000000 -0.000000\n\t\t0\n\t\t0\n\t\t1\n\t\t0 0\n"),
              std::string::npos);
    // x 105 belongs to the object at index 7, which is the last layer number a file can get from
    // here.
    EXPECT_NE(text.find("\t105.000000 0.000000 -0.000000\n\t\t7\n"), std::string::npos);
    EXPECT_EQ(text.find("106.000000"), std::string::npos);  // the ninth object
    // The closed curve still names points 4 and 3, so its numbering came through the copy into the
    // document's objects unchanged.
    EXPECT_NE(text.find("\t2 1\n\t\t4 1 0.300000\n\t\t3 1 0.300000\n"), std::string::npos);
    removeTree(dir);
}

TEST(AuditSpatchImport, DefaultLayerColoursAreTheDialogsTable)
{
    const int rgb[8][3] = {{234, 252, 190}, {204, 251, 250}, {186, 170, 242}, {250, 205, 249},
                           {242, 140, 142}, {239, 203, 173}, {249, 245, 191}, {193, 193, 193}};
    const SpatchImportOptions options;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(kDefaultLayerColours[i], packColour(rgb[i][0], rgb[i][1], rgb[i][2])) << "Layer" << i + 1;
        // Fresh options carry the same table, so an import without any choice by the user gives
        // these colours.
        EXPECT_EQ(options.layerColours[i], kDefaultLayerColours[i]) << "Layer" << i + 1;
    }
    EXPECT_FALSE(options.shiftCenter);
}

NameInUse takenFrom(const std::set<std::string>& names)
{
    // The set is captured by value: callers pass temporaries, and a captured reference would
    // dangle once this function returns. Names added to the caller's set later are not seen, so a
    // new function is made for each import.
    return [names](const std::string& n) { return names.count(n) > 0; };
}

std::vector<std::unique_ptr<CSpatchObj>> importText(const std::string& text, const std::string& title,
                                                    const SpatchImportOptions& options,
                                                    const std::set<std::string>& taken = {})
{
    SpatchReadResult read;
    std::string error;
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(readSpatchFile(text, 2, read, error)) << error;
    return importSpatchLayers(read, title, options, takenFrom(taken));
}

// Square (0,0) (1,0) (1,1) (0,1) in one layer, four two-knot curves head to
// tail; point 2 carries the given invisible flag and every point the layer.
std::string squareFile(int layer, int invisible)
{
    // A point record is x y z, layer, invisible flag, link count, then a curve and knot number per
    // link. Point 2 ends in "2 1 1 2 0": two links, to knot 1 of curve 1 and knot 0 of curve 2,
    // matching the curve records below.
    const std::string l = std::to_string(layer);
    return "sPatches version 2 visibility FALSE selection FALSE\n"
           "num_points 4\n"
           "0 0 0 " + l + " 0 2 0 0 3 1\n"
           "1 0 0 " + l + " 0 2 0 1 1 0\n"
           "1 1 0 " + l + " " + std::to_string(invisible) + " 2 1 1 2 0\n"
           "0 1 0 " + l + " 0 2 2 1 3 0\n"
           "num_curves 4\n"
           "2 0 0 1 0.3 1 1 0.3\n"
           "2 0 1 1 0.3 2 1 0.3\n"
           "2 0 2 1 0.3 3 1 0.3\n"
           "2 0 3 1 0.3 0 1 0.3\n"
           "end_patches";
}

TEST(AuditSpatchImport, LastLayerAloneIsNamedLayer8ColouredAndCurrent)
{
    // Layers 0 to 6 are empty and give no objects, so the only result is at index 0 while its name
    // and colour still come from layer 7.
    const auto objects = importText(squareFile(7, 0), "t", SpatchImportOptions());
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->name, "t[Layer8]");
    EXPECT_EQ(objects[0]->colour, packColour(193, 193, 193));
    EXPECT_EQ(objects[0]->current, 1);
    EXPECT_EQ(objects[0]->surfaces.size(), 1u);
}

TEST(AuditSpatchImport, InvisibleCornerLeavesTheLoopWithoutASurface)
{
    const auto hole = importText(squareFile(0, 1), "t", SpatchImportOptions());
    ASSERT_EQ(hole.size(), 1u);
    EXPECT_EQ(hole[0]->vertexAt(2)->visible, 0);
    // A cleared dirty flag shows that the surface search has run and found nothing; the reader
    // hands the objects over with the flag set.
    EXPECT_EQ(hole[0]->surfacesDirty, 0);
    EXPECT_TRUE(hole[0]->surfaces.empty());
}

// The surfaces are found with the document's turning switches.
TEST(AuditSpatchImport, SurfacesFollowTheGivenQuadSearchSwitches)
{
    SpatchImportOptions withoutSeven;
    // The single change from the defaults, under which the same square gives one surface.
    withoutSeven.quadSearchSwitches.s[7] = 0;
    const auto objects = importText(squareFile(0, 0), "t", withoutSeven);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_TRUE(objects[0]->surfaces.empty());
}

TEST(AuditSpatchImport, ImportingTheSameFileTwiceGivesNewNames)
{
    const std::string text = readWholeFile(testDataPath("io/spatch/fixtures/two_layers.spt"));
    const auto first = importText(text, "scene", SpatchImportOptions());
    std::set<std::string> taken;
    for (const auto& o : first)
        taken.insert(o->name);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    ASSERT_EQ(taken, (std::set<std::string>{"scene[Layer1]", "scene[Layer3]"}));
    const auto second = importText(text, "scene", SpatchImportOptions(), taken);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]->name, "scene[Layer1] _01");
    EXPECT_EQ(second[1]->name, "scene[Layer3] _01");
    // Layer3's " _01" is left out of the set on purpose: each layer counts for itself, so Layer1
    // moves on to _03 while Layer3 gets _01 again.
    taken.insert({"scene[Layer1] _01", "scene[Layer1] _02"});
    const auto third = importText(text, "scene", SpatchImportOptions(), taken);
    EXPECT_EQ(third[0]->name, "scene[Layer1] _03");
    EXPECT_EQ(third[1]->name, "scene[Layer3] _01");
}

}  // namespace
