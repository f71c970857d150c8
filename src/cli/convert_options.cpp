/*
 * Turns the converter's argument list into a ConvertOptions and builds its help and version texts.
 * One pass over the arguments sets options and collects file names; the files, and the settings
 * that need an output, are checked only after that pass. Values are validated as they are read,
 * and the first problem ends parsing with a one-line error. Each output setting also raises a
 * "given" flag, which unusedSettingError later compares with the bits of the chosen format, so it
 * has to run after parsing.
 */
#include "cli/convert_options.h"

#include <charconv>
#include <vector>

#include "settings/setting_ranges.h"

namespace {

// "--name VALUE" or "--name=VALUE": true when `arg` is this option, with the
// value taken (and `i` moved past it); a missing value sets `error`.
bool takeValue(const std::string& arg, const char* name, int& i, int argc, const char* const* argv,
               std::string& value, std::string& error)
{
    // The "=" is part of the prefix, so "--up=z" gives "z" while a longer name that merely starts
    // with "--up" does not match.
    const std::string prefix = std::string(name) + "=";
    if (arg.rfind(prefix, 0) == 0) {
        value = arg.substr(prefix.size());
        return true;
    }
    if (arg != name)
        return false;
    // A missing value still counts as a match, so the caller reports this error instead of
    // "unknown option". The next argument is taken whatever it looks like: "--to --info" makes
    // "--info" the format name.
    if (i + 1 >= argc)
        error = std::string(name) + " needs a value (see --help)";
    else
        value = argv[++i];
    return true;
}

// Takes the range [first, last) so that parseImageSize can pass parts of one string. `value` may
// be overwritten even when the result is false: "12a" stores 12 and then fails on the leftover
// "a".
bool parsePositive(const char* first, const char* last, int& value)
{
    if (first == last || *first < '0' || *first > '9')
        return false;  // from_chars would take a sign
    const auto [end, ec] = std::from_chars(first, last, value);
    // A number too large for int fails through `ec`, trailing characters through `end`, and zero
    // through the last test.
    return ec == std::errc() && end == last && value > 0;
}

bool parseCount(const std::string& text, uint64_t& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first == last || *first < '0' || *first > '9')
        return false;
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && value > 0;
}

// A plain decimal number of degrees, 0 to 180.
bool parseDegrees(const std::string& text, double& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // Requiring a leading digit turns away signs, ".5", "inf" and "nan", which from_chars could
    // otherwise accept. An exponent passes, so "1e2" is 100 degrees.
    if (first == last || *first < '0' || *first > '9')
        return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || !(v >= 0 && v <= 180))
        return false;
    // Written only on success, so the caller can pass the setting itself and keep its default
    // after a bad value.
    value = v;
    return true;
}

}  // namespace

bool parseImageSize(const std::string& text, int& width, int& height)
{
    // The first x splits the text: "640x480" gives "640" and "480". In "640x480x2" the second part
    // is "480x2", which parsePositive rejects, and "640x" leaves it an empty range.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    const char* s = text.data();
    int w = 0, h = 0;
    if (!parsePositive(s, s + x, w) || !parsePositive(s + x + 1, s + text.size(), h))
        return false;
    // Both sides are stored together, so a bad height never leaves a new width beside the old
    // height.
    width = w;
    height = h;
    return true;
}

// `error` must be empty on entry, because after each takeValue a non-empty string is read as a
// missing value. On failure `options` may already hold the settings parsed so far.
bool parseConvertOptions(int argc, const char* const* argv, ConvertOptions& options, std::string& error)
{
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        // A copy of the argument, since takeValue may move `i` on to the value that follows.
        const std::string arg = argv[i];
        std::string value;
        // A lone "-" counts as a file name, and so does an empty argument, which gets its own
        // message further down. After "--" even names that begin with a dash are files.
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
        } else if (arg == "--all-objects") {
            options.settings.exportSet.allObjects = true;
            options.allObjectsGiven = true;
        } else if (arg == "--create-all-surfaces") {
            options.settings.exportSet.createAllSurfaces = true;
            options.createAllSurfacesGiven = true;
        } else if (arg == "--help" || arg == "-h") {
            // Returns before the file checks, so no INPUT is needed, and later arguments are not
            // looked at. An error in an earlier argument still wins. The next two options work the
            // same way.
            options.help = true;
            return true;
        } else if (arg == "--version") {
            options.version = true;
            return true;
        } else if (arg == "--list-formats") {
            options.listFormats = true;
            return true;
        } else if (takeValue(arg, "--smoothness", i, argc, argv, value, error)) {
            if (!error.empty())
                return false;
            int steps = 0;
            constexpr IntRange range = settingRanges::surfaceSmoothness;
            // The value must be a whole number before the range is tested, so "8.5" and "8x" fail
            // here too. The limits in the message come from the same range as the test.
            if (!parsePositive(value.data(), value.data() + value.size(), steps) || !range.contains(steps)) {
                error = "--smoothness \"" + value + "\": expected a whole number from " +
                        std::to_string(range.min) + " to " + std::to_string(range.max);
                return false;
            }
            options.settings.surfaceSteps = steps;
            options.smoothnessGiven = true;
        } else if (takeValue(arg, "--crease-angle", i, argc, argv, value, error)) {
            if (!error.empty())
                return false;
            if (!parseDegrees(value, options.settings.surfaceMesh.creaseAngle)) {
                error = "--crease-angle \"" + value + "\": expected degrees from 0 to 180";
                return false;
            }
            options.creaseAngleGiven = true;
        } else if (takeValue(arg, "--up", i, argc, argv, value, error)) {
            if (!error.empty())
                return false;
            if (value != "y" && value != "z") {
                error = "--up \"" + value + "\": expected y or z";
                return false;
            }
            // This flag travels with the settings to the mesh export, where the default axis
            // depends on the format. The one in `options` serves only the checks on the command
            // line.
            options.settings.surfaceMesh.upGiven = true;
            options.settings.surfaceMesh.up = value == "y" ? MeshUp::Y : MeshUp::Z;
            options.upGiven = true;
        } else if (takeValue(arg, "--to", i, argc, argv, value, error)) {
            if (!error.empty())
                return false;
            // An empty name would look the same as no --to at all, because an empty `format` means
            // the extension decides.
            if (value.empty()) {
                error = "--to needs a format name (see --help)";
                return false;
            }
            options.format = value;
        } else if (takeValue(arg, "--size", i, argc, argv, value, error)) {
            if (!error.empty())
                return false;
            if (!parseImageSize(value, options.settings.imageWidth, options.settings.imageHeight)) {
                error =
                    "--size \"" + value + "\": expected WIDTHxHEIGHT in pixels, both above 0 (such as 640x480)";
                return false;
            }
            options.sizeGiven = true;
        } else if (takeValue(arg, "--max-search", i, argc, argv, value, error)) {
            if (!error.empty())
                return false;
            // There is no "given" flag for this limit: it concerns the surface search, not one
            // output format, so it is accepted without an OUTPUT too.
            if (!parseCount(value, options.maxSearch)) {
                error = "--max-search \"" + value + "\": expected a whole number above 0";
                return false;
            }
        } else {
            error = "unknown option \"" + arg + "\" (see --help)";
            return false;
        }
    }
    // Reached only when every argument was understood, so a bad option is reported ahead of a
    // missing file.
    if (files.empty()) {
        error = "no INPUT file given (see --help)";
        return false;
    }
    if (files.size() > 2) {
        error = "too many files: \"" + files[2] + "\" (see --help)";
        return false;
    }
    if (files[0].empty()) {
        error = "the INPUT file name is empty";
        return false;
    }
    // An empty OUTPUT has to be caught here; stored in `options.output`, it would pass for one
    // left out and nothing would be written.
    if (files.size() == 2 && files[1].empty()) {
        error = "the OUTPUT file name is empty (leave it out to write nothing)";
        return false;
    }
    options.input = files[0];
    if (files.size() == 2)
        options.output = files[1];
    // Without an OUTPUT, settings that only shape the written file are refused. The message names
    // the first in this fixed order, not the first typed: "--size 640x480 --to rib in.qps"
    // complains about --to.
    if (options.output.empty()) {
        const char* needsOutput = nullptr;
        if (!options.format.empty())
            needsOutput = "--to";
        else if (options.allObjectsGiven)
            needsOutput = "--all-objects";
        else if (options.createAllSurfacesGiven)
            needsOutput = "--create-all-surfaces";
        else if (options.sizeGiven)
            needsOutput = "--size";
        else if (options.smoothnessGiven)
            needsOutput = "--smoothness";
        else if (options.creaseAngleGiven)
            needsOutput = "--crease-angle";
        else if (options.upGiven)
            needsOutput = "--up";
        if (needsOutput) {
            error = std::string(needsOutput) + " needs an OUTPUT file";
            return false;
        }
    }
    return true;
}

// Reports only the first setting that does not fit. For rib, `uses` is 4, so --size passes (4 & 4)
// and --smoothness is refused (4 & 8 is 0).
std::string unusedSettingError(const ConvertOptions& options, const OutputFormat& format)
{
    const auto refuse = [&format](const char* option, const char* formats) {
        return std::string(option) + " does not apply to " + format.name + " output (only to " + formats + ")";
    };
    // The format names in this and the next two refusals are typed by hand, so they must follow
    // any change to the `uses` bits in the format table.
    if (options.allObjectsGiven && !(format.uses & kUsesExportSet))
        return refuse("--all-objects", "obj and pyg");
    if (options.createAllSurfacesGiven && !(format.uses & kUsesCreateAllSurfaces))
        return refuse("--create-all-surfaces", "pyg");
    if (options.sizeGiven && !(format.uses & kUsesImageSize))
        return refuse("--size", "rib");
    // The temporary string lives until the whole return expression is evaluated, so the pointer
    // from c_str() stays valid while `refuse` copies it.
    if (options.smoothnessGiven && !(format.uses & kUsesSmoothness))
        return refuse("--smoothness", outputFormatNamesUsing(kUsesSmoothness).c_str());
    // The crease angle and the up axis have no bits of their own; they share the smoothness bit,
    // so a format takes all three or none.
    if (options.creaseAngleGiven && !(format.uses & kUsesSmoothness))
        return refuse("--crease-angle", outputFormatNamesUsing(kUsesSmoothness).c_str());
    if (options.upGiven && !(format.uses & kUsesSmoothness))
        return refuse("--up", outputFormatNamesUsing(kUsesSmoothness).c_str());
    return {};
}

// The image size, smoothness range, search limit and format lists are filled in from the constants
// and table the program uses. Other figures, such as the crease angle's default of 30 and the
// subdivision of 4, are plain text and must be edited by hand.
std::string convertUsage()
{
    return "Usage: quonpatch-convert [OPTION]... INPUT.qps|INPUT.spt [OUTPUT]\n"
           "Open the scene file INPUT.qps, or import INPUT.spt (one object per non-empty\n"
           "layer, the first one current) into a new scene with its default cameras and\n"
           "lights, and write the scene to OUTPUT in the format its extension names.\n"
           "POV-Ray, MegaPOV, RenderMan and Lightflow files see the scene through window\n"
           "B's camera. No settings file is read or written. An INPUT of another name\n"
           "that begins with \"sPatches\" (the shape library's files) is imported too.\n"
           "With neither --info nor OUTPUT it only checks INPUT. OUTPUT - (or standard\n"
           "output's own name while it is a pipe) writes a text format, given by --to,\n"
           "straight to standard output.\n"
           "\n"
           "  --version1             read INPUT as a version-1 shape file (one object)\n"
           "  --shift-center         move the centre of the imported points to the origin\n"
           "  --info                 print name, vertices, curves, knots and surfaces of each object\n"
           "  --to NAME              write OUTPUT in format NAME whatever its extension\n"
           "  --all-objects          obj, pyg: export all objects merged into one\n"
           "                         (default: the current object)\n"
           "  --create-all-surfaces  pyg: make a surface of every closed loop of curves\n"
           "  --size WxH             rib: the image size in pixels (default " +
           std::to_string(kRibExportWidth) + "x" + std::to_string(kRibExportHeight) +
           ")\n"
           "  --smoothness N         " +
           outputFormatNamesUsing(kUsesSmoothness) + ": grid steps per surface side, " +
           std::to_string(settingRanges::surfaceSmoothness.min) + " to " +
           std::to_string(settingRanges::surfaceSmoothness.max) +
           "\n"
           "                         (default: window A's surface subdivision, 4)\n"
           "  --crease-angle DEG     mesh formats: where surfaces meet at more than DEG\n"
           "                         degrees, or at a peak, each keeps its own normal\n"
           "                         (0 to 180, default 30)\n"
           "  --up y|z               mesh formats: the file axis the model's up becomes\n"
           "                         (default: z for stl, ply and 3mf, y for glb and dae)\n"
           "  --max-search N         give up when a surface search examines more than N\n"
           "                         candidate loops (default " +
           std::to_string(ConvertOptions::kDefaultMaxSearch) +
           ")\n"
           "  --list-formats         list the output formats with their extensions\n"
           "  -h, --help             display this help and exit\n"
           "      --version          output version information and exit\n"
           "\n"
           "Output formats: " +
           outputFormatList() +
           "\n"
           "The mesh formats (glb, stl, ply, 3mf, dae) hold the smooth surfaces as\n"
           "triangles at 10 times the model's size, as the OBJ file has it; one unit is\n"
           "a metre in glb and dae and a millimetre in stl and 3mf.\n"
           "\n"
           "Exit status is 0 on success and 1 on any error, when no file is written.\n";
}

std::string convertVersion()
{
    // Starting from a std::string makes each + a string concatenation.
    return std::string("quonpatch-convert (quonPatch) ") + QUON_VERSION + "\n";
}

std::string convertFormatTable()
{
    return outputFormatTable();
}
