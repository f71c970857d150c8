/*
 * Edits a copy of the document's soft selection in a modal dialog and writes it back only on OK.
 * The constructor fills the widgets from the start value, done() commits typing, and values()
 * builds the result from the start value and the widgets. runSoftSelectionDialog returns true once
 * the result is stored, even if nothing was altered.
 */
#include "tools/ui/soft_selection_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "document/quon_doc.h"
#include "view/ui/dialog_parts.h"
#include "view/ui/numeric_field.h"

namespace {
constexpr int kRadiusDigits = 3;
}

SoftSelectionDialog::SoftSelectionDialog(const SoftSelection& start, QWidget* parent)
    : QDialog(parent), start_(start)
{
    setWindowTitle(QCoreApplication::translate("Dialog", "Soft Selection"));
    radius = new NumericField(kSoftRadiusMin, kSoftRadiusMax, clampSoftRadius(start.radius), kRadiusDigits, this);
    falloff = new QComboBox(this);
    for (SoftFalloff f : kSoftFalloffs) {
        // The enum's number rides along as item data, which values() reads back, so the result
        // depends neither on the row nor on the text.
        falloff->addItem(QString::fromLatin1(softFalloffName(f)), int(f));
        if (f == start.falloff)
            falloff->setCurrentIndex(falloff->count() - 1);
    }
    alongCurves = new QCheckBox(QCoreApplication::translate("Dialog", "Measure along curves"), this);
    alongCurves->setChecked(start.alongCurves != 0);

    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("Dialog", "Radius"), radius);
    form->addRow(QCoreApplication::translate("Dialog", "Falloff"), falloff);
    form->addRow(alongCurves);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(okCancelButtons(this, QCoreApplication::translate("Dialog", "Cancel")));
}

void SoftSelectionDialog::done(int result)
{
    // OK and Cancel both end in done(), so this runs before exec() returns and values() is read.
    commitTyping(this);
    QDialog::done(result);
}

SoftSelection SoftSelectionDialog::values() const
{
    // Starting from the copy carries over whatever has no widget here.
    SoftSelection s = start_;
    s.radius = clampSoftRadius(radius->floatValue());
    s.falloff = SoftFalloff(falloff->currentData().toInt());
    s.alongCurves = alongCurves->isChecked() ? 1 : 0;
    return s;
}

bool runSoftSelectionDialog(CQuonDoc& doc, QWidget* parent)
{
    SoftSelectionDialog dialog(doc.softSelection, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    doc.softSelection = dialog.values();
    return true;
}
