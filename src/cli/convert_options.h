// The command line of quonpatch-convert.
#pragma once

#include <cstdint>
#include <string>

#include "cli/output_formats.h"

struct ConvertOptions {
    std::string input;
    std::string output;  // empty: no file is written
    std::string format;  // --to NAME; empty: taken from OUTPUT's extension
    bool version1 = false;
    bool shiftCenter = false;
    bool info = false;
    bool help = false;
    bool version = false;
    bool listFormats = false;
    // Loop candidates one surface search may examine before the converter
    // gives up; far above what any real model needs.
    static constexpr uint64_t kDefaultMaxSearch = 10'000'000'000ull;
    uint64_t maxSearch = kDefaultMaxSearch;
    OutputSettings settings;
    // Which of the output settings the command line gave, so that a format
    // that ignores one can refuse it.
    bool allObjectsGiven = false;
    bool createAllSurfacesGiven = false;
    bool sizeGiven = false;
    bool smoothnessGiven = false;
    bool creaseAngleGiven = false;
    bool upGiven = false;
};

// False with a one-line `error` for an unknown option, a malformed value or
// a wrong number of file arguments.
bool parseConvertOptions(int argc, const char* const* argv, ConvertOptions& options, std::string& error);

// "WxH" with both sides positive decimal integers; false otherwise.
bool parseImageSize(const std::string& text, int& width, int& height);

// Empty when `format` reads every output setting the command line gave;
// otherwise the one-line refusal.
std::string unusedSettingError(const ConvertOptions& options, const OutputFormat& format);

std::string convertUsage();
// "quonpatch-convert (quonPatch) VERSION", GNU style.
std::string convertVersion();
// One line per output format: name, extension, what it is.
std::string convertFormatTable();
