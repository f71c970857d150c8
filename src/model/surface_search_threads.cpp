// The surface search on several threads: blocks of curve pieces walked on
// other threads into lists of candidates, taken in order on the calling
// thread, which applies every rule that depends on the surfaces before,
// so that the surfaces and their order are those of one thread.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "files/parts_on_threads.h"
#include "model/surface_search_walker.h"

// The walk on another thread: counts what one thread would count, keeps the
// loops the rules that need no other surface accept, and notes where the
// hash set would cut the walk short (it never does here: the set is the
// calling thread's).
class SurfaceSearch::CandidateSink {
public:
    CandidateSink(const SurfaceSearch& search, SearchBlock& block) : s_(search), block_(block) {}

    bool examine()
    {
        ++examined;
        return true;
    }
    void countExamined(uint64_t count) { examined += count; }
    static bool walksThirdSideFrom(int) { return true; }
    static bool closesAt(int) { return true; }
    // A new piece: its offers so far are forgotten.
    void startPiece(int knot0)
    {
        examined = 1;  // the piece's own look at the budget
        cutShort = false;
        knot0_ = knot0;
        pieceQuads_.clear();
    }
    bool cutsThirdSide(int v0, int v1, int v2)
    {
        if (s_.triangleKeys_.size() > 0 && v0 != v1 && v2 != v0 && v2 != v1 &&
            s_.triangleKeys_.contains(CornerKeySet::triangleKey(v0, v1, v2)))
            cutShort = true;
        return false;
    }
    bool wants(int sides, const int curves[4], const Corners& corners) const
    {
        return !s_.liesOnOneCurve(sides, curves) && !s_.hasInvisibleCorner(sides, corners);
    }
    // With no triangle about and four distinct corners, a quad passes the
    // duplicate rule exactly when no piece before it offered the same loop
    // (one that the rules needing no other surface accept): the first offer
    // of a loop is never refused, and every later one meets it. Such quads
    // are settled here. In a cage of regular links every quad has distinct
    // corners, so the calling thread applies the rule to none of them and
    // need not file them.
    void take(int sides, const int knots[8], const int curves[4], const Corners& corners)
    {
        bool passes = false;
        if (sides == 4 && s_.pass_ == 1 && s_.canTellFirstQuads() && distinctCorners(4, corners)) {
            const CornerKeySet::Key key = CornerKeySet::quadKey(corners);
            if (std::find(pieceQuads_.begin(), pieceQuads_.end(), key) != pieceQuads_.end())
                return;
            pieceQuads_.push_back(key);
            if (s_.quadFoundBefore(corners, knot0_))
                return;
            passes = true;
        }
        block_.candidates.push_back({corners, s_.pendingFor(sides, knots, curves), passes});
    }

    uint64_t examined = 0;
    bool cutShort = false;

private:
    const SurfaceSearch& s_;
    SearchBlock& block_;
    int knot0_ = kNone;
    std::vector<CornerKeySet::Key> pieceQuads_;
};

// Walks a piece only as far as it can offer one given quad, and tells
// whether it does (and the rules needing no other surface accept it).
class SurfaceSearch::LoopFinder {
public:
    LoopFinder(const SurfaceSearch& search, const Corners& corners) : s_(search), corners_(corners) {}

    static bool examine() { return true; }
    static void countExamined(uint64_t) {}
    static bool cutsThirdSide(int, int, int) { return false; }
    bool walksThirdSideFrom(int v2) const { return !found && v2 == corners_[2]; }
    bool closesAt(int v3) const { return !found && v3 == corners_[3]; }
    bool wants(int sides, const int curves[4], const Corners& corners)
    {
        if (sides == 4 && corners == corners_ && !s_.liesOnOneCurve(sides, curves) &&
            !s_.hasInvisibleCorner(sides, corners))
            found = true;
        return false;
    }
    static void take(int, const int*, const int*, const Corners&) {}

    bool found = false;

private:
    const SurfaceSearch& s_;
    const Corners corners_;
};

// Whether a piece before the one starting on `knot0` offers the same loop.
// It would start on one of the loop's sides, run either way round, and
// leave its first corner forward along a curve.
bool SurfaceSearch::quadFoundBefore(const Corners& corners, int knot0) const
{
    for (int i = 0; i < 4; ++i)
        for (int turn : {1, 3}) {
            const Corners seen = {corners[size_t(i)], corners[size_t((i + turn) % 4)],
                                  corners[size_t((i + 2 * turn) % 4)], corners[size_t((i + 3 * turn) % 4)]};
            const int v0 = seen[0];
            for (int e = linkStart_[size_t(v0)]; e < linkStart_[size_t(v0) + 1]; ++e) {
                const Link& link = links_[size_t(e)];
                if (link.stepVertex[1] != seen[1] || link.knot >= knot0)
                    continue;
                LoopFinder finder(*this, seen);
                Walker<LoopFinder> walker(*this, finder);
                walker.walkPiece(1, link.curve, link.knot, stepKnot(link, 1));
                if (finder.found)
                    return true;
            }
        }
    return false;
}

// The blocks of a pass between the threads that walk them and the calling
// thread that takes them in order. A block's slot is free again once the
// block it held was taken, so at most kSlotsPerThread blocks per thread
// are in memory, and the slots' lists keep their memory from block to block.
struct SurfaceSearch::ThreadedPass {
    static constexpr size_t kSlotsPerThread = 4;

    ThreadedPass(size_t blockCount, unsigned threads)
        : blocks(blockCount),
          slots(size_t(threads) * kSlotsPerThread),
          walking(slots.size(), 0),
          caller(std::this_thread::get_id())
    {
    }
    SearchBlock& slotOf(size_t number) { return slots[number % slots.size()]; }
    char& walkingIn(size_t number) { return walking[number % slots.size()]; }
    bool slotFreeFor(size_t number) { return number < taken + slots.size() && !walkingIn(number); }

    const size_t blocks;
    std::vector<SearchBlock> slots;
    std::vector<char> walking;  // per slot: a thread still fills it
    const std::thread::id caller;
    std::mutex lock;
    std::condition_variable walked, freed;
    size_t claimed = 0;  // blocks handed out so far, in order
    size_t taken = 0;    // blocks the calling thread is done with
    bool stopping = false;
    std::exception_ptr failure;
};

unsigned SurfaceSearch::availableThreads() const
{
    // Past eight threads the calling thread cannot keep up with the others,
    // and below four the handing over costs more than the others win.
    constexpr unsigned kMostThreads = 8;
    constexpr unsigned kFewestThreads = 4;
    if (threading_.threads > 0)
        return threading_.threads;
    const unsigned machine = unsigned(threadsForParts(kMostThreads));
    return machine >= kFewestThreads ? machine : 1;
}

void SurfaceSearch::chooseThreads()
{
    const size_t knots = size_t(curveStart_.back());
    threads_ = 1;
    // Vertices on dozens of curves each make dense cages, whose loops are
    // mostly refused by the duplicate rule, which only the calling thread
    // can apply.
    constexpr uint64_t kDenseSteps = 64;
    const uint64_t vertices = uint64_t(linkStart_.size() - 1);
    if (knots == 0 || steps_ < threading_.fromSteps || steps_ > kDenseSteps * vertices)
        return;
    threads_ = availableThreads();
    // Some sixteen blocks per thread, so that a thread with long walks does
    // not hold the others up at the end.
    constexpr size_t kBlocksPerThread = 16;
    constexpr size_t kLargestBlock = 2048;
    blockKnots_ = threading_.blockKnots > 0
                      ? threading_.blockKnots
                      : std::clamp(knots / (size_t(threads_) * kBlocksPerThread), size_t(1), kLargestBlock);
}

void SurfaceSearch::searchOnThreads()
{
    const size_t knots = size_t(curveStart_.back());
    ThreadedPass run((knots + blockKnots_ - 1) / blockKnots_, threads_);
    runPartsOnThreads(threads_, [this, &run](size_t part) {
        if (part == 0)
            consumeBlocks(run);
        else if (std::this_thread::get_id() != run.caller)
            produceBlocks(run);
        // A part that got no thread of its own leaves its blocks to the
        // calling thread, which walks whatever nobody took.
    });
    if (run.failure)
        std::rethrow_exception(run.failure);
}

void SurfaceSearch::produceBlocks(ThreadedPass& run) const
{
    for (;;) {
        size_t number;
        {
            std::unique_lock<std::mutex> hold(run.lock);
            run.freed.wait(hold, [&] { return run.stopping || run.claimed >= run.blocks || run.slotFreeFor(run.claimed); });
            if (run.stopping || run.claimed >= run.blocks)
                return;
            number = run.claimed++;
            run.walkingIn(number) = 1;
        }
        SearchBlock& block = run.slotOf(number);
        try {
            walkBlock(number, block);
        } catch (...) {
            std::lock_guard<std::mutex> hold(run.lock);
            if (!run.failure)
                run.failure = std::current_exception();
            run.stopping = true;
            run.walked.notify_all();
            run.freed.notify_all();
            return;
        }
        {
            std::lock_guard<std::mutex> hold(run.lock);
            block.number = number;
            run.walkingIn(number) = 0;
        }
        run.walked.notify_one();
        run.freed.notify_all();  // a thread may wait for this slot
    }
}

// Takes the blocks in order. A block nobody took yet, this thread walks
// itself; so it does one whose thread has not come back for a while (on a
// busy machine a thread can lose its core for milliseconds, and every other
// thread would wait for it), into a block of its own: the slot stays with
// the late thread until it is done.
void SurfaceSearch::consumeBlocks(ThreadedPass& run)
{
    const auto late = std::chrono::microseconds(threading_.lateMicroseconds);
    Walker<SurfaceSearch> own(*this, *this);
    SearchBlock spare;
    bool goOn = true;
    for (size_t number = 0; number < run.blocks && goOn; ++number) {
        SearchBlock* block = &run.slotOf(number);
        bool mine = false;
        {
            std::unique_lock<std::mutex> hold(run.lock);
            if (run.claimed == number) {
                run.claimed = number + 1;
                mine = true;
                if (run.walkingIn(number))
                    block = &spare;
            } else if (!run.walked.wait_for(hold, late, [&] { return block->number == number || run.failure; })) {
                mine = true;
                block = &spare;
            }
            if (run.failure)
                break;
        }
        try {
            if (mine)
                walkBlock(number, *block);
            goOn = acceptBlock(number, *block, own);
        } catch (...) {
            std::lock_guard<std::mutex> hold(run.lock);
            if (!run.failure)
                run.failure = std::current_exception();
            goOn = false;
        }
        {
            std::lock_guard<std::mutex> hold(run.lock);
            run.taken = number + 1;
        }
        run.freed.notify_all();
    }
    std::lock_guard<std::mutex> hold(run.lock);
    run.stopping = true;
    run.freed.notify_all();
}

// Calls visit(curve, knot0, knot1) for the pieces starting on the block's
// knots, in the order one thread walks them.
template <typename Visit>
void SurfaceSearch::forEachPieceIn(size_t number, Visit visit) const
{
    const int from = int(number * blockKnots_);
    const int to = int(std::min(size_t(curveStart_.back()), (number + 1) * blockKnots_));
    size_t c = size_t(std::upper_bound(curveStart_.begin(), curveStart_.end(), from) - curveStart_.begin()) - 1;
    for (int k = from; k < to; ++k) {
        while (k >= curveStart_[c + 1])
            ++c;
        const int next = k + 1 < curveStart_[c + 1] ? k + 1 : (curveClosed_[c] ? curveStart_[c] : kNone);
        if (next != kNone)
            visit(int(c), k, next);
    }
}

// Walks the block's pieces as one thread would, but without the duplicate
// rule.
void SurfaceSearch::walkBlock(size_t number, SearchBlock& block) const
{
    block.pieces.clear();
    block.candidates.clear();
    block.examined = 0;
    block.walkAgain = false;
    CandidateSink sink(*this, block);
    Walker<CandidateSink> walker(*this, sink);
    forEachPieceIn(number, [&](int curve, int knot0, int knot1) {
        sink.startPiece(knot0);
        const size_t candidatesBefore = block.candidates.size();
        walker.walkPiece(pass_, curve, knot0, knot1);
        const size_t found = block.candidates.size() - candidatesBefore;
        if (found > kMostPieceCandidates)
            throw std::bad_alloc();  // far more than memory holds
        PieceResult piece{sink.examined < kWalkAgain ? uint32_t(sink.examined) : kWalkAgain, uint32_t(found),
                          sink.cutShort ? 1u : 0u};
        block.walkAgain = block.walkAgain || piece.examined == kWalkAgain || piece.cutShort;
        block.examined += sink.examined;
        block.pieces.push_back(piece);
    });
}

// Whether taking the candidates [from, to) could turn the hash set on.
bool SurfaceSearch::mayTurnDense(const SearchBlock& block, size_t from, size_t to) const
{
    if (dense_)
        return true;
    for (size_t i = from; i < to; ++i)
        for (int corner : block.candidates[i].corners) {
            const int count = corner != kNone && cornerListsMade_ ? vertexCorners_[size_t(corner)].count : 0;
            if (count + int(to - from) > kDenseCorners)
                return true;
        }
    return false;
}

// The walk again on the calling thread, only for its looks at the budget:
// it counts as one thread counts and offers nothing.
class SurfaceSearch::BudgetCounter {
public:
    explicit BudgetCounter(SurfaceSearch& search) : s_(search) {}

    bool examine() { return s_.examine(); }
    void countExamined(uint64_t count) { s_.examined_ += count; }
    bool cutsThirdSide(int v0, int v1, int v2) const { return s_.thirdCornerClosesTriangle(v0, v1, v2); }
    static bool walksThirdSideFrom(int) { return true; }
    static bool closesAt(int) { return true; }
    static bool wants(int, const int*, const Corners&) { return false; }
    static void take(int, const int*, const int*, const Corners&) {}

private:
    SurfaceSearch& s_;
};

// The block's pieces in order, as one thread takes them. A piece during
// whose walk one thread would look at the budget is walked again here for
// the looks. A piece whose walk the hash set would cut short, with the set
// on (or turning on within the piece), is walked again as one thread walks
// it: there the count and the loops depend on what was accepted before.
// False once the budget stopped the search.
bool SurfaceSearch::acceptBlock(size_t number, const SearchBlock& block, Walker<SurfaceSearch>& own)
{
    const auto accept = [this, &block](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const Candidate& candidate = block.candidates[i];
            const int sides = candidate.corners[3] == kNone ? 3 : 4;
            if (candidate.passes)
                addSurface(sides, candidate.surface, candidate.corners, false);
            else if (!duplicatesExisting(sides, candidate.corners))
                addSurface(sides, candidate.surface, candidate.corners);
        }
    };
    if (!block.walkAgain && examined_ + block.examined < nextBudgetLook_) {
        examined_ += block.examined;
        segmentsDone_ += block.pieces.size();
        accept(0, block.candidates.size());
        return true;
    }
    BudgetCounter counter(*this);
    Walker<BudgetCounter> counting(*this, counter);
    size_t index = 0;
    size_t next = 0;
    bool goOn = true;
    forEachPieceIn(number, [&](int curve, int knot0, int knot1) {
        const PieceResult& piece = block.pieces[index++];
        const size_t end = next + piece.candidates;
        if (!goOn)
            return;
        // The piece's own look, then the walk; false once the budget stops it.
        const auto walkAgain = [&](auto& walker) {
            if (!examine())
                return false;
            ++segmentsDone_;
            walker.walkPiece(pass_, curve, knot0, knot1);
            return outcome_ == SurfaceSearchOutcome::Complete;
        };
        if (piece.cutShort && mayTurnDense(block, next, end)) {
            goOn = walkAgain(own);
        } else if (piece.examined == kWalkAgain || examined_ + piece.examined >= nextBudgetLook_) {
            goOn = walkAgain(counting);
            if (goOn)
                accept(next, end);
        } else {
            examined_ += piece.examined;
            ++segmentsDone_;
            accept(next, end);
        }
        next = end;
    });
    return goOn;
}

