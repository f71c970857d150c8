/*
 * Lets the user choose, change or remove the reference picture of the active window.
 * runReferencePictureDialog takes the starting values from the document, runs the dialog and
 * writes the result back only when it differs. Inside the dialog every close goes through done,
 * which refuses OK until the picture file can be read, and picture() then gathers the fields into
 * a new value.
 */
#include "app/dialogs/reference_picture_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/ui_services.h"
#include "document/quon_doc.h"
#include "view/ui/dialog_parts.h"
#include "view/ui/numeric_field.h"
#include "view/viewport_window.h"

namespace {

// Indexed by the axis numbers that planeAxes gives.
const char* const kAxisNames[3] = {"X", "Y", "Z"};

}  // namespace

// ui_ is kept for browse and done, so the services must outlive the dialog.
ReferencePictureDialog::ReferencePictureDialog(const ReferencePicture& initial, UiServices& ui, QWidget* parent)
    : QDialog(parent), initial_(initial), ui_(ui)
{
    setWindowTitle(QCoreApplication::translate("Dialog", "Reference Picture"));
    auto* form = new QFormLayout;

    auto* fileRow = new QHBoxLayout;
    pathEdit = new QLineEdit(QString::fromStdString(initial.path), this);
    pathEdit->setMinimumWidth(260);
    auto* browseButton = new QPushButton(QCoreApplication::translate("Dialog", "Browse..."), this);
    connect(browseButton, &QPushButton::clicked, this, &ReferencePictureDialog::browse);
    fileRow->addWidget(pathEdit);
    fileRow->addWidget(browseButton);
    form->addRow(QCoreApplication::translate("Dialog", "Picture"), fileRow);

    // planeAxes fills in the two axes that span the picture's plane. They only choose the labels:
    // axes 0 and 2 would give "Centre X" and "Centre Z", while centre[0] stays the across value
    // and centre[1] the up value.
    int across = 0, up = 1;
    planeAxes(initial.plane, across, up);
    const int axes[2] = {across, up};
    for (int i = 0; i < 2; ++i) {
        centre[i] = new NumericField(-ReferencePicture::kCentreLimit, ReferencePicture::kCentreLimit,
                                     initial.centre[i], 3, this);
        form->addRow(QCoreApplication::translate("Dialog", "Centre %1").arg(QLatin1String(kAxisNames[axes[i]])),
                     centre[i]);
    }
    width = new NumericField(ReferencePicture::kWidthMin, ReferencePicture::kWidthMax, initial.width, 3, this);
    form->addRow(QCoreApplication::translate("Dialog", "Width"), width);
    opacity = new NumericField(0, 100, initial.opacity, this);
    form->addRow(QCoreApplication::translate("Dialog", "Opacity (%)"), opacity);
    alsoInPerspective = new QCheckBox(QCoreApplication::translate("Dialog", "Also in perspective"), this);
    alsoInPerspective->setChecked(initial.alsoInPerspective);
    form->addRow(QString(), alsoInPerspective);

    QDialogButtonBox* buttons = okCancelButtons(this, QCoreApplication::translate("Dialog", "Cancel"));
    QPushButton* remove =
        buttons->addButton(QCoreApplication::translate("Dialog", "Remove"), QDialogButtonBox::DestructiveRole);
    // There is nothing to remove when the dialog starts from a new picture without a stored one.
    remove->setEnabled(initial.present());
    // Goes through the done below with a result other than Accepted, so removal works even when
    // the path is empty or unreadable.
    connect(remove, &QPushButton::clicked, this, [this] { done(kRemoved); });

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);
}

void ReferencePictureDialog::browse()
{
    FileChooserRequest request;
    request.initialName = pathEdit->text();
    request.filter = QStringLiteral("Pictures (PNG, JPEG)|*.png *.jpg *.jpeg||");
    const QString chosen = ui_.chooseOpenFile(this, request);
    // An empty answer means no file was chosen, and the typed path stays.
    if (!chosen.isEmpty())
        pathEdit->setText(chosen);
}

// QDialog's accept and reject both end in this virtual function, so the file check cannot be
// passed by pressing Enter instead of clicking OK.
void ReferencePictureDialog::done(int result)
{
    // Has to come before the dialog closes, since the caller reads the number fields through
    // picture() afterwards.
    commitTyping(this);
    if (result == QDialog::Accepted) {
        const QString path = pathEdit->text().trimmed();
        QImageReader reader(path);
        if (path.isEmpty() || !reader.canRead()) {
            const QString text =
                path.isEmpty()
                    ? QCoreApplication::translate("Dialog", "Choose a PNG or JPEG picture.")
                    : QCoreApplication::translate("Dialog", "\"%1\" cannot be read as a picture.").arg(path);
            ui_.message(this, text, windowTitle(), MessageButtons::Ok, MessageIcon::Warning);
            return;  // the dialog stays open
        }
    }
    QDialog::done(result);
}

ReferencePicture ReferencePictureDialog::picture() const
{
    // Starts from the initial picture so that values without a control here, such as the plane,
    // are carried over.
    ReferencePicture p = initial_;
    const QString path = pathEdit->text().trimmed();
    // A relative path is resolved against the current folder now, so a later change of folder does
    // not affect it.
    p.path = path.isEmpty() ? std::string() : QFileInfo(path).absoluteFilePath().toStdString();
    for (int i = 0; i < 2; ++i)
        p.centre[i] = centre[i]->floatValue();
    p.width = width->floatValue();
    p.opacity = opacity->intValue();
    p.alsoInPerspective = alsoInPerspective->isChecked();
    return p;
}

bool runReferencePictureDialog(CQuonDoc& doc, UiServices& ui, QWidget* parent)
{
    // The window number is taken once, so picture and repaint belong to the same window even if
    // another becomes active while the dialog runs.
    const int w = doc.activeWindow;
    ReferencePicture& current = doc.referencePictures[size_t(w)];
    // Without a stored picture the dialog starts from one made for this window's camera. It is a
    // local copy, so Cancel leaves the document untouched.
    const ReferencePicture initial = current.present() ? current : newPictureFacing(doc.viewCameras[w]);
    ReferencePictureDialog dialog(initial, ui, parent);
    const int result = dialog.exec();
    if (result == QDialog::Rejected)
        return false;
    // Removal is stored as a default-made picture. kRemoved has to differ from both QDialog
    // results for this test to work.
    const ReferencePicture chosen =
        result == ReferencePictureDialog::kRemoved ? ReferencePicture() : dialog.picture();
    // An unchanged picture counts as no edit: no repaint, and false as after Cancel. True
    // therefore tells the caller that the document changed.
    if (chosen == current)
        return false;
    current = chosen;
    if (ViewportWindow* viewport = findViewport(doc, w))
        viewport->repaintNow();
    return true;
}
