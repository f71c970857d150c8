// Soft selection in the mouse transforms: at the press the unselected
// vertices within the radius become the drag's followers, each with the
// weight its falloff gives; every step moves them their share of the way;
// the wheel during the drag resizes the radius, and the dragged window
// shows it as a circle around the press point.
#pragma once

#include <vector>

#include "model/patch_records.h"
#include "view/drag_aids.h"

class CQuonDoc;
class CSpatchObj;
class MouseController;
class ViewportTool;

// The followers of `object`'s selection under the document's soft
// selection, at their present positions (none while it is off).
std::vector<SoftFollower> softFollowers(const CQuonDoc& doc, CSpatchObj& object);

// At the press, before the snapshot is taken (the mirror planes' followers
// are found from the selection and these): the followers and the circle,
// drawn at view depth `depth` (where the radius is measured in pixels).
// Whatever an earlier drag left in the controller's aids goes.
void startSoftDrag(MouseController& controller, CSpatchObj& object, float depth);

// Each follower to start + weight * (map(start) - start).
template <class Map>
void moveSoftFollowers(const std::vector<SoftFollower>& followers, Map map)
{
    for (const SoftFollower& f : followers) {
        const Vector3 to = map(f.start);
        *f.vertex = f.start + (to - f.start) * f.weight;
    }
}

// The wheel during a drag of `tool`: with soft selection on, each notch up
// grows the radius by 10 % and each notch down shrinks it by 10 %, the
// followers are found anew from the start positions and the step at the
// mouse's last point is done again at once. False (the wheel zooms as
// ever) while soft selection is off or nothing is being dragged.
bool resizeSoftRadiusDuringDrag(ViewportTool& tool, MouseController& controller, int notches);

// The radius after `notches` wheel notches, within its range.
float softRadiusAfterNotches(float radius, int notches);
