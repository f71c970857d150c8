// File > Export > Surface Mesh's dialog: the crease angle, past which the
// surfaces meeting at a point each keep their own normal there.
#pragma once

#include <QDialog>

#include "app/ui/ui_services.h"

class QDoubleSpinBox;

class SurfaceMeshDialog : public QDialog {
    Q_OBJECT
public:
    explicit SurfaceMeshDialog(const SurfaceMeshValues& initial, QWidget* parent = nullptr);
    SurfaceMeshValues values() const;

private:
    QDoubleSpinBox* creaseAngle_ = nullptr;
};
