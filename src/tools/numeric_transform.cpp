/*
 * Applies typed translate, rotate or scale values to the selected vertices of the current object.
 * One matrix is built about the selection's centre, the selected vertices are changed, then their
 * mirror counterparts follow, and tangents and redraw come last.
 */
#include "tools/numeric_transform.h"

#include "document/quon_doc.h"
#include "files/translatable_text.h"
#include "tools/mirror_edit.h"

const char* numericTransformCaption(NumericTransform kind)
{
    switch (kind) {
    case NumericTransform::Translate: return QUON_TEXT("Dialog", "Translate");
    case NumericTransform::Rotate: return QUON_TEXT("Dialog", "Rotate");
    case NumericTransform::Scale: break;
    }
    return QUON_TEXT("Dialog", "Scale");
}

Vector3 numericTransformDefaults(NumericTransform kind)
{
    // These values leave the selection unchanged: factors of 1 for a scale, zeros otherwise.
    return kind == NumericTransform::Scale ? Vector3(1, 1, 1) : Vector3(0, 0, 0);
}

Matrix4 numericTransformMatrix(NumericTransform kind, const Vector3& v, const Vector3& c)
{
    Matrix4 m;
    if (kind == NumericTransform::Translate) {
        m.translate(v.x, v.y, v.z);
        return m;
    }
    // Moving the centre to the origin and back keeps it fixed. Scaling x by 3 about centre 2 takes
    // 3 to 1, then 3, then 5.
    m.translate(-c.x, -c.y, -c.z);
    if (kind == NumericTransform::Rotate) {
        m.rotateX(v.x);
        m.rotateY(v.y);
        m.rotateZ(v.z);
    } else {
        m.scale(v.x, v.y, v.z);
    }
    m.translate(c.x, c.y, c.z);
    return m;
}

bool selectedVerticesExist(const CQuonDoc& doc)
{
    const CSpatchObj* object = doc.currentObject();
    return object && object->countSelected() > 0;
}

void finishSelectionEdit(CQuonDoc& doc, CSpatchObj& object)
{
    object.updateTangents();
    doc.redrawViewports();
}

bool applyNumericTransform(CQuonDoc& doc, NumericTransform kind, const Vector3& values)
{
    CSpatchObj* object = doc.currentObject();
    if (!object)
        return false;
    // Counterparts are looked up while the vertices are still in their old, matching places.
    const MirrorFollowers followers = startMirrorStep(doc, *object);
    // The centre is taken once, before the loop, because it would shift as vertices move.
    const Matrix4 m = numericTransformMatrix(kind, values, object->selectionCenter());
    for (auto& v : object->vertices) {
        if (!v->selected)
            continue;
        // A translation adds exactly; the matrix would add the same.
        if (kind == NumericTransform::Translate)
            *v = *v + values;
        else
            *v = v->transformed(m);
    }
    // Must follow the loop, since followers are placed from the new positions.
    followers.applyPositions(*object);
    finishSelectionEdit(doc, *object);
    return true;
}
