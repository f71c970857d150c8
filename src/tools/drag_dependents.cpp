#include "tools/drag_dependents.h"

#include "document/quon_doc.h"
#include "tools/mirror_edit.h"
#include "view/mouse_controller.h"

namespace {

// The counterparts of the soft selection's followers, which move with the
// selection: each follows the reflection of its follower, as the
// selection's counterparts follow it. A vertex the selection already
// governs (a selected one, or the counterpart of one) is left to it.
void addFollowersOfSoftFollowers(MouseController& controller, CSpatchObj& object)
{
    const std::vector<SoftFollower>& soft = controller.dragAids.followers;
    const unsigned mask = controller.document().mirrorEditing.mask();
    if (soft.empty() || !mask)
        return;
    std::vector<char> governed(object.vertices.size(), 0);
    std::vector<PatchVertex*> selected;
    for (size_t i = 0; i < object.vertices.size(); ++i)
        if (object.vertices[i]->selected) {
            governed[i] = 1;
            selected.push_back(object.vertices[i].get());
        }
    MirrorFollowers& mirror = controller.dragMirror;
    for (const MirrorFollowers::Follow& f : mirror.follows)
        governed[size_t(f.follower)] = 1;
    // The search reads the selection: the followers stand in for it a moment.
    for (PatchVertex* v : selected)
        v->selected = 0;
    for (const SoftFollower& f : soft)
        f.vertex->selected = 1;
    const MirrorFollowers more = mirrorFollowersOfSelection(object, mask);
    for (const SoftFollower& f : soft)
        f.vertex->selected = 0;
    for (PatchVertex* v : selected)
        v->selected = 1;
    for (const MirrorFollowers::Follow& f : more.follows)
        if (!governed[size_t(f.follower)])
            mirror.follows.push_back(f);
    mirror.holds.insert(mirror.holds.end(), more.holds.begin(), more.holds.end());
}

}  // namespace

void startDragDependents(MouseController& controller, CSpatchObj& object)
{
    controller.dragMirror = startMirrorStep(controller.document(), object);
    addFollowersOfSoftFollowers(controller, object);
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
