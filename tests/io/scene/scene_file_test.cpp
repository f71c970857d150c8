// The scene file: every field of a table of scenes comes back exactly (the
// text written again is the same bytes), and broken, foreign and newer
// files are refused with a message that names the fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <unistd.h>

#include "document/quon_doc.h"
#include "files/file_io.h"
#include "io/scene/scene_cage_steps.h"
#include "io/scene/scene_file.h"
#include "io/scene/scene_file_start.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"

namespace {

// Writes documents as scene text, reads the text back and puts it into another document, or breaks
// the text and checks the refusal. The way there is sceneFileContents and sceneFileText, the way
// back readSceneText and applySceneFile. Comparing the first text with one made from the copy
// covers stored fields that no test looks at singly. Later tests go through files on disk, for the
// check of the first bytes and for failed writes. The BigArrays tests share one large document and
// its text, which they copy before changing, so that the shared text stays whole for the next
// test.
std::string textOf(CQuonDoc& doc)
{
    std::string text, error;
    EXPECT_TRUE(sceneFileText(sceneFileContents(doc), text, error)) << error;
    return text;
}

// `build` runs on a document that has just had onNewDocument, so a case sets only what it wants to
// differ from a new scene. The name ends the test's name and has to be unique in the suite.
struct SceneCase {
    const char* name;
    std::function<void(CQuonDoc&)> build;
};

class RoundTrip : public ::testing::TestWithParam<SceneCase> {};

// Equal texts show that nothing stored was lost between the two documents, but a field the writer
// left out would be missing from both. The checks after the text comparison therefore look at some
// values in the documents themselves.
TEST_P(RoundTrip, ReadingAndWritingAgainGivesTheSameBytesAndTheSameScene)
{
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    GetParam().build(doc);
    const std::string text = textOf(doc);

    SceneFileContents contents;
    std::string error;
    ASSERT_TRUE(readSceneText(text, contents, error)) << error << "\n" << text.substr(0, 2000);
    CQuonDoc copy(DocumentMode::Batch);
    copy.onNewDocument();
    cage::addBoxObject(copy, "left over");  // replaced, not added to
    applySceneFile(copy, contents);
    EXPECT_EQ(textOf(copy), text);

    // These size checks are fatal because the loops below index the copy with the counts of the
    // original.
    ASSERT_EQ(copy.objects.size(), doc.objects.size());
    for (size_t i = 0; i < doc.objects.size(); ++i) {
        const CSpatchObj& a = *doc.objects[i];
        const CSpatchObj& b = *copy.objects[i];
        ASSERT_EQ(a.vertices.size(), b.vertices.size());
        // Coordinates are compared as bytes because == takes -0.0 and 0.0 for equal, and a lost
        // sign has to show. The pointers to members let one line serve x, y and z.
        for (size_t v = 0; v < a.vertices.size(); ++v)
            for (float Vector3::*c : {&Vector3::x, &Vector3::y, &Vector3::z})
                EXPECT_EQ(std::memcmp(&((*a.vertices[v]).*c), &((*b.vertices[v]).*c), sizeof(float)), 0)
                    << i << " " << v;
        // Each document owns its objects, so the target pointers differ even when all is well. The
        // names are compared instead, with an empty one standing for no target.
        EXPECT_EQ(a.motionBlurTarget ? a.motionBlurTarget->name : "",
                  b.motionBlurTarget ? b.motionBlurTarget->name : "");
    }
    for (int w = 0; w < kWindowCount; ++w)
        EXPECT_TRUE(copy.viewCameras[w].location.sameComponents(doc.viewCameras[w].location));
    EXPECT_TRUE(copy.softSelection == doc.softSelection);
    EXPECT_EQ(copy.snapToPoints, doc.snapToPoints);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, RoundTrip,
    ::testing::Values(
        SceneCase{"Empty", [](CQuonDoc&) {}},
        SceneCase{"ManyObjects",
                  [](CQuonDoc& d) {
                      // The flags repeat with periods 2, 3, 4 and 5, so that two of them swapped
                      // by mistake would show. Box 6 is not exported, not shown, casts its shadow
                      // and is editable. The largest colour, 10 * 1234567 = 12345670, still fits
                      // in 24 bits, so the mask cuts nothing off here.
                      for (int i = 0; i < 11; ++i) {
                          CSpatchObj& o = cage::addBoxObject(d, "box" + std::to_string(i));
                          o.colour = uint32_t(i * 1234567) & 0xFFFFFF;
                          o.exportEnabled = i % 2;
                          o.shown = i % 3 != 0;
                          o.noShadow = i % 4 == 0;
                          o.editable = i % 5 != 0;
                          o.useMotionBlur = i % 2;
                      }
                      // Just one object may be current: the reader refuses a file in which a
                      // second one is.
                      d.objects[3]->current = 1;
                      // One target stands later in the list than the object naming it and the
                      // other earlier. Box 1 names box 10, which a reader going from the start has
                      // not met yet, so targets cannot be resolved object by object.
                      d.objects[1]->motionBlurTarget = d.objects[10].get();
                      d.objects[10]->motionBlurTarget = d.objects[0].get();
                  }},
        SceneCase{"CageDetails",
                  [](CQuonDoc& d) {
                      CSpatchObj& o = cage::addObject(d, "grid");
                      cage::buildGrid(o, 70, 70, 0, 0, 0, 0.1f);  // more than one chunk
                      o.vertexAt(3)->selected = 1;
                      o.vertexAt(4)->hidden = 1;
                      o.vertexAt(5)->visible = 0;
                      o.curveAt(0)->knotAt(0)->peak = 1;
                      o.curveAt(1)->knotAt(1)->weight = 0.7123f;
                      SplineCurve* ring = cage::curve(o, {o.vertexAt(0), o.vertexAt(71), o.vertexAt(1)}, 1);
                      (void)ring;
                      // Links out of curve order: the first vertex's links reversed.
                      auto& links = o.vertexAt(0)->links;
                      std::reverse(links.begin(), links.end());
                      // Floats that print badly in fixed formats.
                      const float odd[] = {0.1f, 1e-30f, -0.0f, 3.4e38f, 1e-45f, 16777217.0f, -123.456f};
                      // These go to the y of vertices 10 to 16. They cover the sign of zero, a
                      // value near the top of the float range and the smallest subnormal (1e-45f).
                      // 16777217 has one bit more than a float can hold, so what is stored is
                      // 16777216.
                      for (size_t i = 0; i < std::size(odd); ++i)
                          o.vertexAt(int(10 + i))->y = odd[i];
                      // The handles are worked out last, since the moved vertices, the peak and
                      // the weight above would leave earlier ones out of date.
                      o.updateTangents();
                  }},
        SceneCase{"LightsOfEveryKind",
                  [](CQuonDoc& d) {
                      // The kinds run from 0 to 3. Several switches are on, or off, for just one
                      // kind, so each light has a pattern of its own and a value read into the
                      // wrong light shows.
                      for (int kind = kPointLight; kind <= kAreaLight; ++kind) {
                          SceneLight& l = cage::addLight(d);
                          l.name = "light_" + std::to_string(kind);
                          l.kind = kind;
                          // The product is taken before the mask: kind 3 gives 0x102030 * 4 =
                          // 0x4080C0. The colours of all four lights differ and fit in 24 bits.
                          l.color = 0x102030u * uint32_t(kind + 1) & 0xFFFFFF;
                          l.position = {float(kind), -2.5f, 1e-3f};
                          l.pointAt = {1, 2, 3};
                          l.radius = 12.5f + float(kind);
                          l.falloff = 50;
                          l.useFade = kind % 2;
                          l.fadeDistance = 3.25f;
                          l.fadePower = 2;
                          l.tightness = 0.125f;
                          l.areaAxisU = {2, 0, 0};
                          l.areaAxisV = {0, 0, 3};
                          l.areaStepsU = 4 + kind;
                          l.areaStepsV = 5;
                          l.shadowless = kind == 1;
                          l.mediaAttenuation = kind == 2;
                          l.mediaInteraction = kind != 3;
                          l.exported = kind != 0;
                          l.shown = kind != 1;
                          l.areaSpotlight = kind == 3;
                          l.jitter = kind == 3;
                          l.adaptive = kind;
                      }
                      d.lights[2]->current = 1;
                      d.newMaterial()->name = "chrome";
                      d.newMaterial()->name = "glass";
                  }},
        SceneCase{"JapaneseNamesAndCameras",
                  [](CQuonDoc& d) {
                      // The quote, the backslash and the tab must be escaped in JSON and come back
                      // as they were. A tab is allowed in a name, unlike the line ends and the
                      // other control characters that the refusal cases try.
                      cage::addSquareObject(d, "四角形\"の\\面\t");
                      cage::addLight(d).name = "ライト①";
                      d.newMaterial()->name = "金属";
                      // Each window has a different camera field changed, so cameras that came
                      // back in the wrong order would give a different text.
                      d.viewCameras[1].location = {1.5f, -7, 0.3f};
                      d.viewCameras[2].roll = 15;
                      d.viewCameras[3].projection = 0;
                      d.viewCameras[0].angle = 33.3f;
                  }},
        SceneCase{"MirrorEditingPlanes",
                  [](CQuonDoc& d) {
                      cage::addSquareObject(d, "half");
                      d.mirrorEditing.x = 1;
                      d.mirrorEditing.z = 1;
                  }},
        SceneCase{"MouseTransformAids",
                  [](CQuonDoc& d) {
                      cage::addSquareObject(d, "soft");
                      // All four values differ from those of a new document, whose text has radius
                      // 2, falloff Smooth and alongCurves 0. The radius 0.1 has no exact binary
                      // form, so it also tries the printing of floats.
                      d.softSelection = {1, 0.1f, SoftFalloff::Sharp, 1};
                      d.snapToPoints = 1;
                  }}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

// Files written before mirror editing existed have no switches: they open
// with every plane off.
TEST(SceneFileText, AFileWithoutMirrorSwitchesOpensWithThemOff)
{
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    cage::addSquareObject(doc, "a");
    std::string text = textOf(doc);
    // The marker begins with the comma before the key. Erasing from there through the closing
    // bracket takes out the whole member and leaves well-formed JSON.
    const size_t at = text.find(",\n  \"mirrorEditing\"");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find(']', at) + 1 - at);
    SceneFileContents contents;
    std::string error;
    ASSERT_TRUE(readSceneText(text, contents, error)) << error;
    CQuonDoc copy(DocumentMode::Batch);
    copy.onNewDocument();
    // A plane is switched on beforehand, so the test passes only if applying the contents turns it
    // off, not if the switches are merely left alone.
    copy.mirrorEditing.y = 1;
    applySceneFile(copy, contents);
    EXPECT_FALSE(copy.mirrorEditing.any());
    EXPECT_EQ(copy.objects.size(), 1u);
}

TEST(SceneFileText, BeginsWithItsFormatAndVersion)
{
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    const std::string text = textOf(doc);
    // rfind with position 0 can match at the very start only, which makes it a test for a prefix
    // that does not search the rest of the text.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"quonPatch scene\",\n  \"version\": 1,", 0), 0u) << text;
}

TEST(SceneFileText, NamesThatAreNotUtf8AndInfiniteNumbersAreNotWritten)
{
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    // The byte 0xFF occurs nowhere in valid UTF-8. The writer refuses such names itself, as the
    // reader would otherwise turn down a file that had been saved without complaint.
    CSpatchObj& o = cage::addSquareObject(doc, "bad\xff");
    std::string text, error;
    EXPECT_FALSE(sceneFileText(sceneFileContents(doc), text, error));
    EXPECT_NE(error.find("UTF-8"), std::string::npos) << error;
    o.name = "two\nlines";
    EXPECT_FALSE(sceneFileText(sceneFileContents(doc), text, error));
    EXPECT_NE(error.find("one line"), std::string::npos) << error;
    o.name = "esc\x1b[2J";  // read back, it would be refused
    EXPECT_FALSE(sceneFileText(sceneFileContents(doc), text, error));
    EXPECT_NE(error.find("control character"), std::string::npos) << error;
    o.name = "fine";
    // JSON has no way to write infinity. The message has to give the object's name, so the name is
    // made valid first: a bad one would be refused before the number came to light.
    o.vertexAt(0)->x = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(sceneFileText(sceneFileContents(doc), text, error));
    EXPECT_NE(error.find("\"fine\""), std::string::npos) << error;
}

// A small valid file to break in one place per case.
std::string sampleText()
{
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    // The reference to the first object stays good while the second is added, because the document
    // holds its objects through pointers and a growing list moves just those.
    CSpatchObj& a = cage::addSquareObject(doc, "a");
    // The second object gets a target and the first has none, so the first "motionBlurTarget": 0
    // in the text belongs to objects[1]. The cases that change that field count on it.
    cage::addSquareObject(doc, "b").motionBlurTarget = &a;
    cage::addLight(doc).name = "l";
    return textOf(doc);
}

// Changes the first match only, so a case must pick a pattern whose first place is the one it
// means. A missing pattern is reported with EXPECT, as the ASSERT macros cannot be used in a
// function that returns a value. The text then comes back unchanged, and the refusal test stops on
// that.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The text with the whole line holding `marker` (its first match after
// `after`) written twice.
std::string lineRepeated(const std::string& text, const std::string& marker, const std::string& after = "")
{
    // If `after` is not in the text, the inner find gives npos and the outer search, starting
    // there, finds nothing. A wrong `after` is thus reported as a missing marker.
    const size_t at = text.find(marker, text.find(after));
    EXPECT_NE(at, std::string::npos) << marker;
    if (at == std::string::npos)
        return text;
    const size_t start = text.rfind('\n', at) + 1;
    const size_t end = text.find('\n', at) + 1;
    // The text through the end of the line, the line once more, then the rest. The result is
    // well-formed only if the line ends with a comma, so this suits a field that is not the last
    // of its object.
    return text.substr(0, end) + text.substr(start, end - start) + text.substr(end);
}

// One way to spoil the sample. `breakIt` gets the valid text and returns the broken one, and
// `message` is a std::string because some of the expected messages are put together from parts.
struct BrokenCase {
    const char* name;
    std::function<std::string(const std::string&)> breakIt;
    std::string message;  // a part of the refusal
};

class Refused : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(Refused, WithAMessageNamingTheFault)
{
    const std::string sample = sampleText();
    SceneFileContents contents;
    std::string error;
    // The unbroken sample has to be read first: otherwise a sample that is itself refused could
    // make a case pass for the wrong reason.
    ASSERT_TRUE(readSceneText(sample, contents, error)) << error;
    const std::string broken = GetParam().breakIt(sample);
    // A change that did nothing, such as a pattern no longer in the text, ends the case here with
    // a clear cause.
    ASSERT_NE(broken, sample);
    EXPECT_FALSE(readSceneText(broken, contents, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;  // one line, whatever the file holds
}

// Objects stand before lights, so a field found in both is changed in objects[0]: "shown", for
// example. The sample's squares have 4 vertices, so taking one number out of "vertices" leaves 11
// where 12 are needed, and a knot on vertex 9 points past the end. CutInAList stops 5 characters
// into the list, since the marker itself is 15 long.
INSTANTIATE_TEST_SUITE_P(
    Files, Refused,
    ::testing::Values(
        BrokenCase{"NotJson", [](const std::string&) { return std::string("solid cube\n"); },
                   "not a quonPatch scene file"},
        BrokenCase{"Empty", [](const std::string&) { return std::string(); }, "empty"},
        BrokenCase{"CutShort", [](const std::string& s) { return s.substr(0, s.size() / 2); }, "cut short"},
        BrokenCase{"OtherFormat",
                   [](const std::string& s) { return replaced(s, "quonPatch scene", "someone else's"); },
                   "not a quonPatch scene file"},
        BrokenCase{"NewerVersion",
                   [](const std::string& s) { return replaced(s, "\"version\": 1", "\"version\": 2"); },
                   "newer quonPatch"},
        BrokenCase{"NoVersionFirst", [](const std::string& s) { return replaced(s, "\"version\": 1,", ""); },
                   "format and version"},
        BrokenCase{"MissingField", [](const std::string& s) { return replaced(s, "\"noShadow\": 0,", ""); },
                   "objects[0] lacks its \"noShadow\""},
        BrokenCase{"UnknownField", [](const std::string& s) { return replaced(s, "\"noShadow\"", "\"noShade\""); },
                   "objects[0].noShade is not a field"},
        // Keys from the file are shown with their control characters
        // escaped, and cut short when long.
        BrokenCase{"UnknownKeyWithALineEnd",
                   [](const std::string& s) { return replaced(s, "\"noShadow\"", "\"no\\nShadow\""); },
                   "objects[0].no\\nShadow is not a field of an object"},
        BrokenCase{"LongUnknownKey",
                   [](const std::string& s) { return replaced(s, "\"noShadow\"", "\"" + std::string(70, 'x') + "\""); },
                   "objects[0]." + std::string(60, 'x') + "... is not a field of an object"},
        BrokenCase{"OtherFormatWithAnEscape",
                   [](const std::string& s) { return replaced(s, "quonPatch scene", "other\\u001bformat"); },
                   "(its format is \"other\\u001bformat\")"},
        BrokenCase{"WrongKind",
                   [](const std::string& s) { return replaced(s, "\"shown\": 1", "\"shown\": \"yes\""); },
                   "objects[0].shown must be a whole number"},
        BrokenCase{"FlagOutOfRange",
                   [](const std::string& s) { return replaced(s, "\"editable\": 1", "\"editable\": 2"); },
                   "objects[0].editable must lie between 0 and 1"},
        BrokenCase{
            "TargetOutOfRange",
            [](const std::string& s) { return replaced(s, "\"motionBlurTarget\": 0", "\"motionBlurTarget\": 2"); },
            "motionBlurTarget must lie between -1 and 1"},
        BrokenCase{"VertexCoordinateMissing",
                   [](const std::string& s) { return replaced(s, "\"vertices\": [0,", "\"vertices\": ["); },
                   "not three per vertex"},
        BrokenCase{"NumberTooLarge",
                   [](const std::string& s) { return replaced(s, "\"vertices\": [0,", "\"vertices\": [1e999,"); },
                   "vertices"},
        BrokenCase{"KnotOnAMissingVertex",
                   [](const std::string& s) { return replaced(s, "\"knotVertex\": [0,", "\"knotVertex\": [9,"); },
                   "broken cage"},
        BrokenCase{
            "StatesMissing",
            [](const std::string& s) { return replaced(s, "\"vertexStates\": [1,", "\"vertexStates\": ["); },
            "vertex states for 4 vertices"},
        // A writer puts names on lines of their own and into comments: a
        // line end in one would start a statement (a POV-Ray #fopen ...).
        BrokenCase{"LightNameOfTwoLines",
                   [](const std::string& s) {
                       // The doubled backslash puts the JSON escape \n into the text, not a real
                       // line end. The file stays well-formed, and the name has two lines only
                       // after decoding, so the check must look at the decoded name.
                       return replaced(s, "\"name\": \"l\"", "\"name\": \"l\\n#fopen F \\\"x\\\" write\"");
                   },
                   "lights[0].name must be one line"},
        BrokenCase{"ObjectNameWithACarriageReturn",
                   [](const std::string& s) { return replaced(s, "\"name\": \"a\"", "\"name\": \"a\\rb\""); },
                   "objects[0].name must be one line"},
        // Nor may a name hold other control characters: a raw ESC makes an
        // XML export ill-formed, a NUL cuts a name short.
        BrokenCase{"ObjectNameWithAnEscape",
                   [](const std::string& s) { return replaced(s, "\"name\": \"a\"", "\"name\": \"a\\u001b[2J\""); },
                   "objects[0].name must not hold control characters"},
        BrokenCase{"LightNameWithANul",
                   [](const std::string& s) { return replaced(s, "\"name\": \"l\"", "\"name\": \"l\\u0000x\""); },
                   "lights[0].name must not hold control characters"},
        BrokenCase{"NameWithAVerticalTab",
                   [](const std::string& s) { return replaced(s, "\"name\": \"b\"", "\"name\": \"\\u000b\""); },
                   "objects[1].name must not hold control characters"},
        BrokenCase{"LoneFirstHalfOfAPair",
                   [](const std::string& s) { return replaced(s, "\"name\": \"a\"", "\"name\": \"a\\ud800\""); },
                   "objects[0].name holds \"\\ud800\", which is not valid UTF-16"},
        BrokenCase{"FirstHalfBeforeAnotherLetter",
                   [](const std::string& s) { return replaced(s, "\"name\": \"l\"", "\"name\": \"\\uD83D\\u0041\""); },
                   "lights[0].name holds \"\\uD83D\", which is not valid UTF-16"},
        BrokenCase{"LoneSecondHalfOfAPair",
                   [](const std::string& s) { return replaced(s, "\"name\": \"a\"", "\"name\": \"\\udc00a\""); },
                   "objects[0].name holds \"\\udc00\", which is not valid UTF-16"},
        BrokenCase{"UnknownEscape",
                   [](const std::string& s) { return replaced(s, "\"name\": \"a\"", "\"name\": \"\\x41\""); },
                   "objects[0].name holds the escape \"\\x\", which JSON does not have"},
        BrokenCase{"ShortUnicodeEscape",
                   [](const std::string& s) { return replaced(s, "\"name\": \"a\"", "\"name\": \"\\u12\""); },
                   "objects[0].name holds \"\\u12\", a \\u escape without four hex digits"},
        BrokenCase{"LightKind", [](const std::string& s) { return replaced(s, "\"kind\": 0", "\"kind\": 7"); },
                   "lights[0].kind must lie between 0 and 3"},
        BrokenCase{"ThreeCameras",
                   [](const std::string& s) {
                       // Takes out the last camera from the comma before its record to its closing
                       // brace. The list stays well-formed with three entries, so the refusal is
                       // about their number and not about the JSON.
                       const size_t d = s.find(",\n    {\n      \"window\": \"D\"");
                       const size_t end = s.find("}", d);
                       return s.substr(0, d) + s.substr(end + 1);
                   },
                   "3 cameras"},
        BrokenCase{"TrailingText", [](const std::string& s) { return s + "{}"; }, "after the end"},
        // Cut short or followed by more, with the byte where it happens.
        BrokenCase{"TrailingWord",
                   [](const std::string& s) { return s + "  junk"; },
                   "The file goes on after the end of the scene (at byte "},
        BrokenCase{"CutInAList",
                   [](const std::string& s) { return s.substr(0, s.find("\"knotVertex\": [") + 20); },
                   "The file is cut short: it ends at byte "},
        // A key given twice would be read twice: the second list of
        // vertices went into chunks beside the first while the count kept
        // only the last, and the states were copied past their end.
        BrokenCase{"VerticesTwice", [](const std::string& s) { return lineRepeated(s, "\"vertices\":"); },
                   "objects[0]: the key \"vertices\" appears twice"},
        BrokenCase{"StatesTwice", [](const std::string& s) { return lineRepeated(s, "\"vertexStates\":"); },
                   "objects[0]: the key \"vertexStates\" appears twice"},
        BrokenCase{"ObjectNameTwice", [](const std::string& s) { return lineRepeated(s, "\"name\": \"b\""); },
                   "objects[1]: the key \"name\" appears twice"},
        BrokenCase{"FlagTwiceUnderAnEscapedName",
                   [](const std::string&
                          s) { return replaced(s, "\"shown\": 1,", "\"shown\": 1,\n      \"sh\\u006fwn\": 0,"); },
                   "objects[0]: the key \"shown\" appears twice"},
        BrokenCase{"LightFieldTwice", [](const std::string& s) { return lineRepeated(s, "\"radius\":"); },
                   "lights[0]: the key \"radius\" appears twice"},
        BrokenCase{"CameraFieldTwice",
                   [](const std::string& s) { return lineRepeated(s, "\"roll\":", "\"window\": \"B\""); },
                   "cameras[1]: the key \"roll\" appears twice"},
        BrokenCase{"ObjectsTwice",
                   [](const std::string&
                          s) { return replaced(s, "\"version\": 1,", "\"version\": 1,\n  \"objects\": [],"); },
                   "The key \"objects\" appears twice in the file"},
        BrokenCase{"LeadingZeroInAList",
                   [](const std::string& s) { return replaced(s, "\"vertexStates\": [1,", "\"vertexStates\": [01,"); },
                   "objects[0].vertexStates[0] holds a number with a leading zero"},
        BrokenCase{"LeadingZeroAlone",
                   [](const std::string& s) { return replaced(s, "\"motionBlurTarget\": 0", "\"motionBlurTarget\": 00"); },
                   "objects[1].motionBlurTarget holds a number with a leading zero"},
        BrokenCase{"TwoCurrentObjects",
                   [](const std::string& s) {
                       // The inner call changes the first "current": 0, which is that of
                       // objects[0]. The outer call then finds the next one, in objects[1], so
                       // both objects claim to be current.
                       return replaced(replaced(s, "\"current\": 0", "\"current\": 1"), "\"current\": 0",
                                       "\"current\": 1");
                   },
                   "objects[1].current must be 0: objects[0] is the current object already"},
        BrokenCase{"FormatTwice", [](const std::string& s) { return lineRepeated(s, "\"format\":"); },
                   "The key \"format\" appears twice in the file"},
        BrokenCase{"VersionTwice", [](const std::string& s) { return lineRepeated(s, "\"version\":"); },
                   "The key \"version\" appears twice in the file"},
        BrokenCase{"MirrorSwitchOutOfRange",
                   [](const std::string& s) { return replaced(s, "\"mirrorEditing\": [0, 0, 0]", "\"mirrorEditing\": [0, 2, 0]"); },
                   "mirrorEditing[1] must lie between 0 and 1"},
        BrokenCase{"MirrorSwitchesTwo",
                   [](const std::string& s) { return replaced(s, "\"mirrorEditing\": [0, 0, 0]", "\"mirrorEditing\": [1, 0]"); },
                   "mirrorEditing must hold three switches (x, y, z), not 2"},
        BrokenCase{"MirrorSwitchesFour",
                   [](const std::string& s) { return replaced(s, "\"mirrorEditing\": [0, 0, 0]", "\"mirrorEditing\": [1, 0, 0, 1]"); },
                   "not 4"},
        BrokenCase{"MirrorEditingTwice",
                   [](const std::string& s) {
                       // The two lists differ and each is valid by itself. The file is refused for
                       // the repeated key, not settled by letting the first or the last list win.
                       return replaced(s, "\"mirrorEditing\": [0, 0, 0]",
                                       "\"mirrorEditing\": [0, 0, 0],\n  \"mirrorEditing\": [1, 0, 0]");
                   },
                   "The key \"mirrorEditing\" appears twice in the file"},
        BrokenCase{"SoftFalloffName",
                   [](const std::string& s) { return replaced(s, "\"falloff\": \"Smooth\"", "\"falloff\": \"Soft\""); },
                   "softSelection.falloff must be one of Smooth"},
        BrokenCase{"SoftRadiusTooSmall",
                   [](const std::string& s) { return replaced(s, "\"radius\": 2,\n    \"falloff\"", "\"radius\": 0,\n    \"falloff\""); },
                   "softSelection.radius must lie between 0.001 and 10000"},
        BrokenCase{"SoftFieldMissing",
                   [](const std::string& s) { return replaced(s, "\"alongCurves\": 0,", ""); },
                   "softSelection lacks its \"alongCurves\""},
        BrokenCase{"SnapOutOfRange",
                   [](const std::string& s) { return replaced(s, "\"snapToPoints\": 0", "\"snapToPoints\": 3"); },
                   "snapToPoints must lie between 0 and 1"},
        BrokenCase{"SoftFieldTwice", [](const std::string& s) { return lineRepeated(s, "\"alongCurves\":"); },
                   "softSelection: the key \"alongCurves\" appears twice"},
        BrokenCase{"SnapTwice",
                   [](const std::string& s) {
                       return replaced(s, "\"snapToPoints\": 0", "\"snapToPoints\": 0,\n  \"snapToPoints\": 1");
                   },
                   "The key \"snapToPoints\" appears twice in the file"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// The first coordinate of the sample's first vertex written as `text`.
std::string withFirstCoordinate(const std::string& text)
{
    // The text goes in as it is, without quotes or checks, so that forms which are not JSON
    // numbers can be tried as well. The pattern fits because the first x of the sample is written
    // as 0.
    return replaced(sampleText(), "\"vertices\": [0,", "\"vertices\": [" + text + ",");
}

// `text` is what stands in the file, and `value` is the float expected from it, bit for bit.
struct ReadNumber {
    const char* text;
    float value;
};

class NumberRead : public ::testing::TestWithParam<ReadNumber> {};

// JSON's numbers, read as the float each rounds to; those too small for a
// float become a subnormal or a zero that keeps its sign.
TEST_P(NumberRead, AsTheFloatItRoundsTo)
{
    SceneFileContents contents;
    std::string error;
    ASSERT_TRUE(readSceneText(withFirstCoordinate(GetParam().text), contents, error)) << error;
    // Coordinates are kept in chunks with the three of a vertex side by side, so the first float
    // of the first chunk is the x of vertex 0. at() throws if nothing was read, where [] would
    // read out of bounds.
    const float read = contents.image.objects.at(0)->chunks.at(0)->xyz.at(0);
    const float expected = GetParam().value;
    // Comparing bytes tells -0.0 from 0.0, which == does not, and several of the cases are about
    // just that sign.
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << GetParam().text << " read as " << read;
}

// The smallest subnormal float is about 1.4e-45. 8e-46 is more than half of it and rounds up to
// it, while 1e-50 is far below half and gives zero. 1e-400 is too small even for a double, so a
// reader that goes through double has to take that underflow as zero too, and not as a number out
// of range.
INSTANTIATE_TEST_SUITE_P(Texts, NumberRead,
                         ::testing::Values(ReadNumber{"1e-50", 0.0f}, ReadNumber{"-1e-50", -0.0f},
                                           ReadNumber{"8e-46", 1e-45f}, ReadNumber{"1e-400", 0.0f},
                                           ReadNumber{"-1e-400", -0.0f},
                                           ReadNumber{"-0.0000000000001e-400", -0.0f}, ReadNumber{"0.5E+1", 5.0f},
                                           ReadNumber{"-0", -0.0f}, ReadNumber{"1.5e2", 150.0f},
                                           ReadNumber{"123456789012345678901234567890", 1.2345679e29f}));

// `message` is the part that follows "objects[0].vertices[0] ", so the place named is checked
// along with the reason.
struct RefusedNumber {
    const char* text;
    const char* message;
};

class NumberRefused : public ::testing::TestWithParam<RefusedNumber> {};

TEST_P(NumberRefused, NamingTheElement)
{
    SceneFileContents contents;
    std::string error;
    EXPECT_FALSE(readSceneText(withFirstCoordinate(GetParam().text), contents, error)) << GetParam().text;
    EXPECT_NE(error.find(std::string("objects[0].vertices[0] ") + GetParam().message), std::string::npos)
        << GetParam().text << ": " << error;
}

// 1e39 would fit in a double but is above the largest float, about 3.4e38. 0.001e400 is 1e397 and
// too large for both, small as its digits look. The rest break JSON's grammar: it wants a digit on
// both sides of the point and after the e, has no leading plus and no hexadecimal, and knows
// neither inf nor nan.
INSTANTIATE_TEST_SUITE_P(Texts, NumberRefused,
                         ::testing::Values(RefusedNumber{"1e39", "holds a number that is out of range"},
                                           RefusedNumber{"-1e400", "holds a number that is out of range"},
                                           RefusedNumber{"0.001e400", "holds a number that is out of range"},
                                           RefusedNumber{"00", "holds a number with a leading zero"},
                                           RefusedNumber{"-01.5", "holds a number with a leading zero"},
                                           RefusedNumber{"1.", "must be a finite number"},
                                           RefusedNumber{".5", "must be a finite number"},
                                           RefusedNumber{"+1", "must be a finite number"},
                                           RefusedNumber{"1e", "must be a finite number"},
                                           RefusedNumber{"0x10", "must be a finite number"},
                                           RefusedNumber{"-", "must be a finite number"},
                                           RefusedNumber{"-inf", "must be a finite number"},
                                           RefusedNumber{"nan", "must be a finite number"}));

TEST(SceneFile, AFileWithoutTheMouseTransformAidsGivesTheirDefaults)
{
    std::string text = sampleText();
    const size_t cut = text.find(",\n  \"softSelection\"");
    ASSERT_NE(cut, std::string::npos);
    // The cut takes away everything from the comma before softSelection on, so the object must be
    // closed again by hand. This works as long as the keys from there to the end are ones a file
    // may lack.
    text = text.substr(0, cut) + "\n}\n";
    SceneFileContents contents;
    // The contents start with both aids switched on. The defaults must therefore be set by the
    // reading itself, not just happen to be there already.
    contents.image.softSelection.on = 1;
    contents.image.snapToPoints = 1;
    std::string error;
    ASSERT_TRUE(readSceneText(text, contents, error)) << error;
    EXPECT_TRUE(contents.image.softSelection == SoftSelection());
    EXPECT_EQ(contents.image.snapToPoints, 0);
}

// The byte offsets in messages are the file's own, a byte-order mark
// counted.
TEST(SceneFileText, FaultsOfTheOutlineNameTheirByte)
{
    const std::string sample = sampleText();
    // The marker is 13 characters long, so the cut falls 7 characters into the list of
    // coordinates, well before its closing bracket.
    const size_t cut = sample.find("\"vertices\": [") + 20;
    const size_t array = sample.find('[', sample.find("\"vertices\": ["));
    // The offsets count from 0. The first 16 bytes of the sample end just after the q of
    // "quonPatch", whose opening quote is byte 14. In the last case the bracket is byte 11. Blank
    // space after the scene is allowed, so with "\n{}" added the fault lies one byte after the
    // sample's end. A byte-order mark moves both offsets on by 3.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {sample + "x",
         "The file goes on after the end of the scene (at byte " + std::to_string(sample.size()) + ")."},
        {sample + "\n{}",
         "The file goes on after the end of the scene (at byte " + std::to_string(sample.size() + 1) + ")."},
        {sample.substr(0, cut), "The file is cut short: it ends at byte " + std::to_string(cut) +
                                    ", inside an array that begins at byte " + std::to_string(array) + "."},
        {"\xEF\xBB\xBF" + sample.substr(0, cut),
         "The file is cut short: it ends at byte " + std::to_string(cut + 3) +
             ", inside an array that begins at byte " + std::to_string(array + 3) + "."},
        {sample.substr(0, 16),
         "The file is cut short: it ends at byte 16, inside a string that begins at byte 14."},
        {"{", "The file is cut short: it ends at byte 1, inside an object that begins at byte 0."},
        {"{\"format\": ]",
         "The file is not well-formed JSON: the \"]\" at byte 11 closes an object that begins at byte 0."},
    };
    for (const auto& c : cases) {
        SceneFileContents contents;
        std::string error;
        EXPECT_FALSE(readSceneText(c.text, contents, error));
        // The whole message is compared and not a part of it, since the byte numbers in it are the
        // point of the test.
        EXPECT_EQ(error, c.message);
    }
}

TEST(SceneFileText, AByteOrderMarkIsSkipped)
{
    const std::string sample = sampleText();
    SceneFileContents contents;
    std::string error;
    ASSERT_TRUE(readSceneText("\xEF\xBB\xBF" + sample, contents, error)) << error;
    EXPECT_EQ(contents.image.objects.at(1)->name, "b");
    std::string again;
    // The contents are written again straight from what was read, with no document in between.
    ASSERT_TRUE(sceneFileText(contents, again, error)) << error;
    EXPECT_EQ(again, sample);  // and not written back
}

// The first bytes decide whether the rest is read at all.
TEST(SceneFileStart, OnlyAnObjectThatBeginsWithItsFormatGoesOn)
{
    // `whole` says that `start` is the entire file and not just its first bytes. A short beginning
    // such as {"for is let through when nothing follows it, because the parser can then give the
    // better message. 65536 bytes that show no format are refused although more would follow.
    const struct {
        std::string start;
        bool whole;
        bool accepted;
        const char* message;
    } cases[] = {
        {"{\n  \"format\": \"quonPatch scene\",", false, true, ""},
        {"\xEF\xBB\xBF{\"format\"", false, true, ""},
        {" \t\r\n{ \"format\"", false, true, ""},
        {"", true, true, ""},        // the parser says it is empty
        {"{\"for", true, true, ""},  // the parser says it is cut short
        {"\xEF\xBB\xBF", true, true, ""},
        {std::string(65536, '\0'), false, false, "This is not a quonPatch scene file."},
        {std::string(65536, ' '), false, false, "This is not a quonPatch scene file."},
        {"solid cube\n", true, false, "This is not a quonPatch scene file."},
        {"\xFE\xFF\0{", true, false, "This is not a quonPatch scene file."},
        {"[1, 2]", true, false, "This is not a quonPatch scene file."},
        {"{\"version\": 1, \"format\": \"quonPatch scene\"", true, false,
         "This is not a quonPatch scene file: it does not begin with its format and version."},
        {"{" + std::string(65535, ' '), false, false,
         "This is not a quonPatch scene file: it does not begin with its format and version."},
    };
    for (const auto& c : cases) {
        std::string error;
        // Some starts are 65536 bytes long, so a failure prints just their first 40.
        EXPECT_EQ(sceneStartLooksRight(c.start, c.whole, error), c.accepted) << c.start.substr(0, 40);
        // An accepted start must also leave the error empty, which is why those rows have an empty
        // message.
        EXPECT_EQ(error, c.message) << c.start.substr(0, 40);
    }
}

TEST(SceneFile, AHugeFileOfZerosIsRefusedByItsStart)
{
    fixtures::ScratchFolder folder("scene-file");
    const std::string path = folder.path + "/zeros.qps";
    {
        // Opening the stream creates an empty file, and the inner block closes it again before its
        // length is changed. truncate needs a file that exists.
        std::ofstream out(path, std::ios::binary);
    }
    // The cast comes before the shift because 2 << 30 is 2147483648, one more than a 32-bit int
    // can hold.
    ASSERT_EQ(truncate(path.c_str(), off_t(2) << 30), 0);  // a sparse file: no disk used
    SceneFileContents contents;
    std::string error;
    EXPECT_FALSE(readSceneFilePath(path, contents, error));
    EXPECT_EQ(error, "This is not a quonPatch scene file.");
}

TEST(SceneFile, AFailedWriteLeavesTheEarlierFile)
{
    fixtures::ScratchFolder folder("scene-file");
    const std::string path = folder.path + "/scene.qps";
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    cage::addBoxObject(doc, "first");
    std::string error;
    ASSERT_TRUE(writeSceneFile(path, doc, error)) << error;
    std::string before;
    ASSERT_TRUE(readFileBytes(path, before, error));

    // The byte 0xFE is not valid UTF-8, so the scene cannot be turned into text. The refusal has
    // to come before the file at the path is touched.
    doc.objects[0]->name = "bad\xfe";
    EXPECT_FALSE(writeSceneFile(path, doc, error));
    std::string after;
    ASSERT_TRUE(readFileBytes(path, after, error));
    EXPECT_EQ(after, before);

    SceneFileContents contents;
    ASSERT_TRUE(readSceneFilePath(path, contents, error)) << error;
    EXPECT_EQ(contents.image.objects.at(0)->name, "first");
    EXPECT_FALSE(readSceneFilePath(folder.path + "/missing.qps", contents, error));
}

// The extension is compared with its case, and it must end the last part of the path: a folder
// called b.qps does not make its contents scenes.
TEST(SceneFile, TheExtensionIsQps)
{
    EXPECT_TRUE(isSceneFilePath("/a/b/scene.qps"));
    EXPECT_FALSE(isSceneFilePath("/a/b/scene.spt"));
    EXPECT_FALSE(isSceneFilePath("/a/b.qps/scene"));
    EXPECT_FALSE(isSceneFilePath("scene.QPS"));
}

}  // namespace

namespace {

// A cage big enough that its longest arrays are read in parts on several
// threads, and its text.
class BigArrays : public ::testing::Test {
protected:
    // Runs once for all the tests of the suite, since a grid of this size is slow to build and to
    // write. The text is made last, after the peaks, the weights and the tangents, so it holds the
    // finished cage.
    static void SetUpTestSuite()
    {
        doc_ = new CQuonDoc(DocumentMode::Batch);
        doc_->onNewDocument();
        CSpatchObj& o = cage::addObject(*doc_, "grid");
        cage::buildGrid(o, 450, 450, -20, -20, 0, 0.1f);
        // Peaks and weights of their own here and there, which a cage
        // built in steps sets late.
        for (size_t c = 0; c < o.curves.size(); c += 3) {
            // Every third curve gets a peak at its first knot and a weight at its last. The
            // weights run from 0.1 to 0.4 in steps of 0.05: curve 3 gets 0.1 + 3 * 0.05 = 0.25.
            o.curves[c]->knots.front()->peak = 1;
            o.curves[c]->knots.back()->weight = 0.1f + float(c % 7) * 0.05f;
        }
        o.updateTangents();
        text_ = new std::string(textOf(*doc_));
    }
    // The static members are plain pointers, so what SetUpTestSuite made is given back here.
    static void TearDownTestSuite()
    {
        delete text_;
        delete doc_;
    }
    static CQuonDoc* doc_;
    static std::string* text_;

    // Where element k of the object's array `key` stands in the text.
    static size_t elementAt(const std::string& key, size_t k, size_t& length)
    {
        // Walks over k commas from the opening bracket, so it takes time in step with k and suits
        // lists of plain numbers only. Any space after a comma counts as part of the element.
        // `length` runs to the next comma or, for the last element, to the closing bracket. The
        // key's first place in the text is used, which is the one object's.
        size_t at = text_->find("\"" + key + "\": [");
        EXPECT_NE(at, std::string::npos) << key;
        at = text_->find('[', at) + 1;
        for (size_t i = 0; i < k; ++i)
            at = text_->find(',', at) + 1;
        length = text_->find_first_of(",]", at) - at;
        return at;
    }
    // Measures from the opening quote of the key to the closing bracket, so the few characters of
    // the key are counted in. That does not matter against the megabytes it is compared with.
    static size_t arrayBytes(const std::string& key)
    {
        const size_t at = text_->find("\"" + key + "\": [");
        return text_->find(']', at) - at;
    }
    // One more than the commas between the brackets, so the list must not be empty: an empty one
    // would count as 1.
    static size_t elementCount(const std::string& key)
    {
        const size_t at = text_->find("\"" + key + "\": [");
        const size_t end = text_->find(']', at);
        return size_t(std::count(text_->begin() + long(at), text_->begin() + long(end), ',')) + 1;
    }
};

CQuonDoc* BigArrays::doc_ = nullptr;
std::string* BigArrays::text_ = nullptr;

TEST_F(BigArrays, ComeBackWhole)
{
    // Guards the fixture itself. With arrays under 3 MiB, the tests of this suite could pass
    // without the reading in parts ever being used.
    for (const char* key : {"vertices", "knotVertex", "linkKnot"})
        EXPECT_GT(arrayBytes(key), size_t(3) << 20) << key << ": too short to be read in parts";
    SceneFileContents contents;
    std::string error;
    ASSERT_TRUE(readSceneText(*text_, contents, error)) << error;
    CQuonDoc copy(DocumentMode::Batch);
    copy.onNewDocument();
    applySceneFile(copy, contents);
    EXPECT_EQ(textOf(copy), *text_);
}

// The big object's cage is built while the file is read; it is the cage
// that building from the arrays afterwards gives (a second apply of the
// same contents does that), tangents and all.
TEST_F(BigArrays, TheCageBuiltWhileReadingIsTheOneOfTheArrays)
{
    SceneFileContents contents;
    std::string error;
    ASSERT_TRUE(readSceneText(*text_, contents, error)) << error;
    // Fatal checks: without a complete cage from the reading, the comparison below would set two
    // cages built from the arrays against each other and prove nothing.
    ASSERT_TRUE(contents.built);
    ASSERT_EQ(contents.built->cages.size(), 1u);
    ASSERT_TRUE(contents.built->cages[0] && contents.built->cages[0]->complete);
    CQuonDoc whileRead(DocumentMode::Batch), afterwards(DocumentMode::Batch);
    whileRead.onNewDocument();
    afterwards.onNewDocument();
    // The order matters. The first apply takes the ready cage out of the contents, so the second
    // finds none there and has to build its own from the arrays.
    applySceneFile(whileRead, contents);
    EXPECT_FALSE(contents.built->cages[0]->object);  // the document has it now
    applySceneFile(afterwards, contents);
    EXPECT_EQ(textOf(whileRead), *text_);
    EXPECT_EQ(textOf(afterwards), *text_);
    const CSpatchObj& a = *whileRead.objects.at(0);
    const CSpatchObj& b = *afterwards.objects.at(0);
    EXPECT_EQ(a.name, "grid");
    EXPECT_EQ(a.surfacesDirty, 1);
    ASSERT_EQ(a.curves.size(), b.curves.size());
    // The handles are not part of the text, so equal texts say nothing about them and they are
    // compared here. Differences are counted and not reported one by one, as a fault in a cage of
    // this size could print a great many lines.
    size_t differ = 0;
    for (size_t c = 0; c < a.curves.size(); ++c)
        for (size_t k = 0; k < a.curves[c]->knots.size(); ++k)
            for (int side = 0; side < 2; ++side)
                differ += !a.curves[c]->knots[k]->handles[side].sameComponents(b.curves[c]->knots[k]->handles[side]);
    EXPECT_EQ(differ, 0u);
}

// A read for counting leaves the tangents of the cage built meanwhile out
// and nothing else: the same text, the same records, and once the tangents
// are set, the same handles as a whole read gives.
TEST_F(BigArrays, AReadWithoutTangentsLeavesOutOnlyThem)
{
    SceneReadOptions counting;
    counting.tangents = false;
    SceneFileContents whole, counted;
    std::string error;
    ASSERT_TRUE(readSceneText(*text_, whole, error)) << error;
    // The same text is read twice, and the option is the sole difference between the two, so
    // whatever differs later comes from it.
    ASSERT_TRUE(readSceneText(*text_, counted, error, counting)) << error;
    ASSERT_TRUE(counted.built && counted.built->cages.at(0) && counted.built->cages[0]->complete);
    CQuonDoc a(DocumentMode::Batch), b(DocumentMode::Batch);
    a.onNewDocument();
    b.onNewDocument();
    applySceneFile(a, whole);
    applySceneFile(b, counted);
    EXPECT_EQ(textOf(b), *text_);
    CSpatchObj& full = *a.objects.at(0);
    CSpatchObj& bare = *b.objects.at(0);
    ASSERT_EQ(full.curves.size(), bare.curves.size());
    // Holds both objects by reference, so the same count can be taken before and after
    // updateTangents changes the bare one.
    const auto differing = [&] {
        size_t differ = 0;
        for (size_t c = 0; c < full.curves.size(); ++c)
            for (size_t k = 0; k < full.curves[c]->knots.size(); ++k)
                for (int side = 0; side < 2; ++side)
                    differ += !full.curves[c]->knots[k]->handles[side].sameComponents(
                        bare.curves[c]->knots[k]->handles[side]);
        return differ;
    };
    // Without this check, an option that was ignored would pass unnoticed: the handles would agree
    // both before and after the update.
    EXPECT_GT(differing(), 0u) << "the handles were set all the same";
    bare.updateTangents();
    EXPECT_EQ(differing(), 0u);
}

// A cage that breaks only where the arrays meet (a knot on a vertex there
// is not, a link to the wrong knot) is refused with the message of the
// cage check, whichever step of the building had begun.
TEST_F(BigArrays, ABrokenCageIsRefusedWhileItsBuildingIsUnderWay)
{
    // There is one state per vertex and indexes start at 0, so the count itself is the smallest
    // index with no vertex behind it.
    const size_t vertices = elementCount("vertexStates");
    // Both written values are good numbers within the range that reading an element allows, so the
    // fault shows only when arrays are held against each other. Knot 0 exists, but it is not the
    // knot that link 5000 should name. Which vertex owns that link depends on the grid, so the
    // message is matched in two parts around the vertex number.
    const struct {
        const char* key;
        size_t element;
        std::string written;
        std::string message, after;  // `after` follows the place named
    } faults[] = {
        {"knotVertex", 1000, std::to_string(vertices),
         "has a broken cage: knot 1000 names vertex " + std::to_string(vertices), ""},
        {"linkKnot", 5000, "0", "has a broken cage: vertex ", " has a link to a knot that does not lie on it once"},
    };
    for (const auto& f : faults) {
        size_t length = 0;
        const size_t at = elementAt(f.key, f.element, length);
        std::string broken = *text_;
        broken.replace(at, length, f.written);
        SceneFileContents contents;
        std::string error;
        EXPECT_FALSE(readSceneText(broken, contents, error)) << f.key;
        // Found at position 0, the message must open with the object and the fault. An error that
        // merely mentions them further on does not pass.
        EXPECT_EQ(error.rfind("objects[0] " + f.message, 0), 0u) << f.message << "\n got: " << error;
        EXPECT_NE(error.find(f.after), std::string::npos) << f.after << "\n got: " << error;
    }
}

// A long array of numbers under a key of an object's array, but where no
// such array belongs, is refused as a short one is.
TEST_F(BigArrays, ALongArrayOutOfPlaceIsRefused)
{
    size_t length = 0;
    const size_t at = elementAt("knotVertex", 0, length);
    // For element 0, elementAt gives the place just after the opening bracket, so one step back
    // takes the bracket in. The copy runs through the closing bracket and is a complete array.
    const std::string array = text_->substr(at - 1, text_->find(']', at) + 1 - (at - 1));
    std::string broken = *text_;
    const size_t version = broken.find("\"version\"");
    // The copy goes in on a line of its own after the version, at the top level of the file. Its
    // trailing comma keeps the JSON well-formed, so the one fault is that the key does not belong
    // there.
    broken.insert(broken.find('\n', version) + 1, "  \"knotVertex\": " + array + ",\n");
    SceneFileContents contents;
    std::string error;
    EXPECT_FALSE(readSceneText(broken, contents, error));
    EXPECT_NE(error.find("knotVertex is not a field of a scene file"), std::string::npos) << error;
}

// A fault anywhere in a long array is the one a reading from the start
// meets first, named by its place: in the first element, at the edges of
// the parts the threads read (wherever they fall, some of these places
// are near them) and in the last, and the first of two.
TEST_F(BigArrays, AFaultIsNamedWhereverItStands)
{
    // The written texts replace one element each. The empty one leaves two separators with nothing
    // between them. The string "]" and the nested [1] hold a closing bracket that must not be
    // taken for the end of the array when its extent is looked for.
    const struct {
        const char* key;
        const char* written;
        const char* message;
    } faults[] = {
        {"vertices", "1e39", "holds a number that is out of range"},
        {"vertices", "007", "holds a number with a leading zero"},
        {"vertices", "", "must be a finite number"},
        {"vertices", "1 2", "must hold numbers separated by commas"},
        {"knotVertex", "-1", "must lie between 0 and 2147483647"},
        {"knotVertex", "0.5", "must be a whole number"},
        {"linkKnot", "\"7\"", "must be a whole number"},
        {"vertices", "\"]\"", "must be a finite number"},
        {"knotVertex", "[1]", "must be a whole number"},
    };
    for (const auto& f : faults) {
        const size_t count = elementCount(f.key);
        // With so many elements the places tried below lie far apart, and the later fault, 10
        // elements on, stays close behind the first.
        ASSERT_GT(count, 100000u) << f.key;
        for (const size_t k : {size_t(0), count / 8, count / 4 - 1, count / 3, count / 2, count / 2 + 1,
                               7 * count / 8, count - 1}) {
            size_t length = 0;
            const size_t at = elementAt(f.key, k, length);
            std::string broken = *text_;
            broken.replace(at, length, f.written);
            // A second fault later on must not be the one named.
            if (k + 10 < count) {
                // The place is looked up in the unchanged text and then moved by the change in
                // length that the first replacement made. If that made the text shorter, the
                // unsigned difference wraps round, and adding it wraps back to the right place.
                // The last element has nothing 10 places after it, so it is tried with one fault
                // only.
                size_t laterLength = 0;
                const size_t later = elementAt(f.key, k + 10, laterLength);
                broken.replace(later + (broken.size() - text_->size()), laterLength, "x");
            }
            SceneFileContents contents;
            std::string error;
            EXPECT_FALSE(readSceneText(broken, contents, error)) << f.key << " " << k;
            // The index in the message counts from the start of the whole array, not from the
            // start of the part a thread was reading.
            const std::string expected = "objects[0]." + std::string(f.key) + "[" + std::to_string(k) + "] " +
                                         f.message;
            EXPECT_NE(error.find(expected), std::string::npos) << expected << "\n got: " << error;
        }
    }
}

}  // namespace
