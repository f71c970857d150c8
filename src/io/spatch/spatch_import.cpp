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
    return plainTextName(name);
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

    // Each layer's share of the progress of either step is its share of the
    // knots.
    double allKnots = 0;
    std::vector<std::unique_ptr<CSpatchObj>> imported;
    std::vector<double> knots;
    for (auto& obj : layers) {
        if (obj->vertices.empty())
            continue;
        // Counting walks every curve: only a progress report needs it.
        const bool reported = options.tangentProgress || options.searchBudget.progress;
        knots.push_back(reported ? double(obj->countKnots()) : 0.0);
        allKnots += knots.back();
        imported.push_back(std::move(obj));
    }
    const auto share = [allKnots](double before, double layerKnots, double done) {
        return allKnots > 0 ? (before + done * layerKnots) / allKnots : done;
    };
    const auto stop = [searchOutcome](SurfaceSearchOutcome why) {
        if (searchOutcome)
            *searchOutcome = why;
        return std::vector<std::unique_ptr<CSpatchObj>>();
    };

    double knotsBefore = 0;
    for (size_t i = 0; i < imported.size(); ++i) {
        if (options.tangentProgress && !options.tangentProgress(share(knotsBefore, knots[i], 0)))
            return stop(SurfaceSearchOutcome::Cancelled);
        if (options.tangents)
            imported[i]->updateTangents();
        knotsBefore += knots[i];
    }
    if (options.tangentProgress && !options.tangentProgress(1.0))
        return stop(SurfaceSearchOutcome::Cancelled);

    knotsBefore = 0;
    SurfaceSearchBudget layerBudget;
    for (size_t i = 0; i < imported.size(); ++i) {
        layerBudget.maxCandidates = options.searchBudget.maxCandidates;
        layerBudget.progress = nullptr;
        if (options.searchBudget.progress) {
            layerBudget.progress = [&, i](double done) {
                return options.searchBudget.progress(share(knotsBefore, knots[i], done));
            };
            // Heard at once, so that the report names the step as it starts.
            if (!layerBudget.progress(0))
                return stop(SurfaceSearchOutcome::Cancelled);
        }
        const SurfaceSearchOutcome outcome = imported[i]->rebuildSurfaces(options.quadSearchSwitches, layerBudget);
        if (outcome != SurfaceSearchOutcome::Complete)
            return stop(outcome);
        knotsBefore += knots[i];
    }
    // The search's own reports end short of the whole; the bar should not.
    if (options.searchBudget.progress && !options.searchBudget.progress(1.0))
        return stop(SurfaceSearchOutcome::Cancelled);
    if (options.makeFirstCurrent && !imported.empty())
        imported.front()->current = 1;
    return imported;
}
