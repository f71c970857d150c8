// Clone: the selected parts copied into the same object, copies selected.
#include "tools/clone_selection.h"

#include "model/spatch_obj.h"

bool cloneSelection(CSpatchObj& object)
{
    if (object.countSelected() == 0)
        return false;
    CSpatchObj parts;
    object.copySelectionTo(parts);
    object.selectAllVertices(0);
    const size_t firstCopy = object.vertices.size();
    object.appendGeometry(parts);
    for (size_t i = firstCopy; i < object.vertices.size(); ++i)
        object.selectVertex(object.vertices[i].get(), 1);
    return true;
}
