// The export-set dialog (dialog 144, caption "Set"): export the current
// object or all objects merged, and optionally "Create all surfaces".
#pragma once

#include <QDialog>

#include "app/ui/ui_services.h"

class QCheckBox;
class QRadioButton;

class ExportSetDialog : public QDialog {
    Q_OBJECT
public:
    ExportSetDialog(bool offerCreateAll, const ExportSetValues& initial, QWidget* parent = nullptr);
    ExportSetValues values() const;

private:
    QRadioButton* onlySelected_ = nullptr;
    QRadioButton* allObjects_ = nullptr;
    QCheckBox* createAll_ = nullptr;
};
