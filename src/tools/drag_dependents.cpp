#include "tools/drag_dependents.h"

#include "tools/mirror_edit.h"
#include "view/mouse_controller.h"

void startDragDependents(MouseController& controller, const CSpatchObj& object)
{
    controller.dragMirror = startMirrorStep(controller.document(), object);
}

void moveDragDependents(MouseController& controller, CSpatchObj& object)
{
    const MirrorFollowers& mirror = controller.dragMirror;
    mirror.applyPositions(object);
    // Soft selection's followers are mirrored too.
    const std::vector<SoftFollower>& soft = controller.dragAids.followers;
    if (mirror.search && !soft.empty()) {
        std::vector<MovedVertex> moved;
        moved.reserve(soft.size());
        for (const SoftFollower& f : soft)
            moved.push_back({f.vertex, f.start});
        mirrorMovedVertices(mirror, object, moved);
    }
}

void endDragDependents(MouseController& controller)
{
    controller.dragMirror.clear();
}
