// The construction commands: enable rule, message, action and redraws.
#include "tools/construction_commands.h"

#include "document/quon_doc.h"
#include "document/user_messages.h"
#include "tools/clone_selection.h"
#include "tools/mirror_edit.h"
#include "tools/viewport_repaints.h"
#include "view/mouse_modes.h"

namespace {

using C = ConstructionCommand;

// Extrude and Lathe find their profile themselves and stay silent when
// there is nothing to work on.
bool reportsMissingObject(C command)
{
    return command != C::Extrude && command != C::Lathe;
}

// The action on an object with selected vertices; false when it did nothing.
bool apply(CQuonDoc& doc, CSpatchObj& object, C command)
{
    switch (command) {
    case C::Extrude: return object.extrude();
    case C::Lathe: return object.lathe(doc.settings.latheSegments);
    case C::Clone: return cloneSelection(object);
    case C::DeleteSelectVertex:
    case C::Peak:
    case C::Round: {
        // These reach the mirror counterparts of the selection too.
        const MirrorFollowers followers = startMirrorStep(doc, object);
        editSelectionAndCounterparts(followers, object, [&] {
            if (command == C::DeleteSelectVertex)
                object.deleteSelectedVertices();
            else
                object.setPeak(command == C::Peak ? 1 : 0);
        });
        return true;
    }
    case C::FlipX: object.flipSelected(Axis::X); return true;
    case C::FlipY: object.flipSelected(Axis::Y); return true;
    case C::FlipZ: object.flipSelected(Axis::Z); return true;
    case C::ToggleInvisibility: object.toggleInvisibility(); return true;
    }
    return false;
}

void redrawAfter(const CQuonDoc& doc, C command)
{
    switch (command) {
    case C::Peak:
    case C::Round: repaintViewportsShowingCurvesOrSurfaces(doc); break;
    case C::ToggleInvisibility: redrawAfterVisibilityChange(doc); break;
    default: repaintAllViewports(doc); break;
    }
}

}  // namespace

bool constructionCommandEnabled(const CQuonDoc& doc, ConstructionCommand)
{
    const CSpatchObj* object = doc.currentObject();
    return object && object->editable && object->shown && object->countSelected() > 0;
}

bool runConstructionCommand(CQuonDoc& doc, ConstructionCommand command, UserMessages& messages,
                            const LeftModeSetter& setLeftModeTo)
{
    CSpatchObj* object = doc.currentObject();
    if (!object) {
        if (reportsMissingObject(command))
            messages.showMessage(kNoObjectSelectedText, kErrorCaption);
        return false;
    }
    if (object->countSelected() == 0 || !apply(doc, *object, command))
        return false;
    // The new vertices are selected: the next drag moves them.
    if (command == C::Extrude || command == C::Clone)
        setLeftMode(doc, setLeftModeTo, MouseMode::Translate);
    redrawAfter(doc, command);
    return true;
}
