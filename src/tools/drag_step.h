// One step of a translate, rotate or scale drag, the one place where the
// vertices of a mouse transform move: `map` takes a start position to
// where this step puts it. Every dragged (selected) vertex goes to
// map(start), then whatever moves along with the selection (the soft
// selection's followers) follows from its own start.
#pragma once

#include "tools/drag_snapshot.h"
#include "tools/soft_drag.h"
#include "view/mouse_controller.h"

template <class Map>
void moveDraggedVertices(MouseController& controller, CSpatchObj& object, Map map)
{
    forEachDraggedVertex(object, *controller.dragSnapshot,
                         [&](PatchVertex& v, const Vector3& start) { v = map(start); });
    moveSoftFollowers(controller.dragAids.followers, map);
}
