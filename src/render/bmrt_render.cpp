// The rendrib launch of RenderLauncher.
#include "document/quon_doc.h"
#include "export/export_file.h"
#include "export/rib_writer.h"
#include "render/render_launcher.h"
#include "render/temp_folder.h"

bool RenderLauncher::canRenderBmrt(const CQuonDoc& doc)
{
    return canExportScene(doc);
}

bool RenderLauncher::renderBmrt(CQuonDoc& doc)
{
    const std::string ribPath = temporaryPath(kRenderRibFileName);
    if (ribPath.empty())
        return false;
    // The RIB writer uses window B's camera, so the image takes B's size.
    const ViewCamera& camera = doc.viewCameras[kExportCameraWindow];
    prepareExportedNets(doc);
    if (!writeTemporaryFile(ribPath, ribSceneText(doc, camera.viewWidth, camera.viewHeight), true))
        return false;

    // rendrib gets its own image size, whatever the window's.
    const std::vector<std::string> arguments = {"-d", "8", "-res", "640", "480", "-samples", "1", "1", ribPath};
    Renderer renderer;
    renderer.name = "rendrib";
    renderer.path = doc.settings.bmrtPath;
    renderer.startFailed = kBmrtStartFailedMessage;
    renderer.renderFailed = kBmrtStartFailedMessage;
    return startRenderer(renderer, arguments, {ribPath});
}
