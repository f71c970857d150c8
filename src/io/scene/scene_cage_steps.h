// Building the cages of a scene file while the file is still being read:
// the read runs on a thread of its own and hands steps to the calling
// thread, which runs them in turn. The records thus come from the calling
// thread's heap, as an import's do, and the arrays a step needs are read
// meanwhile. A cage counts only when every step of it ran; a read that
// fails drops its cages.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "model/cage_building.h"
#include "model/spatch_obj.h"

// One object's cage under way. Its steps alone touch it until the read and
// the steps are done.
struct StagedCage {
    std::unique_ptr<CSpatchObj> object = std::make_unique<CSpatchObj>();
    CageBuilding building{*object};
    bool complete = false, failed = false;
};

// The cages of a read, by the position of their object (null for an
// object whose cage is built from the arrays afterwards).
struct StagedCages {
    std::vector<std::shared_ptr<StagedCage>> cages;
    // The object of cage i with every step done, taken; null otherwise.
    std::unique_ptr<CSpatchObj> take(size_t i);
};

class CageSteps {
public:
    // Runs read(steps) on a thread of its own while this thread runs the
    // steps it posts; returns what read returned, or throws what it threw.
    // Where no thread can be started, read(nullptr) runs on this thread.
    // Without `tangents` the cages' knots are left without them.
    static bool runReading(const std::function<bool(CageSteps*)>& read, bool tangents = true);

    bool tangents() const { return tangents_; }

    // A step of `cage`; it is skipped once a step of the cage failed (threw
    // or returned false) or the read ended with a fault.
    void post(const std::shared_ptr<StagedCage>& cage, std::function<bool(StagedCage&)> step);
    // The read failed: the steps not yet run are dropped.
    void cancel();

private:
    struct Step {
        std::shared_ptr<StagedCage> cage;
        std::function<bool(StagedCage&)> run;
    };
    void serve();
    void close();

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Step> steps_;
    bool closed_ = false;
    bool tangents_ = true;
};
