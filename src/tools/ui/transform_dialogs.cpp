/*
 * Builds three modal dialogs for moving vertices by typed or chosen numbers, and runs them against
 * the document's current object. Each run function checks its precondition first, constructs the
 * dialog, waits in exec(), and only after OK hands the collected values to the matching apply
 * function. The dialogs themselves never touch the document: they receive start numbers or the
 * selection's extent and give back a plain value. Arrays of three run through all of this in the
 * order X, Y, Z, so one index picks the label, the widget and the vector component.
 */
#include "tools/ui/transform_dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/quon_doc.h"
#include "view/ui/dialog_parts.h"
#include "view/ui/numeric_field.h"
#include "widgets/control_id.h"
#include "widgets/my_edit.h"

namespace {

constexpr float kValueMin = -10000.0f;
constexpr float kValueMax = 10000.0f;
constexpr int kDigits = 3;
const char* const kAxisNames[3] = {"X", "Y", "Z"};

// The dialogs' own texts are Japanese; the translations give them in English.
QString jp(const char* utf8)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks around the literals, or the
    // lookup misses and the Japanese source text is shown.
    return QCoreApplication::translate("Dialog", utf8);
}

constexpr int kNumericTransformDialogId = 150;
constexpr int kAxisEditIds[3] = {1093, 1676, 1678};

float component(const Vector3& v, int axis)
{
    // Index 0 is x, 1 is y, and anything else falls through to z, so callers keep to 0 to 2.
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

QLabel* numberLabel(float value, QWidget* parent)
{
    // Fixed notation with three decimals: 12.5 shows as 12.500 and 1.23456 as 1.235. The label is
    // text only and does not follow later changes of the value.
    auto* label = new QLabel(QString::number(double(value), 'f', kDigits), parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

NumericTransformDialog::NumericTransformDialog(NumericTransform kind, QWidget* parent) : QDialog(parent)
{
    setControlId(this, kNumericTransformDialogId);
    setWindowTitle(QCoreApplication::translate("Dialog", numericTransformCaption(kind)));
    const Vector3 start = numericTransformDefaults(kind);
    auto* grid = new QGridLayout;
    for (int a = 0; a < 3; ++a) {
        fields[a] = new NumericField(kValueMin, kValueMax, component(start, a), kDigits, this);
        // The id goes on the inner edit, not on the NumericField that wraps it.
        setControlId(fields[a]->edit(), kAxisEditIds[a]);
        grid->addWidget(new QLabel(QString::fromLatin1(kAxisNames[a]), this), a, 0);
        grid->addWidget(fields[a], a, 1);
    }
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(okCancelButtons(this, japaneseCancelText()));
}

void NumericTransformDialog::done(int result)
{
    // Text still being typed has to be committed before the base call, because exec() returns
    // after it and the run function then reads values().
    commitTyping(this);
    QDialog::done(result);
}

Vector3 NumericTransformDialog::values() const
{
    return {fields[0]->floatValue(), fields[1]->floatValue(), fields[2]->floatValue()};
}

ShiftPositionDialog::ShiftPositionDialog(const SelectionExtent& e, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(jp(QT_TRANSLATE_NOOP("Dialog", "位置合わせ")));
    auto* table = new QGridLayout;
    const char* rows[3] = {QT_TRANSLATE_NOOP("Dialog", "最大"), QT_TRANSLATE_NOOP("Dialog", "最小"),
                           QT_TRANSLATE_NOOP("Dialog", "幅")};
    // Pointers into the caller's extent are enough here, since numberLabel turns the numbers into
    // text before the constructor returns.
    const Vector3* values[3] = {&e.max, &e.min, &e.width};
    for (int a = 0; a < 3; ++a)
        table->addWidget(new QLabel(QString::fromLatin1(kAxisNames[a]), this), 0, a + 1, Qt::AlignRight);
    // Row 0 holds the axis names and column 0 the captions, so every cell shifts by one: the
    // minimum's Y (r = 1, a = 1) lands in row 2, column 2.
    for (int r = 0; r < 3; ++r) {
        table->addWidget(new QLabel(jp(rows[r]), this), r + 1, 0);
        for (int a = 0; a < 3; ++a)
            table->addWidget(numberLabel(component(*values[r], a), this), r + 1, a + 1);
    }

    auto* anchorBox = new QGroupBox(this);
    auto* anchorColumn = new QVBoxLayout(anchorBox);
    const char* anchorTexts[3] = {QT_TRANSLATE_NOOP("Dialog", "中心を０に移動"),
                                  QT_TRANSLATE_NOOP("Dialog", "最小の位置を０に移動"),
                                  QT_TRANSLATE_NOOP("Dialog", "最大の位置を０に移動")};
    for (int i = 0; i < 3; ++i) {
        // Sharing anchorBox as parent makes the three buttons exclude each other.
        anchors[i] = new QRadioButton(jp(anchorTexts[i]), anchorBox);
        anchorColumn->addWidget(anchors[i]);
    }
    // Radio buttons start with none checked; presetting the first gives the dialog a visible
    // default that matches the fallback in choice().
    anchors[0]->setChecked(true);

    auto* axisRow = new QHBoxLayout;
    const char* axisTexts[3] = {QT_TRANSLATE_NOOP("Dialog", "X軸"), QT_TRANSLATE_NOOP("Dialog", "Y軸"),
                                QT_TRANSLATE_NOOP("Dialog", "Z軸")};
    for (int a = 0; a < 3; ++a) {
        axes[a] = new QCheckBox(jp(axisTexts[a]), this);
        axes[a]->setChecked(true);
        axisRow->addWidget(axes[a]);
    }

    auto* column = new QVBoxLayout(this);
    column->addLayout(table);
    column->addWidget(anchorBox);
    column->addLayout(axisRow);
    column->addWidget(okCancelButtons(this, japaneseCancelText()));
}

ShiftPositionChoice ShiftPositionDialog::choice() const
{
    ShiftPositionChoice c;
    // Only indexes 1 and 2 are tested; index 0, or no checked button at all, means Centre. The
    // order has to stay that of anchorTexts in the constructor.
    c.anchor = anchors[1]->isChecked()   ? ShiftAnchor::Minimum
               : anchors[2]->isChecked() ? ShiftAnchor::Maximum
                                         : ShiftAnchor::Centre;
    for (int a = 0; a < 3; ++a)
        c.axes[a] = axes[a]->isChecked();
    return c;
}

AlignVerticesDialog::AlignVerticesDialog(const SelectionExtent& e, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(jp(QT_TRANSLATE_NOOP("Dialog", "頂点の位置を揃える")));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(jp(QT_TRANSLATE_NOOP("Dialog", "新しい位置")), this), 0, 3);
    for (int a = 0; a < 3; ++a) {
        const int row = a + 1;
        maxButtons[a] = new QPushButton(jp(QT_TRANSLATE_NOOP("Dialog", "最大")), this);
        minButtons[a] = new QPushButton(jp(QT_TRANSLATE_NOOP("Dialog", "最小")), this);
        // Push buttons in a QDialog are auto-default, so without this Enter could press one of the
        // fill buttons instead of OK.
        maxButtons[a]->setAutoDefault(false);
        minButtons[a]->setAutoDefault(false);
        positions[a] = new NumericField(kValueMin, kValueMax, 0.0f, kDigits, this);
        apply[a] = new QCheckBox(jp(QT_TRANSLATE_NOOP("Dialog", "適用")), this);
        grid->addWidget(new QLabel(QString::fromLatin1(kAxisNames[a]), this), row, 0);
        grid->addWidget(maxButtons[a], row, 1);
        grid->addWidget(minButtons[a], row, 2);
        grid->addWidget(positions[a], row, 3);
        grid->addWidget(apply[a], row, 4);
        // Copied out for the lambdas below: clicks arrive during exec(), long after the
        // constructor's reference to the extent may have ended.
        const float max = component(e.max, a), min = component(e.min, a);
        NumericField* field = positions[a];
        // A click fills only the position field; the apply box keeps its state, so the axis still
        // has to be ticked.
        connect(maxButtons[a], &QPushButton::clicked, this, [field, max] { field->edit()->SetFloatValue(max); });
        connect(minButtons[a], &QPushButton::clicked, this, [field, min] { field->edit()->SetFloatValue(min); });
    }
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(okCancelButtons(this, japaneseCancelText()));
}

void AlignVerticesDialog::done(int result)
{
    // Same order as in NumericTransformDialog: choice() reads the position fields after exec().
    // ShiftPositionDialog has no typed fields and needs no such override.
    commitTyping(this);
    QDialog::done(result);
}

AlignChoice AlignVerticesDialog::choice() const
{
    AlignChoice c;
    for (int a = 0; a < 3; ++a) {
        c.axes[a].apply = apply[a]->isChecked();
        // The position is passed on for unticked axes too; apply tells whether it counts.
        c.axes[a].position = positions[a]->floatValue();
    }
    return c;
}

bool runNumericTransformDialog(CQuonDoc& doc, NumericTransform kind, QWidget* parent)
{
    // Only an object is required here, not a selection, since the start values depend on the kind
    // alone.
    if (!doc.currentObject())
        return false;
    NumericTransformDialog dialog(kind, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return applyNumericTransform(doc, kind, dialog.values());
}

bool runShiftPositionDialog(CQuonDoc& doc, QWidget* parent)
{
    const CSpatchObj* object = doc.currentObject();
    // The dialog displays the extent of the selected vertices, so it does not open when there are
    // none. The object is tested first because countSelected() is called through the pointer.
    if (!object || object->countSelected() == 0)
        return false;
    ShiftPositionDialog dialog(selectionExtent(*object), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return applyShiftPosition(doc, dialog.choice());
}

bool runAlignVerticesDialog(CQuonDoc& doc, QWidget* parent)
{
    const CSpatchObj* object = doc.currentObject();
    if (!object || object->countSelected() == 0)
        return false;
    AlignVerticesDialog dialog(selectionExtent(*object), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller gets the apply function's own answer, so OK alone does not guarantee true.
    return applyAlignVertices(doc, dialog.choice());
}
