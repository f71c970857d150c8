/*
 * Builds three modal dialogs and runs them against the document. Each run function notes the
 * active window, fills a dialog from that window's current values, and writes back and repaints
 * only after OK, so a cancelled dialog leaves the document as it was. The dialogs never touch the
 * document themselves: they hold the values in their fields until the run function reads them
 * through values() or value(). Every dialog commits unfinished typing in done(), which has to
 * happen before that reading.
 */
#include "view/ui/view_dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/quon_doc.h"
#include "view/ui/dialog_parts.h"
#include "view/ui/numeric_field.h"
#include "view/viewport_window.h"
#include "widgets/control_id.h"
#include "widgets/group_model.h"
#include "widgets/my_edit.h"
#include "widgets/quon_group.h"

namespace {

// Does nothing when the document has no viewport for that window, so callers need not check first.
void repaint(CQuonDoc& doc, int window)
{
    if (ViewportWindow* w = findViewport(doc, window))
        w->repaintNow();
}

}  // namespace

GridSettingDialog::GridSettingDialog(const GridSettingValues& v, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("Dialog", "Grid Setting"));
    auto* form = new QFormLayout;
    // The extra digits argument selects the float constructor; the count below, passed without it,
    // goes to the integer one.
    sizeField = new NumericField(kGridSpacingMin, kGridSpacingMax, v.spacing, 3, this);
    numField = new NumericField(kGridCountMin, kGridCountMax, v.count, this);
    form->addRow(QCoreApplication::translate("Dialog", "Size"), sizeField);
    form->addRow(QCoreApplication::translate("Dialog", "Num"), numField);

    auto* lock = new QGroupBox(QCoreApplication::translate("Dialog", "Lock"), this);
    auto* lockRow = new QHBoxLayout(lock);
    lockX = new QCheckBox(QStringLiteral("X"), lock);
    lockY = new QCheckBox(QStringLiteral("Y"), lock);
    lockZ = new QCheckBox(QStringLiteral("Z"), lock);
    lockX->setChecked(v.lockX);
    lockY->setChecked(v.lockY);
    lockZ->setChecked(v.lockZ);
    lockRow->addWidget(lockX);
    lockRow->addWidget(lockY);
    lockRow->addWidget(lockZ);

    changeAll = new QCheckBox(QCoreApplication::translate("Dialog", "Change All Windows"), this);
    changeAll->setChecked(v.changeAllWindows);

    // Constructed on the dialog, this layout becomes its top-level layout and takes over the form,
    // which was made without a parent.
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(lock);
    column->addWidget(changeAll);
    column->addWidget(okCancelButtons(this, QCoreApplication::translate("Dialog", "Cancel")));
}

// QDialog's accept and reject both end here, so the typed value is committed on either path. It
// must come before QDialog::done, because the caller reads the fields as soon as exec returns.
void GridSettingDialog::done(int result)
{
    commitTyping(this);
    QDialog::done(result);
}

// Reads the widgets as they stand, so it is meant to be called after done() has committed the
// typing. Check boxes become 1 or 0, the form the settings use.
GridSettingValues GridSettingDialog::values() const
{
    GridSettingValues v;
    v.spacing = sizeField->floatValue();
    v.count = numField->intValue();
    v.lockX = lockX->isChecked() ? 1 : 0;
    v.lockY = lockY->isChecked() ? 1 : 0;
    v.lockZ = lockZ->isChecked() ? 1 : 0;
    v.changeAllWindows = changeAll->isChecked() ? 1 : 0;
    return v;
}

SubdivisionDialog::SubdivisionDialog(int initial, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("Dialog", "Subdivision"));
    field = new NumericField(kSmoothnessMin, kSmoothnessMax, initial, this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(field);
    column->addWidget(okCancelButtons(this, japaneseCancelText()));
}

void SubdivisionDialog::done(int result)
{
    commitTyping(this);
    QDialog::done(result);
}

int SubdivisionDialog::value() const
{
    return field->intValue();
}

CameraSettingDialog::CameraSettingDialog(const CameraSettingValues& v, QWidget* parent) : QDialog(parent)
{
    constexpr int kDialogId = 152;
    constexpr int kWidth = 200, kRow = 26, kHeader = 22;
    constexpr int kLocationIds[3] = {1785, 1790, 1791};
    constexpr int kLookAtIds[3] = {1792, 1793, 1794};
    constexpr int kAngleId = 1796;
    setControlId(this, kDialogId);
    setWindowTitle(QCoreApplication::translate("Dialog", "Setting"));
    // Collapsible headers over rows placed by hand: a header moves the rows
    // below it when it folds, and the dialog shrinks with it.
    int y = 0;
    std::vector<CQuonGroup*> headers;
    // Captures y by reference, as the row lambda does, so each call places its widget and moves
    // the position down for the next. The first header sits at 0, its rows at 22, 48 and 74, the
    // second header at 100, the third at 200 and the angle row at 222, which leaves y at 248.
    const auto header = [&](const char* title) {
        auto* group = new CQuonGroup(QCoreApplication::translate("Dialog", title), this);
        group->setGeometry(0, y, kWidth, GroupHeaderState::headerHeight);
        headers.push_back(group);
        y += kHeader;
    };
    const auto row = [&](const QString& label, NumericField* field, int id) {
        auto* text = new QLabel(label, this);
        text->setGeometry(12, y + 3, 24, 20);
        field->setGeometry(40, y, kWidth - 52, 24);
        // The id goes on the inner edit, not on the field that wraps it.
        setControlId(field->edit(), id);
        y += kRow;
    };
    const char* axes[3] = {"X", "Y", "Z"};
    // Fills the caller's array, so the member pointers that values() reads later are set here.
    const auto pointRows = [&](const char* title, const Vector3& p, NumericField* fields[3], const int ids[3]) {
        header(title);
        const float c[3] = {p.x, p.y, p.z};
        for (int i = 0; i < 3; ++i) {
            fields[i] = new NumericField(kCameraCoordinateMin, kCameraCoordinateMax, c[i], 3, this);
            row(QString::fromLatin1(axes[i]), fields[i], ids[i]);
        }
    };
    // The macro only marks the title for the translation tools; the lookup itself happens in the
    // header lambda.
    pointRows(QT_TRANSLATE_NOOP("Dialog", "Location"), v.location, location, kLocationIds);
    pointRows(QT_TRANSLATE_NOOP("Dialog", "Look_at"), v.look_at, lookAt, kLookAtIds);
    header(QT_TRANSLATE_NOOP("Dialog", "Angle"));
    angle = new NumericField(kCameraAngleMin, kCameraAngleMax, v.angle, 3, this);
    // The empty label keeps the angle field in line with the coordinate fields above.
    row(QString(), angle, kAngleId);
    QDialogButtonBox* buttons = okCancelButtons(this, japaneseCancelText());
    // No layout manages this dialog, so the button row needs an explicit size, and the dialog's
    // height is then taken from the row's bottom edge.
    buttons->setGeometry(0, y + 6, kWidth - 8, buttons->sizeHint().height());
    resize(kWidth, buttons->geometry().bottom() + 8);
    // Only the last header is given the button row; the ones before it pass null.
    for (size_t i = 0; i < headers.size(); ++i)
        headers[i]->Attach(i + 1 < headers.size() ? nullptr : buttons);
}

void CameraSettingDialog::done(int result)
{
    commitTyping(this);
    QDialog::done(result);
}

CameraSettingValues CameraSettingDialog::values() const
{
    CameraSettingValues v;
    v.location.set(location[0]->floatValue(), location[1]->floatValue(), location[2]->floatValue());
    v.look_at.set(lookAt[0]->floatValue(), lookAt[1]->floatValue(), lookAt[2]->floatValue());
    v.angle = angle->floatValue();
    return v;
}

bool runGridSettingDialog(CQuonDoc& doc, QWidget* parent)
{
    // Taken once before the dialog opens, so reading and writing back refer to the same window.
    const int w = doc.activeWindow;
    GridSettingDialog dialog(gridSettingFrom(doc, w), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The apply step returns the windows to repaint, which may be others than the active one.
    for (int window : applyGridSetting(doc, w, dialog.values()))
        repaint(doc, window);
    return true;
}

bool runSubdivisionDialog(CQuonDoc& doc, SmoothnessKind kind, QWidget* parent)
{
    const int w = doc.activeWindow;
    SubdivisionDialog dialog(smoothnessOf(doc, kind, w), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A repaint follows only if the apply step asks for one, yet the function still returns true,
    // since that reports OK and not a change.
    if (applySmoothness(doc, kind, w, dialog.value()))
        repaint(doc, w);
    return true;
}

bool runCameraSettingDialog(CQuonDoc& doc, QWidget* parent)
{
    const int w = doc.activeWindow;
    // The window number indexes viewCameras directly, so it must be valid here. Unlike the
    // subdivision case, the repaint after OK is unconditional.
    CameraSettingDialog dialog(cameraSettingFrom(doc.viewCameras[w]), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    applyCameraSetting(doc.viewCameras[w], dialog.values());
    repaint(doc, w);
    return true;
}
