#include "io/spatch/spatch_import.h"

#include <algorithm>
#include <set>

#include "document/unique_name.h"

const uint32_t kDefaultLayerColours[kSpatchLayerCount] = {
    packColour(234, 252, 190), packColour(204, 251, 250), packColour(186, 170, 242), packColour(250, 205, 249),
    packColour(242, 140, 142), packColour(239, 203, 173), packColour(249, 245, 191), packColour(193, 193, 193),
};

SpatchImportOptions::SpatchImportOptions()
{
    std::copy(std::begin(kDefaultLayerColours), std::end(kDefaultLayerColours), layerColours);
}

std::string spatchFileTitle(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

std::string spatchLayerName(const std::string& title, int layer, const NameInUse& isNameUsed)
{
    const std::string base = title + "[Layer" + std::to_string(layer + 1) + "]";
    return uniqueName(base, base + " _", isNameUsed);
}

namespace {

// Moves the centre of the file's bounding box to the origin; the model's z
// is the file's negated, hence the sign of the z shift.
void shiftCenter(std::vector<std::unique_ptr<CSpatchObj>>& layers, const SpatchReadResult& read)
{
    if (read.pointCount == 0)
        return;
    const Vector3 shift(-(read.boundsMin.x + read.boundsMax.x) / 2, -(read.boundsMin.y + read.boundsMax.y) / 2,
                        (read.boundsMin.z + read.boundsMax.z) / 2);
    for (auto& obj : layers)
        for (auto& v : obj->vertices)
            v->add(shift);
}

}  // namespace

std::vector<std::unique_ptr<CSpatchObj>> importSpatchLayers(SpatchReadResult& read, const std::string& title,
                                                            const SpatchImportOptions& options,
                                                            const NameInUse& isNameUsed,
                                                            SurfaceSearchOutcome* searchOutcome)
{
    if (searchOutcome)
        *searchOutcome = SurfaceSearchOutcome::Complete;
    std::vector<std::unique_ptr<CSpatchObj>> layers = std::move(read.layers);
    read.layers.clear();

    // Every layer is named, empty or not, and later layers avoid the names of
    // earlier ones as well as the scene's.
    std::set<std::string> named;
    const NameInUse taken = [&](const std::string& name) { return named.count(name) > 0 || isNameUsed(name); };
    for (size_t i = 0; i < layers.size(); ++i) {
        layers[i]->name = spatchLayerName(title, int(i), taken);
        layers[i]->colour = options.layerColours[i % kSpatchLayerCount];
        named.insert(layers[i]->name);
    }
    if (options.shiftCenter)
        shiftCenter(layers, read);

    // Each layer's search has the budget's limit; its share of the progress
    // is its share of the knots.
    double knotsBefore = 0, allKnots = 0;
    for (const auto& obj : layers)
        allKnots += double(obj->countKnots());
    SurfaceSearchBudget layerBudget;
    std::vector<std::unique_ptr<CSpatchObj>> imported;
    for (auto& obj : layers) {
        if (obj->vertices.empty())
            continue;
        obj->updateTangents();
        const double knots = double(obj->countKnots());
        layerBudget.maxCandidates = options.searchBudget.maxCandidates;
        layerBudget.progress = nullptr;
        if (options.searchBudget.progress)
            layerBudget.progress = [&](double done) {
                return options.searchBudget.progress(allKnots > 0 ? (knotsBefore + done * knots) / allKnots : done);
            };
        const SurfaceSearchOutcome outcome = obj->rebuildSurfaces(options.quadSearchSwitches, layerBudget);
        if (outcome != SurfaceSearchOutcome::Complete) {
            if (searchOutcome)
                *searchOutcome = outcome;
            return {};
        }
        knotsBefore += knots;
        imported.push_back(std::move(obj));
    }
    if (options.makeFirstCurrent && !imported.empty())
        imported.front()->current = 1;
    return imported;
}
