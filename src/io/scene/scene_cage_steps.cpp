/*
 * Runs a queue between two threads: the reading thread posts steps, and the calling thread waits
 * in serve and runs them outside the lock. runReading ends once the queue is closed and empty and
 * the reading thread is joined; only then may take look at the cages, whose flags have no lock.
 */
#include "io/scene/scene_cage_steps.h"

#include <exception>
#include <new>
#include <system_error>
#include <thread>

std::unique_ptr<CSpatchObj> StagedCages::take(size_t i)
{
    if (i >= cages.size() || !cages[i] || !cages[i]->complete || cages[i]->failed)
        return nullptr;
    return std::move(cages[i]->object);
}

bool CageSteps::runReading(const std::function<bool(CageSteps*)>& read, bool tangents)
{
    CageSteps steps;
    steps.tangents_ = tangents;
    bool result = false;
    std::exception_ptr fault;
    std::thread reading;
    try {
        reading = std::thread([&] {
            try {
                result = read(&steps);
            } catch (...) {
                fault = std::current_exception();
            }
            // Cancel first, then close: pending steps are dropped, and serve, which would
            // otherwise wait for ever, can return.
            if (!result || fault)
                steps.cancel();
            steps.close();
        });
    } catch (const std::system_error&) {
        // The thread never started, so read has not run yet and nothing is queued.
        return read(nullptr);
    } catch (const std::bad_alloc&) {
        return read(nullptr);
    }
    steps.serve();
    reading.join();
    if (fault)
        std::rethrow_exception(fault);
    return result;
}

void CageSteps::post(const std::shared_ptr<StagedCage>& cage, std::function<bool(StagedCage&)> step)
{
    std::lock_guard<std::mutex> lock(mutex_);
    steps_.push_back({cage, std::move(step)});
    posted_.notify_one();
}

void CageSteps::cancel()
{
    std::lock_guard<std::mutex> lock(mutex_);
    steps_.clear();
}

void CageSteps::close()
{
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    posted_.notify_one();
}

void CageSteps::serve()
{
    for (;;) {
        Step step;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            posted_.wait(lock, [&] { return closed_ || !steps_.empty(); });
            if (steps_.empty())
                return;  // closed, and every step run
            step = std::move(steps_.front());
            steps_.pop_front();
        }
        StagedCage& cage = *step.cage;
        // An earlier step failed, so later ones would build on a partial cage.
        if (cage.failed)
            continue;
        try {
            cage.failed = !step.run(cage);
        } catch (...) {
            cage.failed = true;  // built from the arrays afterwards, if the read succeeds
        }
    }
}
