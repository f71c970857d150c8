// Set Weit and Noise drags.
#include "tools/reshape_drag_tools.h"

#include <cstdlib>

#include "document/quon_doc.h"
#include "tools/drag_dependents.h"
#include "tools/drag_snapshot.h"
#include "tools/mirror_edit.h"
#include "tools/tool_redraws.h"
#include "view/mouse_controller.h"

namespace {

// The drag amount of one move: pixels up, plus a tenth of the pixels right.
float stepAmount(const MouseController& controller, PixelPoint p)
{
    const int dx = p.x - controller.lastPoint.x;
    const int dyUp = controller.lastPoint.y - p.y;
    return float(dyUp) + 0.1f * float(dx);
}

// One coordinate of a noise offset from a draw of the generator; a frozen
// axis gets none.
float noiseOffset(float amount, int draw, int axisLock)
{
    return axisLock ? amount * float(50 - (draw % 100)) * 0.001f : 0.0f;
}

// The press of both: the counterparts of the selection are found.
void startReshapeDrag(MouseController& controller)
{
    if (CSpatchObj* object = objectForMouseTransform(controller.document()))
        startDragDependents(controller, *object);
}

}  // namespace

void SetWeightTool::press(MouseController& controller, PixelPoint)
{
    startReshapeDrag(controller);
}

void SetWeightTool::drag(MouseController& controller, PixelPoint p)
{
    CSpatchObj* object = objectForMouseTransform(controller.document());
    if (!object)
        return;
    const float delta = stepAmount(controller, p) * 0.01f;
    editSelectionAndCounterparts(controller.dragMirror, *object, [&] { object->addWeight(delta); });
    controller.window.repaintNow();
}

void SetWeightTool::release(MouseController& controller, PixelPoint)
{
    endDragDependents(controller);
    repaintEditingWindows(controller.document(), controller.window);
}

void NoiseTool::press(MouseController& controller, PixelPoint)
{
    startReshapeDrag(controller);
}

void NoiseTool::drag(MouseController& controller, PixelPoint p)
{
    const CQuonDoc& doc = controller.document();
    CSpatchObj* object = objectForMouseTransform(doc);
    if (!object)
        return;
    std::srand(kSeed);
    const float amount = stepAmount(controller, p) * 0.1f;
    for (auto& v : object->vertices) {
        if (!v->selected)
            continue;
        // Drawn z first, then y, then x.
        const int drawZ = std::rand();
        const int drawY = std::rand();
        const int drawX = std::rand();
        v->x += noiseOffset(amount, drawX, doc.axisLockX);
        v->y += noiseOffset(amount, drawY, doc.axisLockY);
        v->z += noiseOffset(amount, drawZ, doc.axisLockZ);
    }
    moveDragDependents(controller, *object);
    object->updateTangents();
    controller.window.repaintNow();
}

void NoiseTool::release(MouseController& controller, PixelPoint)
{
    endDragDependents(controller);
    repaintEditingWindows(controller.document(), controller.window);
}
