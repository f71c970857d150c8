// Turning a read sPatch file into scene objects, as File > Import does:
// one object per non-empty layer, named after the file and the layer,
// coloured by layer, optionally centred, with tangents and surfaces ready.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "io/spatch/spatch_reader.h"
#include "model/spatch_obj.h"

// The colours the Import Setting dialog starts with, Layer1 to Layer8.
extern const uint32_t kDefaultLayerColours[kSpatchLayerCount];

struct SpatchImportOptions {
    uint32_t layerColours[kSpatchLayerCount];
    bool shiftCenter = false;
    // Whether the first imported object becomes current (the scene has no
    // current object yet).
    bool makeFirstCurrent = true;
    QuadSearchSwitches quadSearchSwitches;
    // Whether the knots' tangents are computed: a caller that only counts
    // the records and surfaces has no use for them (the search does not
    // look at them).
    bool tangents = true;
    // Hears the share of the layers' knots whose tangents are done, before
    // each layer; may cancel there.
    ProgressCallback tangentProgress;
    // Bounds each layer's surface search; the progress reports the share
    // of the whole import's search.
    SurfaceSearchBudget searchBudget;

    SpatchImportOptions();
};

// Whether a name is taken in the scene (objects, lights and materials share
// one name space); the document plugs in its own check.
using NameInUse = std::function<bool(const std::string&)>;

// The file's name without folder and extension, with control characters
// (line ends among them) turned into spaces: it begins the layers' names.
std::string spatchFileTitle(const std::string& path);

// "TITLE[LayerN]" for layer index `layer` (N = layer + 1), or when that is
// taken "TITLE[LayerN] _01", "_02", ... "_10" and so on, the first free one.
std::string spatchLayerName(const std::string& title, int layer, const NameInUse& isNameUsed);

// Names and colours every layer object, shifts the centre if asked, and
// returns the non-empty ones in layer order with tangents (unless left out)
// and surfaces computed (first every layer's tangents, then every layer's
// surfaces); the
// empty ones are dropped. `read` is emptied. When the tangent progress
// cancels or the budget stops a surface search, nothing is returned and
// `searchOutcome` says why (Cancelled for the tangents).
std::vector<std::unique_ptr<CSpatchObj>> importSpatchLayers(SpatchReadResult& read, const std::string& title,
                                                            const SpatchImportOptions& options,
                                                            const NameInUse& isNameUsed,
                                                            SurfaceSearchOutcome* searchOutcome = nullptr);
