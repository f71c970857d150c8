// Runs of records of a big sPatch file, parsed on several threads while the
// reader builds the cage from the runs before them. Where a run begins is
// only a guess from the file's layout; a run counts only if its records end
// exactly where the next run begins, so that together the runs hold the
// very records a reading from the start finds.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "io/spatch/spatch_records.h"

struct SpatchChunk {
    enum Kind { Points, Curves };
    Kind kind = Points;
    size_t begin = 0;  // the first token of the run's first record
    size_t end = 0;    // where the next run (or what follows the records) begins

    // What the parse found; `ok` only when every record was read and the
    // last one ended at `end`.
    bool ok = false;
    std::vector<SpatchPointRecord> points;
    std::vector<SpatchLink> links;  // the points' links, in file order
    std::vector<SpatchCurveRecord> curves;
    std::vector<SpatchKnotRecord> knots;  // the curves' knots, in file order

    void release();
};

// Splits the records in [from, to) of `text` into runs of about `chunkBytes`
// (the first one at most `firstChunkBytes`, so that whoever waits for it
// can start soon), each beginning at the first token of a line indented by exactly one tab
// (the writer indents a record's first line so, its other lines by two).
// Appends them to `chunks`; nothing when only white space lies in between.
void splitSpatchRecords(std::string_view text, size_t from, size_t to, size_t chunkBytes, size_t firstChunkBytes,
                        SpatchChunk::Kind kind, std::vector<SpatchChunk>& chunks);

// Parses the chunks on `threads` threads of its own, in order of the list.
// Destroying it stops and joins them.
class SpatchChunkParser {
public:
    // `pointCount` bounds the knots' point numbers, as the file's count does.
    SpatchChunkParser(std::string_view text, int version, int pointCount, std::vector<SpatchChunk>& chunks,
                      unsigned threads);
    ~SpatchChunkParser();
    SpatchChunkParser(const SpatchChunkParser&) = delete;
    SpatchChunkParser& operator=(const SpatchChunkParser&) = delete;

    // Whether the runs get parsed: false when there are some and no thread
    // could be started for them.
    bool running() const { return !threads_.empty() || chunks_.empty(); }
    // Waits until chunk i is parsed; its `ok` says how that went.
    void waitFor(size_t i);

private:
    void work();
    void parse(SpatchChunk& chunk) const;

    std::string_view text_;
    const int version_;
    const int pointCount_;
    std::vector<SpatchChunk>& chunks_;
    std::atomic<size_t> next_{0};
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable parsed_;
    std::vector<char> done_;
    std::vector<std::thread> threads_;
};
