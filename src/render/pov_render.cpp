// POV-Ray and MegaPOV launches of RenderLauncher.
#include <algorithm>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "export/megapov_writer.h"
#include "export/pov_writer.h"
#include "render/pov_ini.h"
#include "render/render_launcher.h"
#include "render/temp_folder.h"

// The null region asks for the whole image; renderPov checks the window number.
bool RenderLauncher::renderWindow(CQuonDoc& doc, int window)
{
    return renderPov(doc, window, nullptr);
}

// The window number is checked here as well as in renderPov, because the camera is looked up
// before renderPov is reached.
bool RenderLauncher::renderRegion(CQuonDoc& doc, int window, int x0, int y0, int x1, int y1)
{
    if (window < 0 || window >= kWindowCount)
        return false;
    const ViewCamera& camera = doc.viewCameras[window];
    const RenderRegion region = renderRegionBetween(x0, y0, x1, y1, camera.viewWidth, camera.viewHeight);
    // The region is a local variable; passing its address works because renderPov copies the
    // bounds into the ini settings before it returns.
    return renderPov(doc, window, &region);
}

bool RenderLauncher::renderPov(CQuonDoc& doc, int window, const RenderRegion* region)
{
    if (window < 0 || window >= kWindowCount)
        return false;
    const ViewCamera& camera = doc.viewCameras[window];
    // A window squeezed to nothing still renders one pixel rather than
    // dividing by zero in the camera and in the renderer.
    const int width = std::max(camera.viewWidth, 1);
    const int height = std::max(camera.viewHeight, 1);

    const std::string scenePath = temporaryPath(kRenderPovFileName);
    if (scenePath.empty())
        return false;
    const std::string iniPath = temporaryPath(kRenderIniFileName);

    // Only the value 1 selects POV-Ray; every other value selects MegaPOV. The same flag picks the
    // preparation, the scene writer, the program path and the name in messages, so these must stay
    // in step.
    const bool usePovRay = doc.settings.defaultRenderer == 1;
    const PovCameraForm form = PovCameraForm::renderForm(width, height);
    // Preparation has to come before the scene text is built from the document.
    if (usePovRay)
        prepareExportedNets(doc);
    else
        prepareMegaPovScene(doc);
    const TextOut scene = usePovRay ? povSceneText(doc, camera, form) : megaPovSceneText(doc, camera, form);
    if (!writeTemporaryFile(scenePath, scene.text, true))
        return false;

    PovIniSettings ini;
    ini.iniPath = iniPath;
    ini.inputFile = scenePath;
    ini.width = width;
    ini.height = height;
    // Width and height stay those of the full window even for a region; the bounds only select a
    // part of that image.
    if (region) {
        ini.useRegion = 1;
        ini.startColumn = region->left;
        ini.endColumn = region->right;
        ini.startRow = region->top;
        ini.endRow = region->bottom;
    }
    ini.pauseWhenDone = pauseWhenDone ? 1 : 0;
    // The ini holds file system paths, so it keeps their bytes unconverted.
    if (!writeTemporaryFile(iniPath, povIniText(ini), false))
        return false;

    Renderer renderer;
    renderer.name = usePovRay ? "POV-Ray" : "MegaPOV";
    renderer.path = usePovRay ? doc.settings.povRayPath : doc.settings.megaPovPath;
    renderer.startFailed = kPovStartFailedMessage;
    renderer.renderFailed = renderer.name + " could not render the scene.";
    renderer.povExitCodes = true;
    // The ini path is the only argument, since the ini names the scene file, the size and the
    // region. Both temporary files are handed over along with the launch.
    return startRenderer(renderer, {iniPath}, {scenePath, iniPath});
}
