// The Model menu's Translate, Rotate and Scale by typed values: the three
// values of dialog 150 applied to the selected vertices of the current
// object, rotation and scale about the centre of the selection's box. The
// axis switches and the object's shown and editable flags do not apply.
#pragma once

#include "geometry/matrix4.h"
#include "geometry/vector3.h"

class CQuonDoc;
class CSpatchObj;

enum class NumericTransform { Translate, Rotate, Scale };

// The dialog's caption and its values when it opens.
const char* numericTransformCaption(NumericTransform kind);
Vector3 numericTransformDefaults(NumericTransform kind);

// The map of the transform for `values` about `centre`: translate by the
// values; rotate by the values in degrees, x then y then z; scale by them.
Matrix4 numericTransformMatrix(NumericTransform kind, const Vector3& values, const Vector3& centre);

// Whether the menu item is enabled: the current object has selected vertices.
bool selectedVerticesExist(const CQuonDoc& doc);

// Applies the transform to the selected vertices of the current object
// (and their mirror counterparts, tools/mirror_edit.h), then tangents and a
// full repaint of every editing window. False (and
// nothing changed) without a current object.
bool applyNumericTransform(CQuonDoc& doc, NumericTransform kind, const Vector3& values);

// After a typed edit of the selection: tangents and every editing window
// repainted in full.
void finishSelectionEdit(CQuonDoc& doc, CSpatchObj& object);
