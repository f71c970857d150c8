// The sPatch writer: the exact text, numbering across layers, round trips,
// failed writes, and the export of a document's objects.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sys/stat.h>

#include "document/quon_doc.h"
#include "io/spatch/spatch_import.h"
#include "io/spatch/spatch_reader.h"
#include "io/spatch/spatch_writer.h"
#include "support/test_paths.h"

namespace {

// Runs the writer into a TextOut in memory, so a test can compare its output byte for byte without
// touching the disk.
std::string textOf(const std::vector<const CSpatchObj*>& objects)
{
    TextOut out;
    writeSpatchText(out, objects);
    return out.text;
}

// Borrows raw pointers in the same order, which decides the layer numbers. The owning vector has
// to outlive the result.
std::vector<const CSpatchObj*> plain(const std::vector<std::unique_ptr<CSpatchObj>>& objects)
{
    std::vector<const CSpatchObj*> p;
    for (const auto& o : objects)
        p.push_back(o.get());
    return p;
}

// True for anything stat can reach, folders included, so it also shows whether a parent folder was
// created.
bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

TEST(SpatchWriter, WritesTheExactText)
{
    CSpatchObj obj;
    // The file holds z with its sign turned: 2.5 comes out as -2.500000, -1 as 1.000000 and plain
    // 0 as -0.000000.
    PatchVertex* a = obj.addVertex(0.0f, 0.0f, 2.5f);
    PatchVertex* b = obj.addVertex(1.0f, -0.25f, 0.0f);
    PatchVertex* c = obj.addVertex(0.5f, 1.0f, -1.0f);
    // In a point's block the line after the layer number is 1 for an invisible point, so visible =
    // 0 is written as 1. The knot count and the curve and knot pairs follow it.
    c->visible = 0;
    SplineCurve* tri = obj.addCurve();
    tri->closed = 1;
    obj.appendKnotOn(tri, a);
    // The peak flag is turned as well: peak 1 is written as 0, while a knot added without one is
    // written as 1 with the default weight 0.3.
    obj.appendKnotOn(tri, b, 1, 0.5f);
    obj.appendKnotOn(tri, c);

    // A curve's head line is its knot count and its closed flag, here "3 1". No line end follows
    // end_patches, and the comparison would fail if one were added.
    EXPECT_EQ(textOf({&obj}),
              "sPatches\nversion 2\nvisibility FALSE\nselection FALSE\n"
              "num_points 3\n"
              "\t0.000000 0.000000 -2.500000\n\t\t0\n\t\t0\n\t\t1\n\t\t0 0\n"
              "\t1.000000 -0.250000 -0.000000\n\t\t0\n\t\t0\n\t\t1\n\t\t0 1\n"
              "\t0.500000 1.000000 1.000000\n\t\t0\n\t\t1\n\t\t1\n\t\t0 2\n"
              "\n"
              "num_curves 1\n"
              "\t3 1\n\t\t0 1 0.300000\n\t\t1 0 0.500000\n\t\t2 1 0.300000\n"
              "end_patches");
}

TEST(SpatchWriter, NumbersPointsAndCurvesAcrossLayersAndStopsAtEight)
{
    // Ten objects of two points and one curve each, two objects more than the writer puts in a
    // file. The x of each point is its object's index, which makes a layer easy to find in the
    // text.
    std::vector<std::unique_ptr<CSpatchObj>> objects;
    for (int i = 0; i < 10; ++i) {
        auto o = std::make_unique<CSpatchObj>();
        PatchVertex* p = o->addVertex(float(i), 0.0f, 0.0f);
        PatchVertex* q = o->addVertex(float(i), 1.0f, 0.0f);
        SplineCurve* s = o->addCurve();
        o->appendKnotOn(s, p);
        o->appendKnotOn(s, q);
        objects.push_back(std::move(o));
    }
    const std::string text = textOf(plain(objects));
    // Eight objects give 8 * 2 = 16 points and 8 curves. The counts have to leave out objects 8
    // and 9 just as the point and curve lists do.
    EXPECT_NE(text.find("num_points 16\n"), std::string::npos);
    EXPECT_NE(text.find("num_curves 8\n"), std::string::npos);
    // Object 3's vertices are points 6 and 7 in layer 3; its curve is curve 3.
    EXPECT_NE(text.find("\t3.000000 1.000000 -0.000000\n\t\t3\n\t\t0\n\t\t1\n\t\t3 1\n"), std::string::npos);
    // A knot line names its point by the number that runs through the whole file, whereas the
    // point's own link above gives the running curve number and then the knot's place within that
    // curve.
    EXPECT_NE(text.find("\t2 0\n\t\t6 1 0.300000\n\t\t7 1 0.300000\n"), std::string::npos);
    // Object 8 would be the first one over the limit, and its points would start with this x.
    EXPECT_EQ(text.find("\t8.000000"), std::string::npos);

    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(text, 2, r, error)) << error;
    for (int i = 0; i < 8; ++i) {
        // ASSERT rather than EXPECT, because vertexAt(0) on the next line needs the vertex to
        // exist.
        ASSERT_EQ(r.layers[i]->vertices.size(), 2u);
        EXPECT_FLOAT_EQ(r.layers[i]->vertexAt(0)->x, float(i));
    }
}

TEST(SpatchWriter, RoundTripsFixturesByteForByte)
{
    // The shipped sample too: the writer wrote it.
    for (const std::string& path :
         {testDataPath("io/spatch/fixtures/two_layers.spt"), testDataPath("io/spatch/fixtures/square.spt"),
          std::string(QUON_DATA_DIR) + "/samples/sample.spt"}) {
        const std::string original = readWholeFile(path);
        const std::string& name = path;
        ASSERT_FALSE(original.empty()) << name;
        SpatchReadResult r;
        std::string error;
        ASSERT_TRUE(readSpatchFile(original, 2, r, error)) << name << ": " << error;
        EXPECT_EQ(textOf(plain(r.layers)), original) << name;
    }
}

// Random positions and weights, a vertex whose links are not in curve
// order, peaks and invisible points: what the writer wrote reads back as
// the same cage and writes again as the same bytes.
TEST(SpatchWriter, ReadingWhatItWroteGivesTheSameCage)
{
    // A fixed seed keeps the generated numbers the same from run to run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-1000.0f, 1000.0f);
    std::uniform_real_distribution<float> weight(0.0f, 1.0f);
    CSpatchObj first, second;
    for (CSpatchObj* o : {&first, &second}) {
        for (int i = 0; i < 40; ++i) {
            // Dividing and multiplying give each axis its own size: y stays within about 1, z
            // reaches 37000. C++ does not fix the order in which the three arguments draw from
            // rng, so the checks compare with the generated cage and never with literal numbers.
            PatchVertex* v = o->addVertex(coord(rng), coord(rng) / 997.0f, coord(rng) * 37.0f);
            // Vertices 3, 10, 17, 24, 31 and 38 are invisible.
            v->visible = i % 7 == 3 ? 0 : 1;
        }
        // All curves exist before the first knot is added, so filling them backwards changes the
        // order of the links but not the curve numbers. Curves 0, 3, 6 and 9 are closed.
        for (int c = 0; c < 12; ++c)
            o->addCurve()->closed = c % 3 == 0;
        // Knots added curve by curve backwards, so links run against curve order.
        for (int c = 11; c >= 0; --c)
            for (int k = 0; k < 2 + c % 4; ++k)
                o->appendKnotOn(o->curveAt(c), o->vertexAt((c * 5 + k * 3) % 40), (c + k) % 5 == 0, weight(rng));
    }
    const std::string text = textOf({&first, &second});

    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(text, 2, r, error)) << error;
    // The text holds six decimals, so reading may lose the last bits of a float. Writing again
    // must still round to the same digits.
    EXPECT_EQ(textOf(plain(r.layers)), text);

    // The second object is the telling one: in the file its points start at 40 and its curves at
    // 12, and the reader has to bring both back to positions within the layer.
    const CSpatchObj& back = *r.layers[1];
    ASSERT_EQ(back.vertices.size(), second.vertices.size());
    ASSERT_EQ(back.curves.size(), second.curves.size());
    // The lookups below use index as a position in this object's own lists, so the numbering is
    // set again for this object alone before they run.
    second.numberVertices();
    second.numberCurves();
    for (size_t i = 0; i < back.vertices.size(); ++i) {
        const PatchVertex& v = *back.vertices[i];
        const PatchVertex& w = *second.vertices[i];
        EXPECT_NEAR(v.x, w.x, 1e-3f);
        // Near 37000 neighbouring floats are about 0.004 apart, so z needs a wider tolerance than
        // x.
        EXPECT_NEAR(v.z, w.z, 0.02f);
        EXPECT_EQ(v.visible, w.visible);
        ASSERT_EQ(v.links.size(), w.links.size());
        // Links are compared place by place, so their order has to survive the file. Vertex 15 is
        // an example: curve 11 takes it with 55 % 40 and curve 3 with 15 % 40, and curve 11 is
        // filled first, so its link comes first.
        for (size_t j = 0; j < v.links.size(); ++j) {
            // Compares pointers inside the cage that was read: the link must lead to that cage's
            // own curve at the same position, and the next line asks the same of the knot.
            EXPECT_EQ(v.links[j].curve, back.curveAt(w.links[j].curve->index));
            EXPECT_EQ(v.links[j].knot, v.links[j].curve->knotAt(w.links[j].knot->index));
        }
    }
    for (size_t c = 0; c < back.curves.size(); ++c) {
        const SplineCurve& a = *back.curves[c];
        const SplineCurve& b = *second.curves[c];
        EXPECT_EQ(a.closed, b.closed);
        ASSERT_EQ(a.knotCount(), b.knotCount());
        for (int k = 0; k < a.knotCount(); ++k) {
            EXPECT_EQ(a.knotAt(k)->peak, b.knotAt(k)->peak);
            // Rounding to six decimals moves a weight by at most half a millionth, which this
            // tolerance covers.
            EXPECT_NEAR(a.knotAt(k)->weight, b.knotAt(k)->weight, 1e-6f);
            EXPECT_EQ(a.knotAt(k)->vertex, back.vertexAt(b.knotAt(k)->vertex->index));
        }
    }
}

TEST(SpatchWriter, AFailedWriteLeavesNothingBehind)
{
    CSpatchObj obj;
    obj.addVertex(1.0f, 2.0f, 3.0f);
    const std::string dir = makeScratchDir("spatch-write");
    std::string error;

    // None of the parent folders exist. The write has to fail without creating even the first of
    // them.
    const std::string missing = dir + "/no/such/folder/out.spt";
    EXPECT_FALSE(writeSpatchFile(missing, {&obj}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fileExists(dir + "/no"));

    // A folder that is not empty stands where the file should go. The write must fail and leave
    // its contents alone.
    const std::string folder = dir + "/taken.spt";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    writeWholeFile(folder + "/inside", "keep");
    // Emptied so that the check below sees a message from this call and not the one left by the
    // first failure.
    error.clear();
    EXPECT_FALSE(writeSpatchFile(folder, {&obj}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readWholeFile(folder + "/inside"), "keep");

    // The same object and folder work with a usable path, so the failures above come from the
    // paths.
    const std::string good = dir + "/good.spt";
    ASSERT_TRUE(writeSpatchFile(good, {&obj}, error)) << error;
    EXPECT_EQ(readWholeFile(good), textOf({&obj}));
}

// Object 0: u0(0,0,0) u1(1,0,0) u2(0,1,0), curves a0 u0-u1 and a1 u1-u2
// (a1's second knot a peak of weight 0.5). Object 1: w0(2,0,1.5) and the
// invisible w1(3,0,-1), the closed curve b0 w1-w0. Selection, hiding and the
// object flags are not written.
struct TwoObjects {
    CSpatchObj first, second;
    TwoObjects()
    {
        PatchVertex* u0 = first.addVertex(0, 0, 0);
        PatchVertex* u1 = first.addVertex(1, 0, 0);
        PatchVertex* u2 = first.addVertex(0, 1, 0);
        SplineCurve* a0 = first.addCurve();
        first.appendKnotOn(a0, u0);
        first.appendKnotOn(a0, u1);
        SplineCurve* a1 = first.addCurve();
        first.appendKnotOn(a1, u1);
        first.appendKnotOn(a1, u2, 1, 0.5f);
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
        // b0 starts at w1, against the order of the points. Its first knot line therefore names
        // point 4 and its second point 3, and w1's link reads "2 0".
        second.appendKnotOn(b0, w1);
        second.appendKnotOn(b0, w0);
    }
};

// The second object's numbers are shifted by the first one's three points and two curves: w0 and
// w1 become points 3 and 4, and b0 becomes curve 2. u1 lies on both curves of the first object, so
// it has two links, "0 1" and "1 0".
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

TEST(SpatchWriter, LaterLayersCountTheEarlierLayersPointsAndCurves)
{
    TwoObjects t;
    TextOut out;
    writeSpatchText(out, {&t.first, &t.second});
    EXPECT_EQ(out.text, kTwoObjectsText);
}

TEST(SpatchWriter, ExportWritesTheDocumentsFirstEightObjectsWhateverTheirFlags)
{
    const std::string dir = makeScratchDir("spatch-export-flags");
    CQuonDoc doc(DocumentMode::Batch, dir);
    TwoObjects t;
    // The document owns its objects: move the fixture's cages into new ones.
    for (CSpatchObj* from : {&t.first, &t.second}) {
        auto obj = std::make_unique<CSpatchObj>();
        obj->appendGeometry(*from);
        // Set by hand, so the case has differing flags whatever appendGeometry carries over. The
        // same goes for the selected and hidden vertices below.
        obj->exportEnabled = from->exportEnabled;
        obj->shown = from->shown;
        obj->editable = from->editable;
        doc.objects.push_back(std::move(obj));
    }
    doc.objects[0]->vertexAt(0)->selected = 1;
    doc.objects[0]->vertexAt(2)->hidden = 1;
    // Seven more objects make nine. Their x runs from 100 to 106, so the last one can be
    // recognised by its number alone.
    for (int i = 0; i < 7; ++i) {
        auto extra = std::make_unique<CSpatchObj>();
        extra->addVertex(100.0f + float(i), 0, 0);
        doc.objects.push_back(std::move(extra));
    }
    const std::string path = dir + "/out.spt";
    std::string error;
    ASSERT_TRUE(exportSpatchFile(path, doc, error)) << error;
    const std::string text = readWholeFile(path);
    // With start position 0, rfind can match only at the very beginning, so this tests a prefix.
    EXPECT_EQ(text.rfind("sPatches\n", 0), 0u);
    // 11 points are 3 from the first object, 2 from the second and 1 from each of the six extras
    // that still fit.
    EXPECT_NE(text.find("num_points 11\n\t0.000000 0.000000 -0.000000\n\t\t0\n\t\t0\n\t\t1\n\t\t0 0\n"),
              std::string::npos);
    // The extra with i = 5 is doc.objects[7], the last one written, hence layer 7.
    EXPECT_NE(text.find("\t105.000000 0.000000 -0.000000\n\t\t7\n"), std::string::npos);
    EXPECT_EQ(text.find("106.000000"), std::string::npos);  // the ninth object
    EXPECT_NE(text.find("\t2 1\n\t\t4 1 0.300000\n\t\t3 1 0.300000\n"), std::string::npos);
    removeTree(dir);
}

}  // namespace
