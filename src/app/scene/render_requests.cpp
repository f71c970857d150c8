/*
 * Passes a window's render selection to the launcher by window index, then resets the left mouse
 * mode.
 */
#include "app/scene/render_requests.h"

#include "app/mouse_mode_setters.h"
#include "render/render_launcher.h"
#include "view/mouse_modes.h"

void RenderRequests::renderWindow(ViewportWindow& window)
{
    launcher_.renderWindow(doc_, window.windowIndex());
    SetLeftMouseMode(MouseMode::Translate);
}

void RenderRequests::renderRegion(ViewportWindow& window, PixelPoint press, PixelPoint release)
{
    // The repaint takes the rubber band away before the renderer starts.
    window.repaintNow();
    // The two corners go on as pressed and released, not sorted, so release may lie left of or
    // above press.
    launcher_.renderRegion(doc_, window.windowIndex(), press.x, press.y, release.x, release.y);
    SetLeftMouseMode(MouseMode::Translate);
}
