// The command line of quonpatch-convert.
#pragma once

#include <string>

struct ConvertOptions {
    std::string input;
    std::string output;  // empty: no file is written
    std::string format;  // --to NAME; empty: taken from OUTPUT's extension
    bool version1 = false;
    bool shiftCenter = false;
    bool info = false;
    bool help = false;
};

// False with a one-line `error` for an unknown option or a wrong number of
// file arguments.
bool parseConvertOptions(int argc, const char* const* argv, ConvertOptions& options, std::string& error);

std::string convertUsage();
