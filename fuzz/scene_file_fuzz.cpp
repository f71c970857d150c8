// Feeds arbitrary bytes to the scene file reader. A refused file must come
// with a one-line message; an accepted one must go into a document, be
// written, read back and written again as the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/quon_doc.h"
#include "io/scene/scene_file.h"

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

// The scene text of `contents` once it is a document's.
std::string writtenThroughADocument(const SceneFileContents& contents)
{
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    applySceneFile(doc, contents);
    std::string text, error;
    require(sceneFileText(sceneFileContents(doc), text, error));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SceneFileContents contents;
    std::string error;
    if (!readSceneText(bytes, contents, error)) {
        require(!error.empty() && error.find('\n') == std::string::npos);
        return 0;
    }
    const std::string written = writtenThroughADocument(contents);
    SceneFileContents again;
    require(readSceneText(written, again, error));
    require(writtenThroughADocument(again) == written);
    return 0;
}
