// Names with control characters in the text formats: each such character is
// written as "_", so that no name ends a record early, cuts itself short at a
// NUL or carries a terminal escape into the file.
#include <gtest/gtest.h>

#include <functional>

#include "document/quon_doc.h"
#include "export/megapov_writer.h"
#include "export/mqo_writer.h"
#include "export/obj_writer.h"
#include "export/pov_writer.h"
#include "export/written_names.h"
#include "support/cage_builder.h"

namespace {

// The file text of a scene whose object and light are named `name`.
using SceneText = std::function<std::string(CQuonDoc& doc)>;

const struct Writer {
    const char* format;
    SceneText text;
} kWriters[] = {
    {"obj",
     [](CQuonDoc& doc) {
         TextOut out;
         writeObjScene(out, *doc.objects.front());
         return out.text;
     }},
    {"mqo", [](CQuonDoc& doc) { return mqoText(doc); }},
    {"pov", [](CQuonDoc& doc) { return povSceneText(doc, doc.viewCameras[1], PovCameraForm{}).text; }},
    {"megapov",
     [](CQuonDoc& doc) {
         prepareMegaPovScene(doc);
         return megaPovSceneText(doc, doc.viewCameras[1], PovCameraForm{}).text;
     }},
};

std::string sceneText(const Writer& writer, const std::string& name)
{
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    cage::addSquareObject(doc, name).current = 1;
    doc.lights.push_back(std::make_unique<SceneLight>());
    doc.lights.back()->name = name;
    for (auto& object : doc.objects)
        object->prepareNets(doc.quadSearchSwitches);
    return writer.text(doc);
}

TEST(WrittenNames, ControlCharactersAreWrittenAsUnderscores)
{
    const std::string controls[] = {
        std::string(1, '\0'), "\x1b", "\v", "\f", "\n", "\r", "\t", "\x01", "\x1f", "\x7f"};
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.format);
        const std::string plain = sceneText(writer, "a_b");
        ASSERT_NE(plain.find("a_b"), std::string::npos);
        for (const std::string& control : controls) {
            SCOPED_TRACE(int(control[0]));
            EXPECT_EQ(sceneText(writer, "a" + control + "b"), plain);
        }
    }
}

TEST(WrittenNames, PrintableAndNonAsciiNamesStayAsTheyAre)
{
    for (const char* name : {"plain", "with space", "名前 \xC3\xA9", "~!@#$%^&*()[]{}"})
        EXPECT_EQ(lineSafeName(name), name);
}

}  // namespace
