// Splits arbitrary bytes at NUL into a command line for quonpatch-convert
// and parses it. A refusal says why (the program prints it on one line,
// whatever line ends the quoted arguments hold); an accepted command line
// names its input, and only asks for output settings when it has an output.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/convert_options.h"
#include "cli/output_formats.h"

namespace {

constexpr size_t kMaxArguments = 24;

void require(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> words{"quonpatch-convert"};
    std::string word;
    for (size_t i = 0; i < size && words.size() < kMaxArguments; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(char(data[i]));
        }
    }
    if (words.size() < kMaxArguments)
        words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words)
        argv.push_back(w.c_str());

    ConvertOptions options;
    std::string error;
    if (!parseConvertOptions(int(argv.size()), argv.data(), options, error)) {
        require(!error.empty());
        return 0;
    }
    require(error.empty());
    if (options.help || options.version || options.listFormats)
        return 0;  // answered without any file
    require(!options.smoothnessGiven || !options.output.empty());
    require(!options.input.empty());
    require(options.maxSearch > 0);
    require(options.settings.imageWidth > 0 && options.settings.imageHeight > 0);
    if (options.output.empty()) {
        require(options.format.empty() && !options.allObjectsGiven && !options.createAllSurfacesGiven &&
                !options.sizeGiven && !options.smoothnessGiven);
        return 0;
    }
    const OutputFormat* format =
        options.format.empty() ? findOutputFormatForPath(options.output) : findOutputFormatByName(options.format);
    if (format)
        unusedSettingError(options, *format);
    return 0;
}
