// The start positions of a mouse transform: the selected vertices of the
// current object copied into the controller's dragSnapshot at the press,
// so that every drag step works from them and errors never pile up.
#pragma once

#include "model/spatch_obj.h"

class CQuonDoc;
class MouseController;

// The current object if the mouse transforms may act on it: shown,
// editable and with at least one selected vertex; otherwise null.
CSpatchObj* objectForMouseTransform(const CQuonDoc& doc);

// Copies of the positions of `object`'s selected vertices, in list order,
// each marked selected, replace the controller's snapshot; the drag's
// dependents are found (tools/drag_dependents.h).
void fillDragSnapshot(MouseController& controller, CSpatchObj& object);
void emptyDragSnapshot(MouseController& controller);
bool hasDragSnapshot(const MouseController& controller);

// Calls move(vertex, start) for each selected vertex of `object` paired in
// list order with its snapshot copy; stops when either runs out.
template <class Move>
void forEachDraggedVertex(CSpatchObj& object, const CSpatchObj& snapshot, Move move);

// The mean of the snapshot's positions (the centre the scale and rotate
// drags work about).
Vector3 snapshotCentroid(const MouseController& controller);

// At the release: the snapshot goes; when `object` is given (still fit for
// the tool) its tangents are updated and all four windows repainted.
void finishMouseTransform(MouseController& controller, CSpatchObj* object);

// After a drag step: the dependents follow the selected vertices, then
// tangents when the window shows what depends on them (curves or surfaces)
// and a full repaint of the window.
void finishDragStep(MouseController& controller, CSpatchObj& object);

template <class Move>
void forEachDraggedVertex(CSpatchObj& object, const CSpatchObj& snapshot, Move move)
{
    size_t k = 0;
    for (auto& v : object.vertices) {
        if (k == snapshot.vertices.size())
            return;
        if (v->selected)
            move(*v, static_cast<const Vector3&>(*snapshot.vertices[k++]));
    }
}
