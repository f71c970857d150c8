/*
 * Applies the object panel's edits straight to the document's objects, without redrawing a window
 * or touching the undo history. Objects are matched by address within doc.objects, and a
 * motion-blur target is a plain pointer to one of them, so a removal has to clear such pointers
 * first. Renaming checks the name against the whole scene before it changes anything.
 */
#include "document/object_edits.h"

#include <algorithm>

#include "document/name_order.h"
#include "document/quon_doc.h"
#include "document/unique_name.h"

void makeObjectCurrent(CQuonDoc& doc, CSpatchObj* object)
{
    for (auto& o : doc.objects) {
        // The chosen object is skipped, so choosing the current one again keeps its vertex
        // selection.
        if (o.get() == object || !o->current)
            continue;
        o->current = 0;
        o->selectAllVertices(0);
    }
    if (object)
        object->current = 1;
}

void clearMotionBlurTargets(CQuonDoc& doc, const CBaseObj* gone)
{
    for (auto& o : doc.objects)
        if (o->motionBlurTarget == gone)
            o->motionBlurTarget = nullptr;
}

bool deleteObject(CQuonDoc& doc, CSpatchObj* object)
{
    const auto at = std::find_if(doc.objects.begin(), doc.objects.end(),
                                 [object](const auto& o) { return o.get() == object; });
    if (at == doc.objects.end())
        return false;
    // Has to come before the erase, which destroys the object and would leave these pointers
    // dangling.
    clearMotionBlurTargets(doc, object);
    const bool hadVertices = !object->vertices.empty();
    doc.objects.erase(at);
    return hadVertices;
}

bool isNameAcceptable(const CQuonDoc& doc, const std::string& name)
{
    return !name.empty() && isPlainTextName(name) && !doc.isNameUsed(name);
}

bool renameObject(CQuonDoc& doc, CSpatchObj& object, const std::string& name)
{
    // An object's own present name counts as used, so renaming it to the same name is refused too.
    if (!isNameAcceptable(doc, name))
        return false;
    object.name = name;
    return true;
}

void setObjectColour(CSpatchObj& object, uint32_t colour)
{
    object.colour = colour;
}

void setObjectBox(CSpatchObj& object, ObjectBox box, bool ticked)
{
    const int on = ticked ? 1 : 0;
    switch (box) {
    case ObjectBox::Show: object.shown = on; break;
    case ObjectBox::Export: object.exportEnabled = on; break;
    case ObjectBox::NoShadow: object.noShadow = on; break;
    // The flag is stored the other way round: a ticked box gives editable 0.
    case ObjectBox::DisableEdit: object.editable = 1 - on; break;
    case ObjectBox::UseMotionBlur: object.useMotionBlur = on; break;
    }
}

bool objectBoxTicked(const CSpatchObj& object, ObjectBox box)
{
    switch (box) {
    case ObjectBox::Show: return object.shown != 0;
    case ObjectBox::Export: return object.exportEnabled != 0;
    case ObjectBox::NoShadow: return object.noShadow != 0;
    case ObjectBox::DisableEdit: return object.editable == 0;
    case ObjectBox::UseMotionBlur: return object.useMotionBlur != 0;
    }
    return false;
}

std::vector<ObjectChoice> motionBlurChoices(const CQuonDoc& doc, const CSpatchObj& object)
{
    std::vector<ObjectChoice> choices;
    for (size_t i = 0; i < doc.objects.size(); ++i)
        if (doc.objects[i].get() != &object)
            choices.push_back({doc.objects[i]->name, int(i)});
    // Sorting moves only the entries; position still indexes doc.objects. With objects b, a, c and
    // c asking, the list reads a (1), b (0).
    std::stable_sort(choices.begin(), choices.end(),
                     [](const ObjectChoice& a, const ObjectChoice& b) { return nameOrderLess(a.name, b.name); });
    return choices;
}

void setMotionBlurTarget(CQuonDoc& doc, CSpatchObj& object, int position)
{
    if (position >= 0 && position < int(doc.objects.size()))
        object.motionBlurTarget = doc.objects[size_t(position)].get();
}
