#include "app/dialogs/document_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/scene/document_counts.h"

static QLineEdit* addField(QFormLayout* form, const char* label, int id, int value, QWidget* parent)
{
    auto* edit = new QLineEdit(QString::number(value), parent);
    edit->setObjectName(QString::number(id));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    form->addRow(QString::fromLatin1(label), edit);
    return edit;
}

// PLACEHOLDER: plain group boxes stand in for the collapsible group
// headers of src/widgets/ until they land.
DocumentDialog::DocumentDialog(CQuonDoc& doc, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dialog132"));
    setWindowTitle(QStringLiteral("Document"));
    const DocumentCounts n = countDocument(doc);
    auto* layout = new QVBoxLayout(this);

    auto* all = new QGroupBox(QStringLiteral("All Objects"), this);
    auto* allForm = new QFormLayout(all);
    addField(allForm, "Surface :", 1018, n.allSurfaces, all);
    addField(allForm, "Curve :", 1054, n.allCurves, all);
    addField(allForm, "Vertex :", 1066, n.allVertices, all);
    layout->addWidget(all);

    auto* current = new QGroupBox(QStringLiteral("Select Object"), this);
    auto* currentForm = new QFormLayout(current);
    addField(currentForm, "Surface :", 1077, n.currentSurfaces, current);
    addField(currentForm, "Curve :", 1085, n.currentCurves, current);
    addField(currentForm, "Vertex :", 1097, n.currentVertices, current);
    addField(currentForm, "Select Vertex :", 1274, n.currentSelected, current);
    addField(currentForm, "Invisible Vertex :", 1679, n.currentHidden, current);
    layout->addWidget(current);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("1"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QString DocumentDialog::fieldText(int controlId) const
{
    auto* edit = findChild<QLineEdit*>(QString::number(controlId));
    return edit ? edit->text() : QString();
}
