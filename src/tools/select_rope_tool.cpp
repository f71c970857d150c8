/*
 * Collects the mouse path in the controller's lassoPoints and tests the projected vertices against
 * it at the release. The press restarts the list with one point, each move appends one, and the
 * release clears it on both of its paths.
 */
#include "tools/select_rope_tool.h"

#include "document/quon_doc.h"
#include "tools/pick_vertex.h"
#include "tools/select_rect_tool.h"
#include "tools/tool_redraws.h"
#include "view/mouse_controller.h"
#include "view/vertex_projection.h"

bool insideOutline(const std::vector<PixelPoint>& outline, PixelPoint p)
{
    if (outline.size() < 3)
        return false;
    // The winding number of the outline around the pixel's centre: each
    // edge that crosses the horizontal line through it counts +1 upwards
    // and -1 downwards when it passes to the right of the centre.
    const double px = p.x + 0.5, py = p.y + 0.5;
    int winding = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const PixelPoint a = outline[i];
        // The modulo joins the last point to the first, which closes the outline.
        const PixelPoint b = outline[(i + 1) % outline.size()];
        // Outline points have whole y values and py ends in .5, so no point lies on the line and
        // every edge end is clearly on one side.
        const bool aBelow = a.y <= py, bBelow = b.y <= py;
        if (aBelow == bBelow)
            continue;
        // Ends on different sides have different y, so the divisor is never zero. For a square
        // from 0 to 10, pixel (0, 5) has only the right edge beyond 0.5 and is inside; pixel (10,
        // 5) has none beyond 10.5 and is outside.
        const double crossX = a.x + (py - a.y) * double(b.x - a.x) / double(b.y - a.y);
        if (crossX > px)
            winding += aBelow ? 1 : -1;
    }
    return winding != 0;
}

void SelectRopeTool::press(MouseController& controller, PixelPoint p)
{
    controller.lassoPoints.assign(1, p);
    dropLoneSelection(controller);
}

void SelectRopeTool::drag(MouseController& controller, PixelPoint p)
{
    // back() needs a point in the list, which the press has put there.
    controller.window.drawLassoLine(controller.lassoPoints.back(), p);
    controller.lassoPoints.push_back(p);
}

void SelectRopeTool::release(MouseController& controller, PixelPoint p)
{
    const CQuonDoc& doc = controller.document();
    if (!controller.lassoPoints.empty())
        controller.window.drawLassoLine(controller.lassoPoints.back(), p);
    CSpatchObj* object = doc.currentObject();
    if (!object) {
        controller.window.repaintNow();
        controller.lassoPoints.clear();
        return;
    }
    computeScreenPositions(*object, controller.camera(), doc.nearDistance);
    for (auto& v : object->vertices)
        if (inFrontOfCamera(doc, *v) && insideOutline(controller.lassoPoints, {v->screenX, v->screenY}))
            applySelectOption(doc, *object, *v);
    // Cleared only after the loop, because insideOutline reads the list for each vertex.
    controller.lassoPoints.clear();
    repaintAfterSelection(doc, controller.window);
}
