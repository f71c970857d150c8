// The dialog "Soft Selection" of Model > Soft Selection Settings…: the
// radius, the falloff and whether distances run along the curves.
#pragma once

#include <QDialog>

#include "model/soft_falloff.h"

class CQuonDoc;
class NumericField;
class QCheckBox;
class QComboBox;

// Opens the dialog over the document's soft selection; OK stores what it
// shows (the on/off switch stays as it is), Cancel changes nothing.
bool runSoftSelectionDialog(CQuonDoc& doc, QWidget* parent);

class SoftSelectionDialog : public QDialog {
    Q_OBJECT
public:
    SoftSelectionDialog(const SoftSelection& start, QWidget* parent = nullptr);
    // The start's on/off switch with the dialog's values.
    SoftSelection values() const;

    NumericField* radius = nullptr;
    QComboBox* falloff = nullptr;
    QCheckBox* alongCurves = nullptr;

protected:
    void done(int result) override;

private:
    SoftSelection start_;
};
