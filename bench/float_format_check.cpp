// float_format_check: TextOut::putFloatFixed<P> against snprintf("%.*f", P,
// double(f)) for every one of the 2^32 float bit patterns (or every S-th
// with --stride S), in threads. Prints, for each precision, how many
// patterns were compared and how many differed (with the first few); exits 1
// on any difference. Takes some minutes per precision on a few cores: it is
// the proof behind the writers' float formatting, not a timed benchmark.
//
//   float_format_check [--threads N] [--stride S] [PRECISION ...]   (default 3 4 6)
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "files/text_out.h"

namespace {

struct Tally {
    std::atomic<uint64_t> compared{0};
    std::atomic<uint64_t> differing{0};
    std::mutex printing;
};

void checkRange(uint64_t first, uint64_t last, uint64_t stride, int precision, Tally& tally)
{
    uint64_t compared = 0;
    for (uint64_t b = first; b < last; b += stride) {
        const uint32_t bits = uint32_t(b);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        char ours[TextOut::kMaxFloatFixedChars + 1];
        const size_t n = size_t(TextOut::putFloatFixed(ours, f, precision) - ours);
        char theirs[400];
        const int m = std::snprintf(theirs, sizeof theirs, "%.*f", precision, double(f));
        ++compared;
        if (size_t(m) != n || std::memcmp(ours, theirs, n) != 0) {
            const uint64_t k = ++tally.differing;
            if (k <= 10) {
                std::lock_guard<std::mutex> lock(tally.printing);
                std::printf("  differs: bits %08x precision %d: ours \"%.*s\" printf \"%s\"\n", bits, precision,
                            int(n), ours, theirs);
            }
        }
    }
    tally.compared += compared;
}

}  // namespace

int main(int argc, char** argv)
{
    unsigned threads = 6;
    uint64_t stride = 1;
    std::vector<int> precisions;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--threads" && i + 1 < argc)
            threads = unsigned(std::max(1, std::atoi(argv[++i])));
        else if (arg == "--stride" && i + 1 < argc)
            stride = uint64_t(std::max(1, std::atoi(argv[++i])));
        else if (std::atoi(arg.c_str()) >= 0 && std::atoi(arg.c_str()) <= 9 && !arg.empty() && arg[0] != '-')
            precisions.push_back(std::atoi(arg.c_str()));
        else {
            std::fprintf(stderr, "usage: float_format_check [--threads N] [--stride S] [PRECISION 0..9 ...]\n");
            return 2;
        }
    }
    if (precisions.empty())
        precisions = {3, 4, 6};

    bool allSame = true;
    for (const int precision : precisions) {
        Tally tally;
        std::vector<std::thread> workers;
        const uint64_t total = uint64_t(1) << 32;
        // Interleaved blocks, so that every thread gets its share of the
        // slow patterns (the huge values printf expands digit by digit).
        const uint64_t block = uint64_t(1) << 20;
        std::atomic<uint64_t> next{0};
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (uint64_t start; (start = next.fetch_add(block)) < total;)
                    checkRange(start + (stride - start % stride) % stride, start + block, stride, precision,
                               tally);
            });
        for (auto& w : workers)
            w.join();
        std::printf("precision %d: %llu float patterns compared with printf, %llu differ\n", precision,
                    (unsigned long long)tally.compared.load(), (unsigned long long)tally.differing.load());
        std::fflush(stdout);
        allSame = allSame && tally.differing == 0;
    }
    return allSame ? 0 : 1;
}
