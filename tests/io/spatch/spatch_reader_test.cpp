// The sPatch reader: objects per layer, versions, white space, malformed
// files, and files whose layers interleave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "io/spatch/spatch_reader.h"
#include "io/spatch/spatch_writer.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace {

// Returns the named fixture's text as one string. Tests that need a variant edit this copy in
// memory, so the files on disk stay as they are.
std::string fixture(const std::string& name)
{
    return readWholeFile(testDataPath("io/spatch/fixtures/" + name));
}

// Every knot's vertex is in the knot's object and carries exactly one link
// back to it; no other links exist.
void expectCageInvariants(const CSpatchObj& obj)
{
    // The two totals close the proof. The loops below show that a knot has exactly one link back
    // from its vertex, so once the number of links equals the number of knots there is no room for
    // a stray or doubled link anywhere in the object.
    size_t knots = 0, links = 0;
    for (const auto& c : obj.curves) {
        for (const auto& k : c->knots) {
            ++knots;
            bool inObject = false;
            for (const auto& v : obj.vertices)
                inObject = inObject || v.get() == k->vertex;
            // This must come before the loop over the vertex's links. A knot that points outside
            // the object would otherwise be followed through a pointer nobody has vouched for. A
            // fatal assertion in a helper leaves just the helper, so the calling test goes on
            // after it.
            ASSERT_TRUE(inObject);
            int back = 0;
            // Curve and knot must both match. A link with the right curve but the wrong knot
            // counts as no link back and gives 0 here, while a doubled link gives 2.
            for (const auto& l : k->vertex->links)
                back += (l.curve == c.get() && l.knot == k.get()) ? 1 : 0;
            EXPECT_EQ(back, 1);
        }
    }
    for (const auto& v : obj.vertices)
        links += v->links.size();
    // Vertices that no knot uses add their links to this total too, so a link on a lone vertex
    // breaks the equality.
    EXPECT_EQ(links, knots);
}

TEST(SpatchReader, BuildsOneObjectPerLayerWithFlagsWeightsAndNegatedZ)
{
    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(fixture("two_layers.spt"), 2, r, error)) << error;
    // Version 2 gives eight objects however few layers hold points. The index in the list is the
    // layer number in the file, which is why the empty layers are checked as well.
    ASSERT_EQ(r.layers.size(), 8u);
    for (int i : {1, 3, 4, 5, 6, 7}) {
        EXPECT_TRUE(r.layers[i]->vertices.empty()) << i;
        EXPECT_TRUE(r.layers[i]->curves.empty()) << i;
    }

    const CSpatchObj& a = *r.layers[0];
    ASSERT_EQ(a.vertices.size(), 3u);
    EXPECT_FLOAT_EQ(a.vertexAt(0)->x, 0.0f);
    EXPECT_FLOAT_EQ(a.vertexAt(0)->z, -2.5f);  // file z 2.5
    EXPECT_FLOAT_EQ(a.vertexAt(2)->y, 1.0f);
    ASSERT_EQ(a.curves.size(), 1u);
    const SplineCurve& tri = *a.curveAt(0);
    EXPECT_EQ(tri.closed, 1);
    ASSERT_EQ(tri.knotCount(), 3);
    // Compares addresses, not coordinates: the knot has to share the layer's own vertex object,
    // and a second vertex at the same place would fail.
    EXPECT_EQ(tri.knotAt(0)->vertex, a.vertexAt(0));
    EXPECT_EQ(tri.knotAt(2)->vertex, a.vertexAt(2));
    EXPECT_EQ(tri.knotAt(0)->peak, 0);  // smooth flag 1
    // The file stores smoothness and the knot stores its opposite, so a smooth flag of 0 becomes
    // peak 1.
    EXPECT_EQ(tri.knotAt(1)->peak, 1);  // smooth flag 0
    EXPECT_FLOAT_EQ(tri.knotAt(1)->weight, 0.55f);
    expectCageInvariants(a);

    const CSpatchObj& c = *r.layers[2];
    ASSERT_EQ(c.vertices.size(), 2u);
    EXPECT_EQ(c.vertexAt(0)->visible, 1);
    EXPECT_EQ(c.vertexAt(1)->visible, 0);  // invisible flag 1
    EXPECT_FLOAT_EQ(c.vertexAt(0)->x, -3.25f);
    ASSERT_EQ(c.curves.size(), 1u);
    EXPECT_EQ(c.curveAt(0)->closed, 0);
    EXPECT_FLOAT_EQ(c.curveAt(0)->knotAt(1)->weight, 0.1f);
    // The point is number 4 in the file but vertex 1 of its layer, and its curve is number 1 in
    // the file but curve 0 here. The link has to lead to the layer's object, not to a file number.
    EXPECT_EQ(c.vertexAt(1)->links[0].curve, c.curveAt(0));
    expectCageInvariants(c);

    // The box is taken before z is negated.
    EXPECT_EQ(r.pointCount, 5);
    EXPECT_FLOAT_EQ(r.boundsMin.x, -3.25f);
    EXPECT_FLOAT_EQ(r.boundsMax.x, 1.0f);
    EXPECT_FLOAT_EQ(r.boundsMin.y, 0.0f);
    EXPECT_FLOAT_EQ(r.boundsMax.y, 4.5f);
    EXPECT_FLOAT_EQ(r.boundsMin.z, 0.0f);
    // The greatest z is the 2.5 of the file, although the vertex that has it was checked above at
    // -2.5. Taken after the negation, the box would run from -2.5 to 0 instead.
    EXPECT_FLOAT_EQ(r.boundsMax.z, 2.5f);
}

TEST(SpatchReader, ReadsCrLfAndOtherWhiteSpaceAlike)
{
    std::string crlf;
    // Works on the characters of the fixture, so each line feed gains a carriage return and
    // nothing else changes.
    for (char ch : fixture("two_layers.spt")) {
        if (ch == '\n')
            crlf += "\r\n";
        else
            crlf += ch;
    }
    std::string oneLine = fixture("two_layers.spt");
    // With line feeds and tabs turned into spaces the whole file is one line. It still has to
    // parse, so records are told apart by the order and count of their words and not by where
    // lines end.
    for (char& ch : oneLine)
        if (ch == '\n' || ch == '\t')
            ch = ' ';
    for (const std::string& text : {crlf, oneLine}) {
        SpatchReadResult r;
        std::string error;
        ASSERT_TRUE(readSpatchFile(text, 2, r, error)) << error;
        EXPECT_EQ(r.layers[0]->vertices.size(), 3u);
        EXPECT_EQ(r.layers[2]->curveAt(0)->knotCount(), 2);
    }
}

TEST(SpatchReader, ReadsVersionOneAsOneObject)
{
    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(fixture("shape_v1.spt"), 1, r, error)) << error;
    // Version 1 has no layers to spread points over, so the list holds a single object instead of
    // eight.
    ASSERT_EQ(r.layers.size(), 1u);
    const CSpatchObj& o = *r.layers[0];
    ASSERT_EQ(o.vertices.size(), 3u);
    EXPECT_EQ(o.vertexAt(1)->visible, 0);
    EXPECT_FLOAT_EQ(o.vertexAt(1)->z, -1.0f);
    EXPECT_FLOAT_EQ(o.vertexAt(2)->y, 2.0f);
    ASSERT_EQ(o.curves.size(), 1u);
    EXPECT_EQ(o.curveAt(0)->closed, 1);
    EXPECT_EQ(o.curveAt(0)->knotAt(0)->peak, 1);
    EXPECT_FLOAT_EQ(o.curveAt(0)->knotAt(1)->weight, 0.4f);
    expectCageInvariants(o);
}

TEST(SpatchReader, RefusesTheOtherVersion)
{
    SpatchReadResult r;
    std::string error;
    EXPECT_FALSE(readSpatchFile(fixture("shape_v1.spt"), 2, r, error));
    EXPECT_EQ(error, "line 2: version 1 where version 2 is expected");
    // The same result and error string are used for both calls, so the second message has to
    // replace the first and not be added to it.
    EXPECT_FALSE(readSpatchFile(fixture("two_layers.spt"), 1, r, error));
    EXPECT_EQ(error, "line 2: version 2 where version 1 is expected");
    EXPECT_TRUE(r.layers.empty());
}

TEST(SpatchReader, ReadsAFileFromDiskAndReportsAMissingOne)
{
    SpatchReadResult r;
    std::string error;
    EXPECT_TRUE(readSpatchPath(testDataPath("io/spatch/fixtures/two_layers.spt"), 2, r, error)) << error;
    EXPECT_FALSE(readSpatchPath(testDataPath("io/spatch/fixtures/no_such.spt"), 2, r, error));
    EXPECT_NE(error.find("no_such.spt"), std::string::npos) << error;
    // The result was filled by the successful read above. Finding it empty shows that a failed
    // read clears what an earlier one left, even when the file could not be opened.
    EXPECT_TRUE(r.layers.empty());
}

// A cage of n x n points (2 n (n - 1) curves of two knots) as sPatch text.
std::string gridText(int n = 100)
{
    // The grid goes through the real writer, so these tests read the layout that the program
    // itself produces. With the default of 100 that is 100 x 100 = 10,000 points and 2 x 100 x 99
    // = 19,800 curves.
    CSpatchObj grid;
    cage::buildGrid(grid, n, n, 0, 0, 0, 1);
    TextOut out;
    writeSpatchText(out, {&grid});
    return out.text;
}

// The progress hears growing shares of the bytes parsed and may cancel the
// read anywhere: then nothing is read and the error says so; from disk the
// fault is Cancelled, not a file that is no sPatch.
TEST(SpatchReader, ReportsProgressAndStopsWhenCancelled)
{
    const std::string text = gridText();
    std::vector<double> shares;
    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(text, 2, r, error, [&shares](double done) {
        shares.push_back(done);
        return true;
    })) << error;
    // Later steps need several calls: half of the count serves as a cancel point and has to lie
    // between the first call and the last.
    ASSERT_GE(shares.size(), 5u);  // 10,000 points, 19,800 curves
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GE(shares.front(), 0.0);
    EXPECT_LE(shares.back(), 1.0);
    EXPECT_GT(shares.back(), 0.5);
    const size_t points = r.layers[0]->vertices.size();
    EXPECT_EQ(points, 10000u);

    fixtures::ScratchFolder temp("reader-progress");
    const std::string path = temp.path + "/grid.spt";
    writeWholeFile(path, text);
    // Cancels at the first call, in the middle and at the last call heard above. The last case
    // works because the reader makes the same number of calls for the same text.
    for (size_t cancelAt : {size_t(1), shares.size() / 2, shares.size()}) {
        SCOPED_TRACE(cancelAt);
        size_t calls = 0;
        // Answers true until call number cancelAt and false from then on. For cancelAt 1 the first
        // call already gives 1 < 1, which is false. The counter is captured by reference so that
        // the test can see it afterwards.
        const ProgressCallback cancel = [&calls, cancelAt](double) { return ++calls < cancelAt; };
        EXPECT_FALSE(readSpatchFile(text, 2, r, error, cancel));
        // An exact count shows that the reader asks no more once it has been told to stop.
        EXPECT_EQ(calls, cancelAt);
        EXPECT_EQ(error, kSpatchReadCancelled);
        EXPECT_TRUE(r.layers.empty());

        // The callback holds a reference to this counter, so it must go back to 0 before the same
        // callback can cancel the read from disk at the same call.
        calls = 0;
        SpatchPathFault fault = SpatchPathFault::None;
        EXPECT_FALSE(readSpatchPath(path, 2, r, error, &fault, cancel));
        EXPECT_EQ(fault, SpatchPathFault::Cancelled);
        EXPECT_TRUE(r.layers.empty());
    }
}

// --- malformed input, as edits of the two-layer fixture -------------------

constexpr const char* kDropLine = "\x01";
// As a length for substr this means up to the end of the text, so the row is not cut.
constexpr size_t kWhole = std::string::npos;

// One row of the table: edits to the sound fixture, an optional cut, and the exact message
// expected. The edits are made first and the cut is counted in the edited text, as in
// OnlyWhiteSpace, where the new first line of three characters and its line feed make the 4 bytes
// kept.
struct Malformed {
    const char* name;
    std::vector<std::pair<int, std::string>> edits;  // 1-based line -> new text
    size_t keepBytes;                                // bytes kept of the edited text
    const char* message;
};

std::string edited(const Malformed& m)
{
    std::istringstream in(fixture("two_layers.spt"));
    std::string line, out;
    // Counts the lines of the fixture, not those written out. An edit therefore finds its line by
    // its place in the fixture even after an earlier edit dropped a line or added one.
    for (int n = 1; std::getline(in, line); ++n) {
        for (const auto& e : m.edits)
            if (e.first == n)
                line = e.second;
        // A dropped line leaves out its line feed too, so the lines after it move up by one. An
        // edit to empty text would leave a blank line instead.
        if (line == kDropLine)
            continue;
        // getline removes the line feed, so it is put back here. The last line gets one as well,
        // whether or not the fixture ends with it.
        out += line + "\n";
    }
    return out.substr(0, m.keepBytes);
}

// Both TEST_P bodies of this suite run for each row of the table, the one right below and the one
// further down that reads in small runs. A new row is therefore tested both ways.
class MalformedSpatch : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedSpatch, IsRefusedWithItsMessage)
{
    const Malformed& m = GetParam();
    SpatchReadResult r;
    // A value no row could produce. If the reader failed without resetting the count, the 7 would
    // still be there at the end.
    r.pointCount = 7;
    std::string error;
    EXPECT_FALSE(readSpatchFile(edited(m), 2, r, error));
    EXPECT_EQ(error, m.message);
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_TRUE(r.layers.empty());
    EXPECT_EQ(r.pointCount, 0);
}

const Malformed kMalformed[] = {
    {"Empty", {}, 0, "the file is empty"},
    {"OnlyWhiteSpace", {{1, " \t\r"}}, 4, "the file is empty"},
    {"WrongMagic", {{1, "sPatch"}}, kWhole, "line 1: \"sPatch\" is not \"sPatches\": not an sPatch file"},
    {"WrongVersion", {{2, "version 3"}}, kWhole, "line 2: version 3 where version 2 is expected"},
    {"VersionNotANumber", {{2, "version two"}}, kWhole, "line 2: \"two\" is not a number (the version number)"},
    {"HeaderCutShort", {}, 20, "the file ends early (line 3): the header is missing"},
    {"LayerTooLarge", {{7, "\t\t8"}}, kWhole, "line 7: point 0: layer 8 is outside 0..7"},
    {"LayerNegative", {{22, "\t\t-1"}}, kWhole, "line 22: point 3: layer -1 is outside 0..7"},
    {"LayerOverflows",
     {{7, "\t\t99999999999"}},
     kWhole,
     "line 7: \"99999999999\" is out of range for the layer of point 0"},
    {"CoordinateNotANumber",
     {{11, "\t1.000000 abc 2.500000"}},
     kWhole,
     "line 11: \"abc\" is not a number (the y of point 1)"},
    {"CoordinateWithTrailingJunk",
     {{6, "\t0.000000 0.000000 2.5x"}},
     kWhole,
     "line 6: \"2.5x\" is not a number (the z of point 0)"},
    {"CoordinateNaN",
     {{6, "\tnan 0.000000 2.500000"}},
     kWhole,
     "line 6: \"nan\" is not a number (the x of point 0)"},
    {"CoordinateHuge",
     {{6, "\t1e999 0.000000 2.500000"}},
     kWhole,
     "line 6: \"1e999\" is out of range for the x of point 0"},
    {"AbsurdPointCount",
     {{5, "num_points 2000000000"}},
     kWhole,
     "line 5: num_points 2000000000 is more than the rest of the file can hold"},
    {"NegativePointCount", {{5, "num_points -1"}}, kWhole, "line 5: num_points -1 is negative"},
    {"PointCountTooLarge",
     {{5, "num_points 6"}},
     kWhole,
     "line 32: num_points says 6, but only 5 point records come before \"num_curves\""},
    {"PointCountTooSmall",
     {{5, "num_points 4"}},
     kWhole,
     "line 26: \"-2.000000\" where \"num_curves\" belongs: num_points 4 is less than the point records"},
    {"AbsurdLinkCount",
     {{9, "\t\t2000000000"}},
     kWhole,
     "line 9: point 0: link count 2000000000 is more than the rest of the file can hold"},
    {"NegativeLinkCount", {{9, "\t\t-2"}}, kWhole, "line 9: point 0: link count -2 is negative"},
    {"CurveCountTooLarge",
     {{32, "num_curves 3"}},
     kWhole,
     "line 40: num_curves says 3, but only 2 curve records come before \"end_patches\""},
    {"CurveCountTooSmall",
     {{32, "num_curves 1"}},
     kWhole,
     "line 37: \"2\" where \"end_patches\" belongs: num_curves 1 is less than the curve records"},
    {"AbsurdKnotCount",
     {{33, "\t2000000000 1"}},
     kWhole,
     "line 33: curve 0: knot count 2000000000 is more than the rest of the file can hold"},
    {"KnotPointOutOfRange",
     {{39, "\t\t5 1 0.100000"}},
     kWhole,
     "line 39: curve 1, knot 1: point 5 is out of range (the file has 5 points)"},
    {"KnotPointNegative",
     {{34, "\t\t-1 1 0.300000"}},
     kWhole,
     "line 34: curve 0, knot 0: point -1 is out of range (the file has 5 points)"},
    {"CurveAcrossLayers",
     {{39, "\t\t2 1 0.100000"}},
     kWhole,
     "line 39: curve 1, knot 1: point 2 is in layer 0, but the curve starts in layer 2"},
    {"WeightNotANumber",
     {{35, "\t\t1 0 0.55.0"}},
     kWhole,
     "line 35: \"0.55.0\" is not a number (the weight of knot 1 of curve 0)"},
    {"LinkCurveOutOfRange",
     {{10, "\t\t2 0"}},
     kWhole,
     "line 10: point 0: link 0: curve 2 is out of range (the file has 2 curves)"},
    {"LinkKnotOutOfRange",
     {{15, "\t\t0 3"}},
     kWhole,
     "line 15: point 1: link 0: knot 3 is out of range for curve 0, which has 3 knots"},
    {"LinkToAnotherPointsKnot",
     {{10, "\t\t0 1"}},
     kWhole,
     "line 10: point 0: link 0: knot 1 of curve 0 does not lie on this point"},
    {"LinkIntoAnotherLayer",
     {{25, "\t\t0 0"}},
     kWhole,
     "line 25: point 3: link 0: knot 0 of curve 0 does not lie on this point"},
    {"LinkTwice",
     {{14, "\t\t2"}, {15, "\t\t0 1\n\t\t0 1"}},
     kWhole,
     "line 16: point 1: link 1: knot 1 of curve 0 is linked twice"},
    {"LinkMissing",
     {{19, "\t\t0"}, {20, kDropLine}},
     kWhole,
     "line 19: point 2: knot 2 of curve 0 lies on this point, but the point has no link to it"},
    {"CutInAKnot", {}, 388, "the file ends early (line 39): the weight of knot 1 of curve 1 is missing"},
    {"CutBeforeTheEndMarker",
     {{40, kDropLine}},
     kWhole,
     "the file ends early (line 40): the end marker \"end_patches\" is missing"},
    {"CutInAPoint", {}, 262, "the file ends early (line 26): the y of point 4 is missing"},
    {"CutInsideTheEndMarker",
     {{40, "end_pat"}},
     kWhole,
     "line 40: \"end_pat\" where \"end_patches\" belongs: the end marker is cut short or damaged"},
    {"AnotherWordForTheEndMarker",
     {{40, "end_patchesX"}},
     kWhole,
     "line 40: \"end_patchesX\" where \"end_patches\" belongs: the end marker is cut short or damaged"},
};

INSTANTIATE_TEST_SUITE_P(Table, MalformedSpatch, ::testing::ValuesIn(kMalformed),
                         [](const ::testing::TestParamInfo<Malformed>& info) {
                             // The row's name becomes part of the test's name. GoogleTest accepts
                             // letters, digits and underscores there and wants the names to be
                             // unique within the table.
                             return std::string(info.param.name);
                         });

TEST(SpatchReader, RefusesBinaryGarbageWithoutCrashing)
{
    // The zero bytes are part of the data. They are not white space, so the first word runs on
    // past the magic through three unprintable bytes to the space, and the message shows those as
    // three question marks.
    const char bytes[] = "sPatches\0\xff\xfe version\x00 2";
    // The length is given because a string made from the pointer alone would stop at the first
    // zero byte. The 1 taken off is the terminator that the literal adds.
    const std::string garbage(bytes, sizeof bytes - 1);
    SpatchReadResult r;
    std::string error;
    EXPECT_FALSE(readSpatchFile(garbage, 2, r, error));
    EXPECT_EQ(error, "line 1: \"sPatches???\" is not \"sPatches\": not an sPatch file");
}

// Points p0 (layer 1), p1 (layer 0, invisible flag 2), p2 (layer 1),
// p3 (layer 0), p4 (layer 5, no links); curves c0 p1-p3 and c2 p3-p1 in
// layer 0, the closed c1 p0-p2 in layer 1. p1 lists its link to c2 before
// its link to c0.
const char* const kInterleaved =
    "sPatches\nversion 2\nvisibility TRUE\nselection TRUE\n"
    "num_points 5\n"
    "\t1.000000 2.000000 3.000000\n\t\t1\n\t\t0\n\t\t1\n\t\t1 0\n"
    "\t4.000000 5.000000 6.000000\n\t\t0\n\t\t2\n\t\t2\n\t\t2 1\n\t\t0 0\n"
    "\t7.000000 8.000000 9.000000\n\t\t1\n\t\t0\n\t\t1\n\t\t1 1\n"
    "\t-1.000000 -2.000000 -3.000000\n\t\t0\n\t\t0\n\t\t2\n\t\t0 1\n\t\t2 0\n"
    "\t0.000000 0.000000 0.000000\n\t\t5\n\t\t1\n\t\t0\n"
    "\n"
    "num_curves 3\n"
    "\t2 0\n\t\t1 1 0.300000\n\t\t3 0 0.250000\n"
    "\t2 1\n\t\t0 2 0.500000\n\t\t2 1 0.400000\n"
    "\t2 0\n\t\t3 1 0.300000\n\t\t1 1 0.300000\n"
    "end_patches";

// Takes z as the object holds it, that is, already negated. Selected and hidden are expected to be
// 0 for each vertex, even though the header of kInterleaved says selection TRUE.
void expectVertex(const PatchVertex& v, float x, float y, float z, int visible)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_EQ(v.visible, visible);
    EXPECT_EQ(v.selected, 0);
    EXPECT_EQ(v.hidden, 0);
}

TEST(SpatchReader, InterleavedLayersKeepFileOrderWithinEachLayer)
{
    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(kInterleaved, 2, r, error)) << error;
    ASSERT_EQ(r.layers.size(), 8u);

    const CSpatchObj& zero = *r.layers[0];
    ASSERT_EQ(zero.vertices.size(), 2u);
    expectVertex(*zero.vertexAt(0), 4, 5, -6, 0);   // p1: any non-zero invisible flag
    expectVertex(*zero.vertexAt(1), -1, -2, 3, 1);  // p3
    ASSERT_EQ(zero.curves.size(), 2u);
    const SplineCurve& c0 = *zero.curveAt(0);
    // Curve 2 of the file is curve 1 here, because file curve 1 went to layer 1. Numbers are
    // closed up within a layer while the order is kept.
    const SplineCurve& c2 = *zero.curveAt(1);
    EXPECT_EQ(c0.closed, 0);
    ASSERT_EQ(c0.knotCount(), 2);
    // The knot's record is "1 1 0.300000": point 1 of the file, smooth, weight 0.3. Point 1 is the
    // first point in layer 0, so the knot sits on vertex 0 and has peak 0.
    EXPECT_EQ(c0.knotAt(0)->vertex, zero.vertexAt(0));
    EXPECT_EQ(c0.knotAt(0)->peak, 0);
    EXPECT_FLOAT_EQ(c0.knotAt(0)->weight, 0.3f);
    EXPECT_EQ(c0.knotAt(1)->vertex, zero.vertexAt(1));
    EXPECT_EQ(c0.knotAt(1)->peak, 1);
    EXPECT_FLOAT_EQ(c0.knotAt(1)->weight, 0.25f);
    ASSERT_EQ(c2.knotCount(), 2);
    EXPECT_EQ(c2.knotAt(0)->vertex, zero.vertexAt(1));
    EXPECT_EQ(c2.knotAt(1)->vertex, zero.vertexAt(0));

    // Links in file order, not curve order.
    const PatchVertex& p1 = *zero.vertexAt(0);
    ASSERT_EQ(p1.links.size(), 2u);
    // The record of p1 lists "2 1" and then "0 0": knot 1 of file curve 2 comes first, then knot 0
    // of file curve 0. Links added while the curves are built would come out the other way round.
    EXPECT_EQ(p1.links[0].curve, &c2);
    EXPECT_EQ(p1.links[0].knot, c2.knotAt(1));
    EXPECT_EQ(p1.links[1].curve, &c0);
    EXPECT_EQ(p1.links[1].knot, c0.knotAt(0));
    const PatchVertex& p3 = *zero.vertexAt(1);
    ASSERT_EQ(p3.links.size(), 2u);
    EXPECT_EQ(p3.links[0].knot, c0.knotAt(1));
    EXPECT_EQ(p3.links[1].knot, c2.knotAt(0));

    const CSpatchObj& one = *r.layers[1];
    ASSERT_EQ(one.vertices.size(), 2u);
    expectVertex(*one.vertexAt(0), 1, 2, -3, 1);
    expectVertex(*one.vertexAt(1), 7, 8, -9, 1);
    ASSERT_EQ(one.curves.size(), 1u);
    const SplineCurve& c1 = *one.curveAt(0);
    EXPECT_EQ(c1.closed, 1);
    EXPECT_EQ(c1.knotAt(0)->peak, 0);  // smooth flag 2 is not 0
    EXPECT_FLOAT_EQ(c1.knotAt(0)->weight, 0.5f);
    EXPECT_FLOAT_EQ(c1.knotAt(1)->weight, 0.4f);
    EXPECT_EQ(one.vertexAt(1)->links[0].knot, c1.knotAt(1));

    const CSpatchObj& five = *r.layers[5];
    ASSERT_EQ(five.vertices.size(), 1u);
    // The origin's z may become minus zero when negated. EXPECT_FLOAT_EQ takes the two zeros as
    // equal, so this holds either way.
    expectVertex(*five.vertexAt(0), 0, 0, 0, 0);
    EXPECT_TRUE(five.vertexAt(0)->links.empty());
    EXPECT_TRUE(five.curves.empty());

    // Over all layers, in file coordinates.
    EXPECT_EQ(r.pointCount, 5);
    EXPECT_FLOAT_EQ(r.boundsMin.x, -1);
    EXPECT_FLOAT_EQ(r.boundsMin.y, -2);
    EXPECT_FLOAT_EQ(r.boundsMin.z, -3);
    // The extremes come from different layers: the least values are those of p3 in layer 0 and the
    // greatest those of p2 in layer 1. A box kept for a single layer would fail here.
    EXPECT_FLOAT_EQ(r.boundsMax.x, 7);
    EXPECT_FLOAT_EQ(r.boundsMax.y, 8);
    EXPECT_FLOAT_EQ(r.boundsMax.z, 9);
}

// The layer objects are fresh objects with the defaults, not yet in a scene,
// without tangents or surfaces.
TEST(SpatchReader, LayerObjectsComeWithTheDefaults)
{
    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(kInterleaved, 2, r, error)) << error;
    // Goes through the empty layers as well as those with points, since they have to come with the
    // same defaults.
    for (const auto& layer : r.layers) {
        EXPECT_EQ(layer->name, "spatch_obj");
        EXPECT_EQ(layer->colour, 51400u);
        EXPECT_EQ(layer->exportEnabled, 1);
        EXPECT_EQ(layer->shown, 1);
        EXPECT_EQ(layer->editable, 1);
        EXPECT_EQ(layer->current, 0);
        EXPECT_EQ(layer->surfacesDirty, 1);
        EXPECT_TRUE(layer->surfaces.empty());
    }
}

// A curve record without knots makes no curve: curves are created at their
// first knot. The numbers of the curves after it still count it.
TEST(SpatchReader, CurveWithoutKnotsIsNoCurveButKeepsItsNumber)
{
    // A point is x y z, layer, invisible flag, link count, links, so "0 0 0 0 0 1 2 0" is a point
    // at the origin in layer 0 with one link, to knot 0 of curve 2. Curves 0 and 1 have a knot
    // count of 0, and curve 2 joins the two points.
    const char* text =
        "sPatches version 2 visibility FALSE selection FALSE\n"
        "num_points 2\n"
        "0 0 0 0 0 1 2 0\n"
        "1 0 0 0 0 1 2 1\n"
        "num_curves 3\n"
        "0 0\n"
        "0 1\n"
        "2 0 0 1 0.3 1 1 0.3\n"
        "end_patches";
    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(text, 2, r, error)) << error;
    const CSpatchObj& zero = *r.layers[0];
    // Three records make one curve. The links still say curve 2, which has to lead to the object's
    // curve 0.
    ASSERT_EQ(zero.curves.size(), 1u);
    ASSERT_EQ(zero.curveAt(0)->knotCount(), 2);
    EXPECT_EQ(zero.vertexAt(1)->links[0].knot, zero.curveAt(0)->knotAt(1));
}

// --- the parallel read: runs of records parsed on several threads --------

// Everything a read builds, floats bit for bit, cross references as
// numbers, in the order of every list.
std::string cageFingerprint(const SpatchReadResult& r)
{
    std::string out;
    char line[160];
    // Prints a float in hexadecimal, which loses no bits, so equal text means equal values. It
    // also tells minus zero from zero, which a comparison with == would not.
    const auto hex = [](float f) {
        char b[32];
        std::snprintf(b, sizeof b, "%a", double(f));
        return std::string(b);
    };
    std::snprintf(line, sizeof line, "points %d box %s %s %s %s %s %s\n", r.pointCount, hex(r.boundsMin.x).c_str(),
                  hex(r.boundsMin.y).c_str(), hex(r.boundsMin.z).c_str(), hex(r.boundsMax.x).c_str(),
                  hex(r.boundsMax.y).c_str(), hex(r.boundsMax.z).c_str());
    out += line;
    for (const auto& layer : r.layers) {
        const CSpatchObj& o = *layer;
        // Two reads put their objects at different addresses, so pointers are turned into
        // positions in the lists before they are printed. The maps are made anew for each layer,
        // so the positions count within that layer.
        std::map<const PatchVertex*, int> vertex;
        std::map<const SplineCurve*, int> curve;
        std::map<const CurveKnot*, int> knot;
        for (int i = 0; i < int(o.vertices.size()); ++i)
            vertex[o.vertexAt(i)] = i;
        for (int c = 0; c < int(o.curves.size()); ++c) {
            curve[o.curveAt(c)] = c;
            for (int k = 0; k < o.curveAt(c)->knotCount(); ++k)
                knot[o.curveAt(c)->knotAt(k)] = k;
        }
        // Written for empty layers too. A curve or vertex that ended up in the wrong layer
        // therefore changes the text even if everything else about it is right.
        out += "layer\n";
        for (int i = 0; i < int(o.vertices.size()); ++i) {
            const PatchVertex& v = *o.vertexAt(i);
            out += "v " + hex(v.x) + " " + hex(v.y) + " " + hex(v.z) + " " + std::to_string(v.visible);
            // Prints a link as curve:knot in the order of the vertex's list. For p1 of
            // kInterleaved that is "1:1 0:0", because file curve 2 is curve 1 of its layer. at()
            // throws if a link leads out of the layer, where operator[] would quietly print 0.
            for (const auto& l : v.links)
                out += " " + std::to_string(curve.at(l.curve)) + ":" + std::to_string(knot.at(l.knot));
            out += "\n";
        }
        for (int c = 0; c < int(o.curves.size()); ++c) {
            const SplineCurve& cv = *o.curveAt(c);
            out += "c " + std::to_string(cv.closed);
            for (int k = 0; k < cv.knotCount(); ++k) {
                const CurveKnot& kn = *cv.knotAt(k);
                // Prints a knot as vertex/peak/weight. The second knot of the first curve of
                // kInterleaved starts with "1/1/", as p3 is vertex 1 of its layer and the knot's
                // smooth flag is 0.
                out += " " + std::to_string(vertex.at(kn.vertex)) + "/" + std::to_string(kn.peak) + "/" +
                       hex(kn.weight);
            }
            out += "\n";
        }
    }
    return out;
}

// Runs as small as a few bytes, so that even the fixtures split into many.
SpatchReadTuning tinyRuns(size_t chunkBytes, unsigned threads, bool* used)
{
    SpatchReadTuning t;
    // Takes away the lower bound on size, so that texts of a few hundred bytes are read in runs
    // too.
    t.parallelFrom = 0;
    t.chunkBytes = chunkBytes;
    t.threads = threads;
    // The reader reports through this pointer whether it did read in runs. Tests that don't ask
    // pass null. Otherwise the bool must outlive the read.
    t.readInParallel = used;
    return t;
}

std::string withCrLf(const std::string& text)
{
    std::string crlf;
    for (char ch : text) {
        // Adds the carriage return before the line feed is copied. The number of line feeds stays
        // the same, and with it the line that a message names.
        if (ch == '\n')
            crlf += '\r';
        crlf += ch;
    }
    return crlf;
}

// Whatever the runs and threads, the cage is the one the reading on one
// thread builds, and the runs did build it (the layout splits as written).
TEST(SpatchParallelRead, BuildsTheSameCageAsOneThread)
{
    const std::string grid = gridText(30);
    // Long curves, numbers written in every form the tokenizer takes.
    std::string odd = fixture("two_layers.spt");
    const size_t at = odd.find("0.550000");
    ASSERT_NE(at, std::string::npos);
    // The same value, 0.55, with a plus sign and an exponent in place of the writer's plain
    // decimals. The text also becomes one byte shorter.
    odd.replace(at, 8, "+5.5e-1");
    // The cases go beyond the writer's layout. "one line" has no line ends at all and has words
    // after the end marker, which are accepted, and "no points" has both counts at 0. The splits
    // field is what the reader is expected to report about reading in runs.
    struct Case {
        const char* name;
        std::string text;
        int version;
        bool splits;  // laid out as the writer does
    } cases[] = {
        {"two layers", fixture("two_layers.spt"), 2, true},
        {"interleaved", kInterleaved, 2, true},
        {"grid", grid, 2, true},
        {"crlf grid", withCrLf(grid), 2, true},
        {"odd numbers", odd, 2, true},
        {"version 1", fixture("shape_v1.spt"), 1, true},
        {"one line", "sPatches version 2 visibility FALSE selection FALSE num_points 2 0 0 0 0 0 1 0 0 1 1 3 0 0 1 "
                     "0 1 num_curves 1 2 0 0 0 0.3 1 1 0.5 end_patches trailing words",
         2, true},
        {"no points", "sPatches version 2 visibility FALSE selection FALSE\nnum_points 0\nnum_curves 0\nend_patches\n",
         2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference read leaves the tuning out. Its fingerprint is taken once per case and
        // compared with that of eight tuned reads: four run sizes, each with 1 and 3 threads.
        SpatchReadResult one;
        std::string error;
        ASSERT_TRUE(readSpatchFile(c.text, c.version, one, error)) << error;
        const std::string expected = cageFingerprint(one);
        // A run of 1 or 7 bytes is smaller than a record, so run borders fall as densely as they
        // can. With 1000 bytes the small cases fit into one run or very few.
        for (size_t chunk : {size_t(1), size_t(7), size_t(64), size_t(1000)})
            for (unsigned threads : {1u, 3u}) {
                SCOPED_TRACE(std::to_string(chunk) + " bytes, " + std::to_string(threads) + " threads");
                // Set back for each read, so that a true left by the read before cannot hide a
                // fall back to reading without runs.
                bool used = false;
                SpatchReadResult runs;
                ASSERT_TRUE(readSpatchFile(c.text, c.version, runs, error, {}, tinyRuns(chunk, threads, &used)))
                    << error;
                EXPECT_EQ(used, c.splits);
                EXPECT_EQ(cageFingerprint(runs), expected);
            }
    }
}

// Every malformed file gets the message of the reading on one thread,
// naming the same line, however the runs fall.
TEST_P(MalformedSpatch, IsRefusedWithTheSameMessageInRuns)
{
    const Malformed& m = GetParam();
    // The line ends are changed after the cut, not before it. keepBytes counts bytes of the text
    // with plain line feeds, so a cut at 388 falls within the same word in both variants.
    for (const std::string& text : {edited(m), withCrLf(edited(m))})
        for (size_t chunk : {size_t(1), size_t(5), size_t(40)}) {
            SCOPED_TRACE(chunk);
            SpatchReadResult r;
            std::string error;
            EXPECT_FALSE(readSpatchFile(text, 2, r, error, {}, tinyRuns(chunk, 4, nullptr)));
            EXPECT_EQ(error, m.message);
            EXPECT_TRUE(r.layers.empty());
        }
}

// Faults of a grid's text far into it, past many runs.
std::vector<std::string> deepFaults(const std::string& text)
{
    // Start positions are taken relative to this word. Half of it lies among the point records,
    // and anything after it among the curves.
    const size_t curves = text.find("num_curves");
    // Works on a copy of its own and changes the first match at or after the given place. EXPECT
    // is used since ASSERT cannot leave a function that returns a value. If nothing matched,
    // replace would throw on the npos position.
    const auto replaceFrom = [&text](size_t from, const std::string& what, const std::string& with) {
        std::string t = text;
        const size_t at = t.find(what, from);
        EXPECT_NE(at, std::string::npos) << what;
        return t.replace(at, what.size(), with);
    };
    // The number 3599999 is put before a knot's own point number and so takes its place. It is out
    // of range for the grids used here, which have 60 x 60 = 3,600 and 200 x 200 = 40,000 points.
    // The last entry loses 200 bytes, and the end marker with them.
    return {
        replaceFrom(curves / 2, "\t\t0\n", "\t\tx\n"),                // a flag that is no number
        replaceFrom(curves / 2, "\t\t0\n\t\t2\n", "\t\t0\n\t\t3\n"),  // one link too many
        replaceFrom(curves / 2, "\t\t0\n\t\t2\n", "\t\t0\n"),        // a link count dropped
        replaceFrom(curves + text.size() / 4, "\t\t", "\t\t3599999 "),  // a point number out of range
        replaceFrom(curves + 100, "\t2 0\n", "\t2 0\n\t2 0\n"),     // a curve record more
        replaceFrom(curves, "end_patches", "end_patches_"),
        replaceFrom(0, "\t\t0 0\n", "\t\t0 1\n"),  // the first point's link names its neighbour's knot
        text.substr(0, text.size() - 200),
    };
}

// Faults far into a big file, past many runs: the same message as on one
// thread, and nothing half built is kept.
TEST(SpatchParallelRead, AFaultDeepInABigFileGetsTheSameMessage)
{
    for (const std::string& bad : deepFaults(gridText(60))) {
        SpatchReadResult one, runs;
        std::string expected, error;
        // Read without tuning to get the message to compare with. The assertion also guards
        // against an edit that happens to leave the text valid.
        ASSERT_FALSE(readSpatchFile(bad, 2, one, expected));
        for (unsigned threads : {2u, 8u}) {
            EXPECT_FALSE(readSpatchFile(bad, 2, runs, error, {}, tinyRuns(4096, threads, nullptr)));
            EXPECT_EQ(error, expected);
            EXPECT_TRUE(runs.layers.empty());
        }
    }
}

// The text a reading hands back as it goes: here overwritten at once, so
// that any later look at it shows. A sound file is read from the runs
// without the text again, up to the end marker; a faulty one gets the text
// anew, and the message of the reading on one thread.
struct HandedBackText {
    // Kept whole so that the text can be given again. It must be declared before text: members are
    // initialised in that order, and the constructor copies its argument here before moving it
    // into text.
    std::string original;
    std::string text;  // what the reading sees
    std::vector<size_t> offsets;
    // How often the reading asked for the text again.
    int asked = 0;

    explicit HandedBackText(std::string t) : original(t), text(std::move(t)) {}
    // The callbacks hold a pointer to this object, so it has to stay in place and outlive the
    // read.
    SpatchReadTuning tuning(size_t chunkBytes, unsigned threads)
    {
        SpatchReadTuning t = tinyRuns(chunkBytes, threads, nullptr);
        // The offset means that the bytes before it are done with. They are overwritten in place,
        // so the length stays the same and a view of the text remains valid. The list is not
        // locked, so this counts on the calls coming one at a time.
        t.textDone = [this](size_t offset) {
            offsets.push_back(offset);
            std::fill(text.begin(), text.begin() + std::ptrdiff_t(offset), '#');
        };
        // Restores the text and points the reader's view at it. The second argument is for an
        // error message, which goes unused as this callback succeeds.
        t.textAgain = [this](std::string_view& bytes, std::string&) {
            ++asked;
            text = original;
            bytes = text;
            return true;
        };
        return t;
    }
};

TEST(SpatchParallelRead, HandsBackTheTextItHasBuiltFrom)
{
    const std::string grid = gridText(60);
    SpatchReadResult one;
    std::string error;
    ASSERT_TRUE(readSpatchFile(grid, 2, one, error)) << error;
    for (unsigned threads : {1u, 4u}) {
        HandedBackText back(grid);
        SpatchReadResult runs;
        ASSERT_TRUE(readSpatchFile(back.text, 2, runs, error, {}, back.tuning(4096, threads))) << error;
        EXPECT_EQ(cageFingerprint(runs), cageFingerprint(one));
        EXPECT_EQ(back.asked, 0);
        // Shows that the text is given back bit by bit during the read and not in one go at its
        // end.
        ASSERT_GT(back.offsets.size(), 100u);
        EXPECT_TRUE(std::is_sorted(back.offsets.begin(), back.offsets.end()));
        // The last offset is where the end marker begins, so the marker itself is still readable
        // when it comes to be checked.
        EXPECT_EQ(back.offsets.back(), grid.rfind("end_patches"));
    }

    for (const std::string& bad : deepFaults(grid)) {
        std::string expected;
        ASSERT_FALSE(readSpatchFile(bad, 2, one, expected));
        HandedBackText back(bad);
        SpatchReadResult runs;
        EXPECT_FALSE(readSpatchFile(back.text, 2, runs, error, {}, back.tuning(4096, 4)));
        EXPECT_EQ(error, expected);
        EXPECT_TRUE(runs.layers.empty());
        // If nothing had been handed back before the fault, the reader still has the whole text
        // and need not ask. Otherwise it asks once, however many runs there were.
        EXPECT_EQ(back.asked, back.offsets.empty() ? 0 : 1);
    }

    // The text cannot be had again (the file went away): that is the error.
    std::string damagedMarker = grid;
    // The marker is 11 characters long, so the underscore lands right behind it and makes
    // "end_patches_". With the fault at the very end, the text before it has been handed back by
    // the time it is found.
    damagedMarker.insert(damagedMarker.rfind("end_patches") + 11, "_");
    HandedBackText gone(damagedMarker);
    SpatchReadTuning tuning = gone.tuning(4096, 4);
    // Replaces just this callback. The one that overwrites the text stays, so the reader really
    // does need the text again and cannot get it.
    tuning.textAgain = [](std::string_view&, std::string& message) {
        message = "the file is gone";
        return false;
    };
    SpatchReadResult r;
    EXPECT_FALSE(readSpatchFile(gone.text, 2, r, error, {}, tuning));
    // The callback's message takes the place of the one about the marker, because that one could
    // not be worked out without the text.
    EXPECT_EQ(error, "the file is gone");
    EXPECT_TRUE(r.layers.empty());
}

// From disk the pages of text are given back as the runs go: a file big
// enough for that reads as from memory, sound or faulty.
TEST(SpatchParallelRead, AFileFromDiskReadsAsFromMemory)
{
    const std::string grid = gridText(200);
    // 6 << 20 is 6,291,456 bytes. The check keeps the test honest should the grid's text ever get
    // shorter, as a smaller file might not have pages given back at all.
    ASSERT_GT(grid.size(), size_t(6) << 20);
    fixtures::ScratchFolder temp("reader-hand-back");
    const std::string path = temp.path + "/grid.spt";
    std::vector<std::string> texts = deepFaults(grid);
    // The sound text goes to the front, so one loop covers a read that succeeds and the faulty
    // ones after it.
    texts.insert(texts.begin(), grid);
    for (const std::string& text : texts) {
        SpatchReadResult fromMemory, fromDisk;
        std::string expected, error;
        const bool ok = readSpatchFile(text, 2, fromMemory, expected);
        // The same path is written anew for each text, so the file is replaced only after the read
        // before it has finished.
        writeWholeFile(path, text);
        SpatchPathFault fault = SpatchPathFault::None;
        EXPECT_EQ(readSpatchPath(path, 2, fromDisk, error, &fault), ok);
        // A file that opens but does not parse is NotSpatch, which sets it apart from a cancelled
        // read.
        EXPECT_EQ(fault, ok ? SpatchPathFault::None : SpatchPathFault::NotSpatch);
        if (ok)
            EXPECT_EQ(cageFingerprint(fromDisk), cageFingerprint(fromMemory));
        else
            EXPECT_EQ(error, expected);
    }
}

// The progress grows through the runs and may cancel anywhere; a file
// bigger than the bound of the default tuning is read in runs.
TEST(SpatchParallelRead, ReportsProgressAndStopsWhenCancelled)
{
    const std::string text = gridText(150);
    // The tuning below keeps its default bound, so the text has to exceed it or the read would not
    // go in runs. The grid has 150 x 150 = 22,500 points.
    ASSERT_GT(text.size(), SpatchReadTuning().parallelFrom);
    std::vector<double> shares;
    bool used = false;
    SpatchReadTuning tuning;
    tuning.readInParallel = &used;
    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(
        text, 2, r, error,
        [&shares](double done) {
            shares.push_back(done);
            return true;
        },
        tuning))
        << error;
    EXPECT_TRUE(used);
    ASSERT_GE(shares.size(), 5u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GT(shares.back(), 0.5);
    EXPECT_LE(shares.back(), 1.0);
    // The last case needs the second read to make as many calls as the first, so the number of
    // progress calls must not depend on how the threads happen to be scheduled.
    for (size_t cancelAt : {size_t(1), shares.size() / 2, shares.size()}) {
        size_t calls = 0;
        EXPECT_FALSE(readSpatchFile(
            text, 2, r, error, [&calls, cancelAt](double) { return ++calls < cancelAt; }, tuning));
        // Threads may still be busy when the callback says stop, yet it must not be called again
        // after that.
        EXPECT_EQ(calls, cancelAt);
        EXPECT_EQ(error, kSpatchReadCancelled);
        EXPECT_TRUE(r.layers.empty());
    }
}

}  // namespace
