#include "tools/drag_dependents.h"

#include "tools/mirror_edit.h"
#include "view/mouse_controller.h"

void startDragDependents(MouseController& controller, const CSpatchObj& object)
{
    controller.dragMirror = startMirrorStep(controller.document(), object);
}

void moveDragDependents(MouseController& controller, CSpatchObj& object)
{
    controller.dragMirror.applyPositions(object);
}

void endDragDependents(MouseController& controller)
{
    controller.dragMirror.clear();
}
