/*
 * Turns a PovIniSettings into ini text, one Name=value line after another in a fixed order. The
 * values go out as given, without range checks, and the text is returned rather than written to a
 * file.
 */
#include "render/pov_ini.h"

#include "files/text_out.h"

namespace {

void key(TextOut& out, const char* name, long long value)
{
    out.str(name).ch('=').integer(value).ch('\n');
}

}  // namespace

std::string povIniText(const PovIniSettings& ini)
{
    TextOut out;
    out.str("Input_File_Name=").str(ini.inputFile).ch('\n');
    key(out, "Width", ini.width);
    key(out, "Height", ini.height);
    key(out, "Display", ini.display);
    key(out, "Output_to_File", ini.outputToFile);
    // Without a region the four bounds are left out altogether, so their zero defaults never reach
    // the text.
    if (ini.useRegion) {
        key(out, "Start_Column", ini.startColumn);
        key(out, "Start_Row", ini.startRow);
        key(out, "End_Column", ini.endColumn);
        key(out, "End_Row", ini.endRow);
    }
    key(out, "Antialias", ini.antialias);
    key(out, "Sampling_Method", ini.samplingMethod);
    out.str("Antialias_Threshold=").fixed(double(ini.antialiasThreshold), 1).ch('\n');
    key(out, "Jitter", ini.jitter);
    out.str("Jitter_Amount=").fixed(double(ini.jitterAmount), 1).ch('\n');
    key(out, "Antialias_Depth", ini.antialiasDepth);
    for (const std::string& path : ini.libraryPaths)
        out.str("Library_Path=").str(path).ch('\n');
    if (ini.pauseWhenDone)
        out.str("Pause_When_Done=on\n");
    return out.text;
}
