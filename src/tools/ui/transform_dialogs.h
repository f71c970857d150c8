// The dialogs of the Model menu's typed transforms: Translate, Rotate and
// Scale (dialog 150), Shift Position (dialog 286) and Align Vertexs
// (dialog 284). Each run function opens its dialog over the current
// object's selection and, on OK, applies it; Cancel changes nothing.
#pragma once

#include <QDialog>

#include "tools/align_vertices.h"
#include "tools/numeric_transform.h"
#include "tools/shift_position.h"

class CQuonDoc;
class NumericField;
class QCheckBox;
class QPushButton;
class QRadioButton;

bool runNumericTransformDialog(CQuonDoc& doc, NumericTransform kind, QWidget* parent);
bool runShiftPositionDialog(CQuonDoc& doc, QWidget* parent);
bool runAlignVerticesDialog(CQuonDoc& doc, QWidget* parent);

// Dialog 150: X, Y and Z, each a float edit with its spin button.
class NumericTransformDialog : public QDialog {
    Q_OBJECT
public:
    NumericTransformDialog(NumericTransform kind, QWidget* parent = nullptr);
    Vector3 values() const;

    NumericField* fields[3] = {};

protected:
    void done(int result) override;
};

// Dialog 286 "位置合わせ": the selection's extent, where to put it, on which axes.
class ShiftPositionDialog : public QDialog {
    Q_OBJECT
public:
    ShiftPositionDialog(const SelectionExtent& extent, QWidget* parent = nullptr);
    ShiftPositionChoice choice() const;

    QRadioButton* anchors[3] = {};  // centre, minimum, maximum
    QCheckBox* axes[3] = {};
};

// Dialog 284 "頂点の位置を揃える": per axis the maximum and minimum
// buttons, which fill the new position, and whether to apply it.
class AlignVerticesDialog : public QDialog {
    Q_OBJECT
public:
    AlignVerticesDialog(const SelectionExtent& extent, QWidget* parent = nullptr);
    AlignChoice choice() const;

    QPushButton* maxButtons[3] = {};
    QPushButton* minButtons[3] = {};
    NumericField* positions[3] = {};
    QCheckBox* apply[3] = {};

protected:
    void done(int result) override;
};
