// Reading sPatch (.spt) files, version 2 (scenes, up to eight layers) and
// version 1 (shape files, one object), into spline-patch objects.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/vector3.h"
#include "io/spatch/spatch_records.h"
#include "model/progress_callback.h"
#include "model/spatch_obj.h"

struct SpatchReadResult {
    // Version 2: eight objects, one per layer 0..7, some maybe empty.
    // Version 1: one object. Tangents and surfaces are not computed yet.
    std::vector<std::unique_ptr<CSpatchObj>> layers;
    // Bounding box of the point positions as the file holds them (file z,
    // the negated model z); meaningful only when pointCount > 0.
    Vector3 boundsMin;
    Vector3 boundsMax;
    int pointCount = 0;
};

// Parses a whole sPatch file held in memory. `version` is the one expected
// (2 or 1). On failure `result` is left empty and `error` holds one line
// saying what was wrong and where (line and token). `progress`, when given,
// hears the share of the bytes parsed; cancelled there, the read fails with
// kSpatchReadCancelled as its error.
bool readSpatchFile(std::string_view bytes, int version, SpatchReadResult& result, std::string& error,
                    const ProgressCallback& progress = {});

// How a big file is read: its records are parsed in runs on several
// threads while the cage is built from the runs before, in file order. What
// is built and every message are the same as from a reading by one thread,
// which is what a file gets when it is small or its layout does not allow
// the split (any fault found on the threads is reported by that reading).
struct SpatchReadTuning {
    size_t parallelFrom = size_t(1) << 20;  // smaller texts are read by one thread
    size_t chunkBytes = 0;                  // the size of a run; 0 chooses from the file's size
    unsigned threads = 0;                   // 0 chooses from the cores
    bool* readInParallel = nullptr;         // when given, told whether the runs made the cage

    // When both are given, the runs hand back the text they have built the
    // cage from: `textDone(offset)` says that the reading will not look at
    // the bytes before `offset` again. A reading that must then start over
    // on one thread (a fault, or a layout the runs do not take) first asks
    // `textAgain` for the whole text, which may now lie elsewhere; when it
    // returns false the read fails with the error it set.
    std::function<void(size_t offset)> textDone;
    std::function<bool(std::string_view& bytes, std::string& error)> textAgain;
};
bool readSpatchFile(std::string_view bytes, int version, SpatchReadResult& result, std::string& error,
                    const ProgressCallback& progress, const SpatchReadTuning& tuning);

extern const char* const kSpatchReadCancelled;

// The largest sPatch file read from disk.
constexpr uint64_t kMaxSpatchFileBytes = uint64_t(4) << 30;

// Why reading a file from disk failed.
enum class SpatchPathFault { None, CannotRead, NotSpatch, Cancelled };

// The same for a file on disk: a regular file of at most
// kMaxSpatchFileBytes, whose first word is checked before the rest is read.
bool readSpatchPath(const std::string& path, int version, SpatchReadResult& result, std::string& error,
                    SpatchPathFault* fault = nullptr, const ProgressCallback& progress = {});
