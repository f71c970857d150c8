// One big object's cage handed to the cage steps while the reader still
// reads the object's arrays: the vertices once their positions and states
// are read, the curves and knots once the curves and the knots' vertices
// are, the rest (links, the knots' peaks and weights, the tangents) once
// the whole cage has passed its checks. Each step reads only arrays that
// the reader does not write again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "io/scene/scene_cage_steps.h"

// Objects of this many vertices and more are built while the file is read.
constexpr size_t kStagedVertices = 20000;

// First positions from run lengths (one more, the total last); false where
// the total is more than a file can hold.
bool runStarts(const std::vector<int32_t>& counts, std::vector<int32_t>& first);
// The vertices' states into the chunks of their positions.
void setChunkStates(std::vector<std::shared_ptr<VertexChunk>>& chunks, const std::vector<uint8_t>& states);

// The arrays of one object as the reader fills them.
struct ObjectArrays {
    std::vector<std::shared_ptr<VertexChunk>> chunks;
    std::vector<uint8_t> states;
    std::vector<int32_t> curveKnots, vertexLinks;
    std::shared_ptr<CageTopology> topology = std::make_shared<CageTopology>();
};

class CageStaging {
public:
    // A bit for each array read.
    enum : unsigned {
        kVertices = 1,
        kStates = 2,
        kCurveClosed = 4,
        kCurveKnots = 8,
        kKnotVertex = 16,
        kKnotPeak = 32,
        kKnotWeight = 64,
    };

    // Nothing is staged without `steps`; the cage goes to `staged` at
    // `objectIndex`.
    CageStaging(CageSteps* steps, std::shared_ptr<StagedCages>& staged, size_t objectIndex)
        : steps_(steps), staged_(staged), objectIndex_(objectIndex)
    {
    }

    // After each field of the object, with the arrays read so far.
    void afterField(unsigned read, ObjectArrays& arrays);
    // Once the object's arrays have passed checkTopology.
    void checked(ObjectArrays& arrays);

    // What the reader no longer does itself.
    bool statesSet() const { return cage_ != nullptr; }
    bool curveStartsSet() const { return curves_; }

private:
    CageSteps* steps_;
    std::shared_ptr<StagedCages>& staged_;
    size_t objectIndex_;
    std::shared_ptr<StagedCage> cage_;
    bool curves_ = false;
};
