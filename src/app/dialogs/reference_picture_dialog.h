// The "Reference Picture" dialog of an editing window's View menu: the
// picture file, its centre in the window's plane, its width and opacity,
// whether window B's perspective shows it too, and "Remove".
#pragma once

#include <QDialog>

#include "scene/reference_picture.h"

class CQuonDoc;
class NumericField;
class QCheckBox;
class QLineEdit;
class UiServices;

class ReferencePictureDialog : public QDialog {
    Q_OBJECT
public:
    // The result of exec() when the user chose "Remove".
    static constexpr int kRemoved = 2;

    ReferencePictureDialog(const ReferencePicture& initial, UiServices& ui, QWidget* parent = nullptr);
    // The values as the dialog holds them (the plane stays the initial one).
    ReferencePicture picture() const;

    QLineEdit* pathEdit = nullptr;
    NumericField* centre[2] = {};
    NumericField* width = nullptr;
    NumericField* opacity = nullptr;
    QCheckBox* alsoInPerspective = nullptr;

protected:
    void done(int result) override;

private:
    void browse();
    ReferencePicture initial_;
    UiServices& ui_;
};

// Opens the dialog on the active window. On OK the window's picture takes
// the dialog's values (a picture file that cannot be read is refused with a
// message and the dialog stays open); on "Remove" the window has none.
// True when the picture changed; the window is repainted.
bool runReferencePictureDialog(CQuonDoc& doc, UiServices& ui, QWidget* parent);
