// The Edit menu's Copy, Cut and Paste, and the object panel's Copy: the
// commands of the document that move geometry between objects.
#include "document/quon_doc.h"
#include "document/random_colour.h"
#include "document/user_messages.h"

namespace {

const char* const kNotEditableText = "Disable Edit Select Object";
const char* const kNotEditableCaption = "error";

// True means refused, with the message already shown, so callers just return false.
bool refuseIfNotEditable(const CSpatchObj& object, UserMessages& messages)
{
    if (object.editable)
        return false;
    messages.showMessage(kNotEditableText, kNotEditableCaption);
    return true;
}

}  // namespace

bool CQuonDoc::canCopy() const
{
    const CSpatchObj* object = currentObject();
    return object && object->countSelected() > 0;
}

bool CQuonDoc::canPaste() const
{
    return currentObject() && !clipboard.vertices.empty();
}

bool CQuonDoc::copy()
{
    if (!canCopy())
        return false;
    // Clearing comes after the guard, so a refused copy leaves the earlier clipboard contents
    // available to paste.
    clipboard.clearSurfaces();
    clipboard.clearCurves();
    clipboard.clearVertices();
    currentObject()->copySelectionTo(clipboard);
    return true;
}

bool CQuonDoc::cut(UserMessages& messages)
{
    if (!canCut())
        return false;
    CSpatchObj* object = currentObject();
    if (refuseIfNotEditable(*object, messages))
        return false;
    // Copying must come first: the next calls change what is hidden and selected, and the
    // clipboard is to hold the selection as the user left it.
    copy();
    object->showAllHidden();
    object->selectConnected();
    object->deleteSelectedVertices();
    redrawViewports();
    return true;
}

bool CQuonDoc::paste(UserMessages& messages)
{
    if (!canPaste())
        return false;
    CSpatchObj* object = currentObject();
    if (refuseIfNotEditable(*object, messages))
        return false;
    // Pasted vertices are recognised by position, which relies on appendGeometry adding at the
    // end. With 10 vertices before and 4 pasted, the loop below selects indices 10 to 13, after
    // the old selection has been dropped.
    const size_t firstPasted = object->vertices.size();
    object->appendGeometry(clipboard);
    object->selectAllVertices(0);
    for (size_t i = firstPasted; i < object->vertices.size(); ++i)
        object->selectVertex(object->vertices[i].get(), 1);
    redrawViewports();
    return true;
}

CSpatchObj* CQuonDoc::addObjectCopy(CSpatchObj& source)
{
    // The name is settled before newObject, so the search cannot meet the new object's own initial
    // name. The copy takes geometry from the source but gets a fresh random colour.
    const std::string name = makeUniqueName(source.name + "(copy)");
    CSpatchObj* object = newObject();
    object->name = name;
    object->colour = randomColour();
    object->appendGeometry(source);
    return object;
}
