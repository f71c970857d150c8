/*
 * Passes one object's cage to the step queue in up to three parts as its arrays arrive. afterField
 * posts the vertices, then the curves, and checked posts the finish; the steps run in that order
 * on the other thread. cage_ and curves_ record what was posted, so each part goes out once and
 * the reader leaves those arrays alone.
 */
#include "io/scene/scene_cage_staging.h"

#include <algorithm>
#include <limits>

bool runStarts(const std::vector<int32_t>& counts, std::vector<int32_t>& first)
{
    // Counted wide, so a total too big for int32_t is seen before it is narrowed. Counts 3 and 2
    // give 0, 3, 5.
    long long total = 0;
    first.assign(counts.size() + 1, 0);
    for (size_t i = 0; i < counts.size(); ++i) {
        total += counts[i];
        if (total > std::numeric_limits<int32_t>::max())
            return false;
        first[i + 1] = int32_t(total);
    }
    return true;
}

void setChunkStates(std::vector<std::shared_ptr<VertexChunk>>& chunks, const std::vector<uint8_t>& states)
{
    size_t first = 0;
    for (auto& chunk : chunks) {
        const size_t count = chunk->xyz.size() / 3;
        chunk->state.assign(states.begin() + long(first), states.begin() + long(first + count));
        first += count;
    }
}

void CageStaging::afterField(unsigned read, ObjectArrays& a)
{
    if (!steps_)
        return;
    if (!cage_ && (read & (kVertices | kStates)) == (kVertices | kStates)) {
        size_t coordinates = 0;
        for (const auto& chunk : a.chunks)
            coordinates += chunk->xyz.size();
        // Counts that do not match are the reader's to report.
        if (coordinates % 3 != 0 || a.states.size() != coordinates / 3 || a.states.size() < kStagedVertices)
            return;
        // Done before the post: the step reads these chunks on the other thread.
        setChunkStates(a.chunks, a.states);
        cage_ = std::make_shared<StagedCage>();
        if (!staged_)
            staged_ = std::make_shared<StagedCages>();
        // Grows only; objects passed over keep null entries.
        staged_->cages.resize(std::max(staged_->cages.size(), objectIndex_ + 1));
        staged_->cages[objectIndex_] = cage_;
        const VertexChunks chunks(a.chunks.begin(), a.chunks.end());
        steps_->post(cage_, [chunks](StagedCage& c) {
            c.building.addVertices(chunks);
            return true;
        });
    }
    constexpr unsigned curveArrays = kCurveClosed | kCurveKnots | kKnotVertex;
    // The other arrays may still be being read: the step leaves them alone.
    if (cage_ && !curves_ && (read & curveArrays) == curveArrays &&
        runStarts(a.curveKnots, a.topology->curveFirstKnot)) {
        curves_ = true;
        const std::shared_ptr<const CageTopology> t = a.topology;
        steps_->post(cage_, [t](StagedCage& c) { return c.building.addCurves(*t, false); });
    }
}

void CageStaging::checked(ObjectArrays& a)
{
    // Without its curves step the cage stays incomplete, and take returns null for it.
    if (!curves_)
        return;
    const std::shared_ptr<const CageTopology> t = a.topology;
    steps_->post(cage_, [t, tangents = steps_->tangents()](StagedCage& c) {
        c.building.finish(*t, tangents);
        c.complete = true;
        return true;
    });
}
