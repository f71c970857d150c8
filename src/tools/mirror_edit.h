// Mirror editing of the current object: the followers of its selection for
// the document's planes at the start of a step, the status bar's word on
// the vertices that have no counterpart, and the commands' edits of the
// selection with the counterparts included.
#pragma once

#include <string>
#include <vector>

#include "model/mirror_followers.h"

class CQuonDoc;

// The followers of `object`'s selection for `doc.mirrorEditing` (empty
// when it is off). With mirror editing on, the status bar is told how many
// selected vertices have no counterpart.
MirrorFollowers startMirrorStep(const CQuonDoc& doc, const CSpatchObj& object);

// The status bar's line for a mirrored step.
std::string mirrorStepStatusText(int alone);

// Runs edit() with the counterparts of the selection selected too; the
// selection is given back afterwards (what is left of it after a delete).
template <class Edit>
void editSelectionAndCounterparts(const MirrorFollowers& followers, CSpatchObj& object, Edit edit)
{
    std::vector<PatchVertex*> widened;
    for (const MirrorFollowers::Follow& f : followers.follows) {
        if (size_t(f.follower) >= object.vertices.size())
            continue;
        PatchVertex* v = object.vertexAt(f.follower);
        if (!v->selected && !v->hidden) {
            v->selected = 1;
            widened.push_back(v);
        }
    }
    const size_t before = object.vertices.size();
    edit();
    if (object.vertices.size() == before)  // a delete took them with it
        for (PatchVertex* v : widened)
            v->selected = 0;
}
