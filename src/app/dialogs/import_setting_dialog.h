// The Import Setting dialog of File > Import > sPatch: "Shift Center" and
// one colour per layer.
#pragma once

#include <QDialog>

#include "app/ui/ui_services.h"

class QCheckBox;
class CColorButton;

class ImportSettingDialog : public QDialog {
    Q_OBJECT
public:
    explicit ImportSettingDialog(const ImportDialogValues& initial, QWidget* parent = nullptr);
    ImportDialogValues values() const { return values_; }

    // Takes a newly chosen colour for layer `layer` (0-7), as the colour
    // buttons report it.
    void setLayerColour(int layer, uint32_t colour);

private:
    ImportDialogValues values_;
    QCheckBox* shiftCenter_ = nullptr;
    CColorButton* colourButtons_[8] = {};
};
