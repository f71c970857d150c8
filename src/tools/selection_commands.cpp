/*
 * Runs the Select menu's commands and decides which are enabled. runSelectCommand deals with Show
 * All first, over every object, and passes the rest to applyToObject for the current object, whose
 * result decides whether anything is redrawn. selectCommandEnabled only reads the scene, and its
 * tests differ in places from those of the run, so an enabled item can still find nothing to do.
 */
#include "tools/selection_commands.h"

#include "document/quon_doc.h"
#include "document/user_messages.h"
#include "tools/viewport_repaints.h"

namespace {

bool allSelected(const CSpatchObj& object)
{
    // An object without vertices counts as fully selected (0 equals 0), so All has nothing to do
    // on it.
    return size_t(object.countSelected()) == object.vertices.size();
}

// The command on the current object; false when it had nothing to do.
bool applyToObject(CSpatchObj& object, SelectCommand command)
{
    switch (command) {
    case SelectCommand::All:
        if (allSelected(object))
            return false;
        object.selectAllVertices(1);
        return true;
    case SelectCommand::None:
        if (object.countSelected() == 0)
            return false;
        object.selectAllVertices(0);
        return true;
    case SelectCommand::Inverse:
        if (object.vertices.empty())
            return false;
        object.invertSelection();
        return true;
    case SelectCommand::Invisible:
        if (object.vertices.empty())
            return false;
        object.selectInvisibleVertices();
        return true;
    case SelectCommand::Connected:
        if (object.countSelected() == 0)
            return false;
        object.selectConnected();
        return true;
    case SelectCommand::HideSelection:
        if (object.countSelected() == 0)
            return false;
        object.hideSelected();
        return true;
    case SelectCommand::ShowAll: break;  // not an action on one object
    }
    return false;
}

}  // namespace

bool selectCommandEnabled(const CQuonDoc& doc, SelectCommand command)
{
    if (command == SelectCommand::ShowAll)
        return !doc.objects.empty();
    const CSpatchObj* object = doc.currentObject();
    if (!object)
        return false;
    switch (command) {
    // Stays enabled when everything is selected already; applyToObject then returns false and
    // nothing is redrawn.
    case SelectCommand::All: return true;
    case SelectCommand::Inverse: return !object->vertices.empty();
    // Narrower than the run, which goes ahead on any object that has vertices.
    case SelectCommand::Invisible: return object->countInvisible() > 0;
    case SelectCommand::None:
    case SelectCommand::Connected:
    case SelectCommand::HideSelection: return object->countSelected() > 0;
    case SelectCommand::ShowAll: break;
    }
    return false;
}

bool runSelectCommand(CQuonDoc& doc, SelectCommand command, UserMessages& messages)
{
    // Comes before the lookup of the current object, because Show All works without one and must
    // not raise the message below.
    if (command == SelectCommand::ShowAll) {
        if (doc.objects.empty())
            return false;
        for (auto& object : doc.objects)
            object->showAllHidden();
        redrawAfterShowAll(doc);
        return true;
    }
    CSpatchObj* object = doc.currentObject();
    if (!object) {
        messages.showMessage(kNoObjectSelectedText, kErrorCaption);
        return false;
    }
    if (!applyToObject(*object, command))
        return false;
    // Hiding takes vertices out of view instead of only changing which are selected, so it gets a
    // redraw of its own.
    if (command == SelectCommand::HideSelection)
        repaintViewportsShowingVertices(doc);
    else
        redrawVerticesInAllViewports(doc);
    return true;
}
