/*
 * Runs commands that act on the whole object list, measured against the object that
 * doc.currentObject() returns. The flag commands are one pass over doc.objects, while blending
 * copies geometry into the current object and then drops the rest.
 */
#include "app/scene/object_set.h"

#include <algorithm>

#include "document/quon_doc.h"

bool objectSetEnabled(const CQuonDoc& doc)
{
    return doc.currentObject() != nullptr && doc.objects.size() > 1;
}

bool applyObjectSet(CQuonDoc& doc, ObjectSetCommand command)
{
    bool redraw = false;
    for (auto& object : doc.objects) {
        CSpatchObj& o = *object;
        switch (command) {
        case ObjectSetCommand::ShowOnlySelected:
            o.shown = o.current;
            redraw = true;
            break;
        case ObjectSetCommand::ShowAll:
            // Tested before the flag is set below, since afterwards a hidden object could not be
            // told from a shown one.
            if (!o.shown && !o.vertices.empty())
                redraw = true;
            o.shown = 1;
            break;
        case ObjectSetCommand::EditOnlySelected: o.editable = o.current; break;
        case ObjectSetCommand::EditAll: o.editable = 1; break;
        case ObjectSetCommand::ExportOnlySelected: o.exportEnabled = o.current; break;
        case ObjectSetCommand::ExportAll: o.exportEnabled = 1; break;
        }
    }
    return redraw;
}

bool blendAllObjects(CQuonDoc& doc)
{
    CSpatchObj* current = doc.currentObject();
    if (!current)
        return false;
    // Geometry is taken over before the erase below, because doc.objects owns the other objects
    // and destroys them there. The current object is skipped so that it is not appended to itself.
    for (auto& object : doc.objects) {
        if (object.get() != current)
            current->appendGeometry(*object);
    }
    auto removed = [current](const std::unique_ptr<CSpatchObj>& o) { return o.get() != current; };
    // The only object left may have named one of the others as its target.
    if (current->motionBlurTarget != current)
        current->motionBlurTarget = nullptr;
    doc.objects.erase(std::remove_if(doc.objects.begin(), doc.objects.end(), removed), doc.objects.end());
    return true;
}
