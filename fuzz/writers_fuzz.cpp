// Imports arbitrary bytes as an sPatch scene and runs every export writer
// on it in memory. A writer either refuses the scene with a one-line
// message or writes text in which every number is finite.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "export/lightflow_writer.h"
#include "export/megapov_writer.h"
#include "export/mqo_writer.h"
#include "export/obj_writer.h"
#include "export/pov_writer.h"
#include "export/pyg_writer.h"
#include "export/rib_writer.h"
#include "io/spatch/spatch_import.h"
#include "io/spatch/spatch_reader.h"
#include "model/writable_numbers.h"

namespace {

// Surface search grows fast with the links per vertex; the writers detect
// surfaces, so the cages stay small enough to keep each run quick.
constexpr int kMaxKnots = 400;

void require(bool ok)
{
    if (!ok)
        std::abort();
}

void requireOneLine(const std::string& message)
{
    require(!message.empty() && message.find('\n') == std::string::npos);
}

// No "inf" or "nan" word anywhere in the written text.
void requireFiniteNumbers(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !std::isalpha(static_cast<unsigned char>(text[i])))
            ++i;
        const size_t start = i;
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
            ++i;
        const std::string_view word = text.substr(start, i - start);
        require(word != "inf" && word != "nan" && word != "INF" && word != "NAN");
    }
}

// The render formats check the patch nets first, as their export commands do.
template <typename Write>
void renderFormat(CQuonDoc& doc, Write write)
{
    std::string message;
    doc.prepareObjectsForReading();
    if (!checkWritableNumbers(exportedObjects(doc), WrittenGeometry::PatchNets, message)) {
        requireOneLine(message);
        return;
    }
    requireFiniteNumbers(write());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SpatchReadResult read;
    std::string error;
    if (!readSpatchFile(std::string_view(reinterpret_cast<const char*>(data), size), 2, read, error))
        return 0;
    int knots = 0;
    for (const auto& layer : read.layers)
        knots += layer->countKnots();
    if (knots > kMaxKnots)
        return 0;

    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    SpatchImportOptions options;
    options.makeFirstCurrent = true;
    options.shiftCenter = (size & 1) != 0;
    for (auto& obj : importSpatchLayers(read, "fuzz", options, [&doc](const std::string& n) { return doc.isNameUsed(n); }))
        doc.objects.push_back(std::move(obj));
    if (!canExportScene(doc))
        return 0;

    const ViewCamera& camera = doc.viewCameras[kExportCameraWindow];
    renderFormat(doc, [&] { return povSceneText(doc, camera, PovCameraForm::exportForm()).text; });
    renderFormat(doc, [&] { return megaPovSceneText(doc, camera, PovCameraForm::exportForm()).text; });
    renderFormat(doc, [&] { return ribSceneText(doc); });
    renderFormat(doc, [&] { return lightflowScriptText(doc, "fuzz"); });

    std::string message;
    doc.prepareObjectsForReading();
    if (checkWritableNumbers(exportedObjects(doc), WrittenGeometry::TenfoldVertices, message))
        requireFiniteNumbers(mqoText(doc));
    else
        requireOneLine(message);

    // The mesh writers choose their object themselves; both choices are tried.
    for (bool all : {false, true}) {
        ExportSetOptions set;
        set.allObjects = all;
        set.createAllSurfaces = (size & 2) != 0;
        for (auto text : {objExportText, pygExportText}) {
            TextOut out;
            message.clear();
            if (text(out, doc, set, message))
                requireFiniteNumbers(out.text);
            else
                requireOneLine(message);
        }
    }
    return 0;
}
