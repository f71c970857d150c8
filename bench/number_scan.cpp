// number_scan FILE: the baseline a reader is measured against as a whole
// process: fread of the whole file, then strtof over every token (words are
// skipped). Prints the sum so that the work cannot be optimised away.
#include <cstdio>
#include <cstdlib>

#include "number_scan.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: number_scan FILE\n");
        return 2;
    }
    FILE* f = std::fopen(argv[1], "rb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    char* buf = static_cast<char*>(std::malloc(size_t(size) + 1));
    if (!buf)
        return 1;
    const size_t got = std::fread(buf, 1, size_t(size), f);
    std::fclose(f);
    buf[got] = '\0';
    const double sum = sumNumbersIn(buf, got);
    std::free(buf);
    std::printf("%g\n", sum);
    return 0;
}
