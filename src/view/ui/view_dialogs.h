// The dialogs of the window menus: "Grid Setting", "Subdivision" and the
// camera "Setting". Each run function opens its dialog on the document's
// active window and, on OK, stores the values and repaints what needs it.
#pragma once

#include <QDialog>

#include "view/camera_commands.h"
#include "view/view_dialog_values.h"

class CQuonDoc;
class NumericField;
class QCheckBox;

bool runGridSettingDialog(CQuonDoc& doc, QWidget* parent);
bool runSubdivisionDialog(CQuonDoc& doc, SmoothnessKind kind, QWidget* parent);
bool runCameraSettingDialog(CQuonDoc& doc, QWidget* parent);

// Dialog 147.
class GridSettingDialog : public QDialog {
    Q_OBJECT
public:
    GridSettingDialog(const GridSettingValues& initial, QWidget* parent = nullptr);
    GridSettingValues values() const;

    NumericField* sizeField = nullptr;
    NumericField* numField = nullptr;
    QCheckBox* lockX = nullptr;
    QCheckBox* lockY = nullptr;
    QCheckBox* lockZ = nullptr;
    QCheckBox* changeAll = nullptr;

protected:
    void done(int result) override;
};

// Dialog 139.
class SubdivisionDialog : public QDialog {
    Q_OBJECT
public:
    SubdivisionDialog(int initial, QWidget* parent = nullptr);
    int value() const;

    NumericField* field = nullptr;

protected:
    void done(int result) override;
};

// Dialog 152.
class CameraSettingDialog : public QDialog {
    Q_OBJECT
public:
    CameraSettingDialog(const CameraSettingValues& initial, QWidget* parent = nullptr);
    CameraSettingValues values() const;

    NumericField* location[3] = {};
    NumericField* lookAt[3] = {};
    NumericField* angle = nullptr;

protected:
    void done(int result) override;
};
