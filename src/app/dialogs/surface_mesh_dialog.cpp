/*
 * Asks for one number, the crease angle of a surface mesh. The constructor fills a spin box from
 * the caller's values, and values() reads it back into a fresh struct, so the caller's own copy
 * stays as it was.
 */
#include "app/dialogs/surface_mesh_dialog.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dialogs/ok_cancel_buttons.h"

SurfaceMeshDialog::SurfaceMeshDialog(const SurfaceMeshValues& initial, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("surfaceMeshDialog"));
    setWindowTitle(QCoreApplication::translate("Dialog", "Surface Mesh"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    creaseAngle_ = new QDoubleSpinBox(this);
    creaseAngle_->setObjectName(QStringLiteral("creaseAngle"));
    // The range has to be set before the value. A new QDoubleSpinBox ends at 99.99, so an initial
    // 180 set first would be cut to that.
    creaseAngle_->setRange(0, 180);
    creaseAngle_->setDecimals(1);
    creaseAngle_->setSuffix(QCoreApplication::translate("Dialog", " degrees"));
    creaseAngle_->setValue(initial.creaseAngle);
    creaseAngle_->setAccessibleName(QCoreApplication::translate("Dialog", "Crease angle"));
    form->addRow(QCoreApplication::translate("Dialog", "Crease angle:"), creaseAngle_);
    layout->addLayout(form);
    auto* hint = new QLabel(QStringLiteral("Where surfaces meet at a sharper angle, or at a peak,\n"
                                           "each keeps its own normal; 180 keeps every point smooth."),
                            this);
    layout->addWidget(hint);

    addOkCancelButtons(this, layout);
}

SurfaceMeshValues SurfaceMeshDialog::values() const
{
    SurfaceMeshValues v;
    // The box rounds to its one decimal: an initial 30.26 comes back as 30.3 even when the user
    // changes nothing.
    v.creaseAngle = creaseAngle_->value();
    return v;
}
