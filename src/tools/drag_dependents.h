// The vertices that follow a drag of the selection without being selected:
// found at the press, moved after every step's change of the selected
// vertices, let go at the release. Mirror editing's counterparts are such
// dependents; the drags reach them only through these three calls.
#pragma once

class CSpatchObj;
class MouseController;

// At the press, with the selection as it will be dragged and the soft
// selection's followers found (their counterparts follow them too).
void startDragDependents(MouseController& controller, CSpatchObj& object);
// After the selected vertices took this step's positions.
void moveDragDependents(MouseController& controller, CSpatchObj& object);
// At the release.
void endDragDependents(MouseController& controller);
