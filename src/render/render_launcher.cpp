#include "render/render_launcher.h"

#include <algorithm>
#include <cstdlib>

#include "io/text/file_io.h"
#include "render/temp_folder.h"

const char* const kPovStartFailedMessage = "POV_Rayを起動できませんでした";
const char* const kBmrtStartFailedMessage = "レンダリングに失敗しました";

RenderRegion renderRegionBetween(int x0, int y0, int x1, int y1, int width, int height)
{
    RenderRegion r;
    r.left = std::max(std::min(x0, x1), 0);
    r.right = std::min(std::max(x0, x1), width);
    r.top = std::max(std::min(y0, y1), 0);
    r.bottom = std::min(std::max(y0, y1), height);
    return r;
}

bool hasGraphicalDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

std::string RenderLauncher::temporaryPath(const char* fileName)
{
    std::string folder, error;
    if (!privateTempFolder(folder, error)) {
        reporter_.showMessage("The temporary render files could not be written.\n" + error);
        return {};
    }
    return folder + "/" + fileName;
}

bool RenderLauncher::writeTemporaryFile(const std::string& path, const std::string& text, bool shiftJis)
{
    std::string error;
    const bool written = shiftJis ? writeTextFileAtomic(path, text, error) : writeFileAtomic(path, text, error);
    if (!written)
        reporter_.showMessage("The temporary render file could not be written.\n" + error);
    return written;
}
