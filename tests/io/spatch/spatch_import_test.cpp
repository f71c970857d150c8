// The sPatch import: layer names, colours and the current object, tangents,
// surfaces under the given quad-search switches, and names kept unique.
#include <gtest/gtest.h>

#include <set>

#include "document/quon_doc.h"
#include "io/spatch/spatch_import.h"
#include "io/spatch/spatch_reader.h"
#include "io/spatch/spatch_writer.h"
#include "support/test_paths.h"

namespace {

// Hands back the whole text of a fixture, ready for importText. The name is relative to the spatch
// fixtures folder under the test data path.
std::string fixture(const std::string& name)
{
    return readWholeFile(testDataPath("io/spatch/fixtures/" + name));
}

NameInUse takenFrom(const std::set<std::string>& names)
{
    // The set is captured by copy because callers pass temporaries such as takenFrom({}). A
    // reference capture would dangle once the call's full expression ends. The copy also means
    // that names added to the caller's set later are not seen.
    return [names](const std::string& n) { return names.count(n) > 0; };
}

// The layers of `text` imported as the file `title` while `taken` names exist.
std::vector<std::unique_ptr<CSpatchObj>> importText(const std::string& text, const std::string& title,
                                                    const SpatchImportOptions& options,
                                                    const std::set<std::string>& taken = {})
{
    SpatchReadResult read;
    std::string error;
    // EXPECT and not ASSERT: gtest's fatal assertions return without a value, so they do not
    // compile in a function that returns a vector. After a failed read the import below therefore
    // still runs, on whatever the reader left in `read`.
    EXPECT_TRUE(readSpatchFile(text, 2, read, error)) << error;
    return importSpatchLayers(read, title, options, takenFrom(taken));
}

// Fixes the title to "scene", so the names expected from it start with "scene[Layer".
std::vector<std::unique_ptr<CSpatchObj>> import(const std::string& text, const SpatchImportOptions& options,
                                                const std::set<std::string>& taken = {})
{
    return importText(text, "scene", options, taken);
}

TEST(SpatchImport, FileTitleDropsFolderAndExtension)
{
    EXPECT_EQ(spatchFileTitle("/home/me/models/scene.spt"), "scene");
    EXPECT_EQ(spatchFileTitle("a.b.spt"), "a.b");
    // The only dot is in the folder part, so it must not count as the start of an extension.
    EXPECT_EQ(spatchFileTitle("dir.x/noext"), "noext");
    // A file name may hold any byte but '/': the names made from it are one
    // line of plain text.
    EXPECT_EQ(spatchFileTitle("/tmp/two\nlines\r.spt"), "two lines ");
    // Each control character becomes one space, so the length stays the same: ESC, vertical tab,
    // form feed and DEL give four spaces. The printable rest of the escape sequence, "[31m",
    // stays.
    EXPECT_EQ(spatchFileTitle("/tmp/\x1b[31mred\vand\ffed\x7f.spt"), " [31mred and fed ");
    EXPECT_EQ(spatchFileTitle("tab\tkept.spt"), "tab\tkept");
}

// The layer index counts from 0 and the label from 1, so index 7 gives "[Layer8]". A free name is
// used bare; otherwise the first free number from 1 up is appended, padded to two digits.
TEST(SpatchImport, LayerNamesCountPastTakenOnes)
{
    EXPECT_EQ(spatchLayerName("scene", 0, takenFrom({})), "scene[Layer1]");
    EXPECT_EQ(spatchLayerName("scene", 0, takenFrom({"scene[Layer1]"})), "scene[Layer1] _01");
    std::set<std::string> taken = {"scene[Layer8]"};
    // Takes " _01" to " _09", so that the search has to go on to a two-digit number.
    for (int i = 1; i <= 9; ++i)
        taken.insert("scene[Layer8] _0" + std::to_string(i));
    EXPECT_EQ(spatchLayerName("scene", 7, takenFrom(taken)), "scene[Layer8] _10");
}

// The result holds no entry for an empty layer, so a position in it is not a layer index:
// objects[1] is file layer 2. Name and colour still follow the file layer, hence "[Layer3]" and
// the third colour of the table.
TEST(SpatchImport, KeepsNonEmptyLayersNamedAndColouredByLayer)
{
    const auto objects = import(fixture("two_layers.spt"), SpatchImportOptions(), {"scene[Layer1]"});
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->name, "scene[Layer1] _01");
    EXPECT_EQ(objects[1]->name, "scene[Layer3]");
    EXPECT_EQ(objects[0]->colour, packColour(234, 252, 190));
    EXPECT_EQ(objects[1]->colour, packColour(186, 170, 242));
    EXPECT_EQ(objects[0]->current, 1);
    EXPECT_EQ(objects[1]->current, 0);
    EXPECT_EQ(objects[0]->vertices.size(), 3u);
    EXPECT_EQ(objects[1]->vertices.size(), 2u);
}

TEST(SpatchImport, LeavesCurrentAloneWhenTheSceneHasOne)
{
    SpatchImportOptions options;
    options.makeFirstCurrent = false;
    for (const auto& o : import(fixture("two_layers.spt"), options))
        EXPECT_EQ(o->current, 0);
}

TEST(SpatchImport, UsesTheColoursItIsGiven)
{
    SpatchImportOptions options;
    options.layerColours[2] = packColour(1, 2, 3);
    // Entry 2 of the colours belongs to the second object returned, because the fixture's layer 1
    // is empty and skipped.
    EXPECT_EQ(import(fixture("two_layers.spt"), options)[1]->colour, packColour(1, 2, 3));
}

TEST(SpatchImport, ComputesTangentsAndSurfaces)
{
    const auto objects = import(fixture("square.spt"), SpatchImportOptions());
    ASSERT_EQ(objects.size(), 2u);
    // The reader hands its objects over with this flag at 1; the import clears it once the
    // surfaces are computed.
    EXPECT_EQ(objects[0]->surfacesDirty, 0);
    EXPECT_EQ(objects[0]->surfaces.size(), 1u);  // the plain square
    EXPECT_EQ(objects[1]->surfaces.size(), 2u);  // the square with a diagonal
    // A two-knot curve's handles point at the other end, 0.3 of the way.
    const CurveKnot& k = *objects[0]->curveAt(0)->knotAt(0);
    EXPECT_FLOAT_EQ(k.handles[1].x, 0.3f);
    EXPECT_FLOAT_EQ(k.handles[1].y, 0.0f);
}

// Left out for a summary: the same surfaces, the handles as the reader
// left them.
TEST(SpatchImport, TangentsCanBeLeftOutWithoutChangingTheSurfaces)
{
    SpatchImportOptions options;
    options.tangents = false;
    const auto objects = import(fixture("square.spt"), options);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->surfaces.size(), 1u);
    EXPECT_EQ(objects[1]->surfaces.size(), 2u);
    EXPECT_FLOAT_EQ(objects[0]->curveAt(0)->knotAt(0)->handles[1].x, 0.0f);
}

// The centre comes from the box over all layers, and every layer moves by the same amount. The
// centre is (3, 3, 3) in file coordinates; model z is the negated file z, so the shift is (-3, -3,
// +3).
TEST(SpatchImport, ShiftCenterMovesTheBoxCentreToTheOrigin)
{
    // File x from 2 to 4, y from 1 to 5, z from 2 to 4, over two layers.
    const std::string text =
        "sPatches version 2 visibility FALSE selection FALSE\n"
        "num_points 3\n"
        "2 1 2 0 0 1 0 0\n"
        "4 5 3 0 0 1 0 1\n"
        "3 3 4 1 0 0\n"
        "num_curves 1\n"
        "2 0 0 1 0.3 1 1 0.3\n"
        "end_patches";
    SpatchImportOptions options;
    options.shiftCenter = true;
    const auto objects = import(text, options);
    ASSERT_EQ(objects.size(), 2u);
    const PatchVertex& a = *objects[0]->vertexAt(0);
    const PatchVertex& b = *objects[0]->vertexAt(1);
    const PatchVertex& c = *objects[1]->vertexAt(0);
    EXPECT_FLOAT_EQ(a.x, -1.0f);
    EXPECT_FLOAT_EQ(b.x, 1.0f);
    EXPECT_FLOAT_EQ(a.y, -2.0f);
    EXPECT_FLOAT_EQ(b.y, 2.0f);
    EXPECT_FLOAT_EQ(a.z, 1.0f);  // file z 2: model z -2, shifted by +3
    // File z 4 becomes -4, then -1. This point alone sets the upper z bound: with layer 0's box
    // only, z would run from 2 to 3 and the shift would be 2.5.
    EXPECT_FLOAT_EQ(c.z, -1.0f);
    EXPECT_FLOAT_EQ(c.x, 0.0f);
}

TEST(SpatchImport, DefaultLayerColoursAreTheDialogsTable)
{
    // The values are written out again here so that an accidental edit of the shared table fails
    // the test.
    const int rgb[8][3] = {{234, 252, 190}, {204, 251, 250}, {186, 170, 242}, {250, 205, 249},
                           {242, 140, 142}, {239, 203, 173}, {249, 245, 191}, {193, 193, 193}};
    const SpatchImportOptions options;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(kDefaultLayerColours[i], packColour(rgb[i][0], rgb[i][1], rgb[i][2])) << "Layer" << i + 1;
        EXPECT_EQ(options.layerColours[i], kDefaultLayerColours[i]) << "Layer" << i + 1;
    }
    EXPECT_FALSE(options.shiftCenter);
}

// Square (0,0) (1,0) (1,1) (0,1) in one layer, four two-knot curves head to
// tail; point 2 carries the given invisible flag and every point the layer.
std::string squareFile(int layer, int invisible)
{
    const std::string l = std::to_string(layer);
    // Curve i runs from point i to point i + 1, and curve 3 back to point 0. The links in each
    // point record, pairs of curve and knot number, have to mirror this: point 2 lists "1 1 2 0",
    // the end of curve 1 and the start of curve 2.
    return "sPatches version 2 visibility FALSE selection FALSE\n"
           "num_points 4\n"
           "0 0 0 " +
           l +
           " 0 2 0 0 3 1\n"
           "1 0 0 " +
           l +
           " 0 2 0 1 1 0\n"
           "1 1 0 " +
           l + " " + std::to_string(invisible) +
           " 2 1 1 2 0\n"
           "0 1 0 " +
           l +
           " 0 2 2 1 3 0\n"
           "num_curves 4\n"
           "2 0 0 1 0.3 1 1 0.3\n"
           "2 0 1 1 0.3 2 1 0.3\n"
           "2 0 2 1 0.3 3 1 0.3\n"
           "2 0 3 1 0.3 0 1 0.3\n"
           "end_patches";
}

// The current object is the first one imported, not the one of layer 0, so a file that fills only
// the last layer still gets one.
TEST(SpatchImport, LastLayerAloneIsNamedLayer8ColouredAndCurrent)
{
    const auto objects = importText(squareFile(7, 0), "t", SpatchImportOptions());
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->name, "t[Layer8]");
    EXPECT_EQ(objects[0]->colour, packColour(193, 193, 193));
    EXPECT_EQ(objects[0]->current, 1);
    EXPECT_EQ(objects[0]->surfaces.size(), 1u);
}

TEST(SpatchImport, InvisibleCornerLeavesTheLoopWithoutASurface)
{
    const auto hole = importText(squareFile(0, 1), "t", SpatchImportOptions());
    ASSERT_EQ(hole.size(), 1u);
    EXPECT_EQ(hole[0]->vertexAt(2)->visible, 0);
    // The cleared flag tells a search that ran and found nothing from one that never ran; an empty
    // surface list alone would fit both.
    EXPECT_EQ(hole[0]->surfacesDirty, 0);
    EXPECT_TRUE(hole[0]->surfaces.empty());
}

// The surfaces are found with the document's turning switches.
TEST(SpatchImport, SurfacesFollowTheGivenQuadSearchSwitches)
{
    SpatchImportOptions withoutSeven;
    // The other switches keep their defaults, under which the same square gives one surface in the
    // last-layer test. The empty result thus comes from this entry alone.
    withoutSeven.quadSearchSwitches.s[7] = 0;
    const auto objects = importText(squareFile(0, 0), "t", withoutSeven);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_TRUE(objects[0]->surfaces.empty());
}

TEST(SpatchImport, ImportingTheSameFileTwiceGivesNewNames)
{
    const std::string text = readWholeFile(testDataPath("io/spatch/fixtures/two_layers.spt"));
    const auto first = importText(text, "scene", SpatchImportOptions());
    std::set<std::string> taken;
    for (const auto& o : first)
        taken.insert(o->name);
    ASSERT_EQ(taken, (std::set<std::string>{"scene[Layer1]", "scene[Layer3]"}));
    const auto second = importText(text, "scene", SpatchImportOptions(), taken);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]->name, "scene[Layer1] _01");
    EXPECT_EQ(second[1]->name, "scene[Layer3] _01");
    // Only names of Layer1 are added, "[Layer3] _01" is not. The third import then shows that each
    // name counts on its own: Layer1 goes on to _03 while Layer3 gets _01.
    taken.insert({"scene[Layer1] _01", "scene[Layer1] _02"});
    const auto third = importText(text, "scene", SpatchImportOptions(), taken);
    EXPECT_EQ(third[0]->name, "scene[Layer1] _03");
    EXPECT_EQ(third[1]->name, "scene[Layer3] _01");
}

}  // namespace
