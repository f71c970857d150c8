#include "cli/convert_options.h"

#include <cstring>
#include <vector>

#include "cli/output_formats.h"

bool parseConvertOptions(int argc, const char* const* argv, ConvertOptions& options, std::string& error)
{
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--version1") {
            options.version1 = true;
        } else if (arg == "--shift-center") {
            options.shiftCenter = true;
        } else if (arg == "--info") {
            options.info = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
            return true;
        } else if (arg == "--to" || arg.rfind("--to=", 0) == 0) {
            if (arg == "--to") {
                if (i + 1 >= argc) {
                    error = "--to needs a format name";
                    return false;
                }
                options.format = argv[++i];
            } else {
                options.format = arg.substr(5);
            }
        } else {
            error = "unknown option \"" + arg + "\" (see --help)";
            return false;
        }
    }
    if (files.empty()) {
        error = "no INPUT file given (see --help)";
        return false;
    }
    if (files.size() > 2) {
        error = "too many files: \"" + files[2] + "\" (see --help)";
        return false;
    }
    options.input = files[0];
    if (files.size() == 2)
        options.output = files[1];
    if (!options.format.empty() && options.output.empty()) {
        error = "--to " + options.format + " needs an OUTPUT file";
        return false;
    }
    return true;
}

std::string convertUsage()
{
    return "usage: quonpatch-convert [options] INPUT.spt [OUTPUT]\n"
           "Imports INPUT (one object per non-empty layer) and writes the scene to OUTPUT,\n"
           "in the format its extension names. With neither --info nor OUTPUT it only checks INPUT.\n"
           "  --version1      read INPUT as a version-1 shape file (one object)\n"
           "  --shift-center  move the centre of the imported points to the origin\n"
           "  --info          print name, vertices, curves, knots and surfaces of each object\n"
           "  --to NAME       write OUTPUT in format NAME whatever its extension\n"
           "  --help          show this text\n"
           "Output formats: " + outputFormatList() + "\n";
}
