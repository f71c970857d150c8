/*
 * Turns a rubber band held by the controller into a selection. Press and drag only maintain the
 * band; the release projects the vertices once through the window's camera and tests each against
 * the rectangle from the press point to the release point. The tool keeps no state of its own.
 */
#include "tools/select_rect_tool.h"

#include "document/quon_doc.h"
#include "tools/pick_vertex.h"
#include "tools/tool_redraws.h"
#include "view/mouse_controller.h"
#include "view/vertex_projection.h"

void dropLoneSelection(MouseController& controller)
{
    CSpatchObj* object = controller.document().currentObject();
    if (!object || object->countSelected() != 1)
        return;
    object->selectAllVertices(0);
    controller.window.redrawVertices();
}

void SelectRectTool::press(MouseController& controller, PixelPoint p)
{
    dropLoneSelection(controller);
    controller.startRubberBand(p);
}

void SelectRectTool::drag(MouseController& controller, PixelPoint p)
{
    controller.updateRubberBand(p);
}

void SelectRectTool::release(MouseController& controller, PixelPoint p)
{
    const CQuonDoc& doc = controller.document();
    controller.forgetRubberBand();  // the repaint below wipes it
    CSpatchObj* object = doc.currentObject();
    if (!object) {
        // With no object there is nothing to select, but the band still has to be wiped from the
        // image.
        controller.window.repaintNow();
        return;
    }
    computeScreenPositions(*object, controller.camera(), doc.nearDistance);
    // Right and bottom edges are outside, so that rectangles laid edge to
    // edge never share a vertex.
    const PixelRect r = PixelRect::spanning(controller.leftPress, p);
    for (auto& v : object->vertices) {
        if (!inFrontOfCamera(doc, *v))
            continue;
        // A band from x 10 to x 20 takes a vertex at 10 and leaves one at 20.
        if (v->screenX >= r.left && v->screenX < r.right && v->screenY >= r.top && v->screenY < r.bottom)
            applySelectOption(doc, *object, *v);
    }
    repaintAfterSelection(doc, controller.window);
}
