/*
 * Builds a fixed-position dialog that shows object counts in read-only fields. The constructor
 * counts the document once and writes the numbers into the fields, so a dialog that stays open
 * does not follow later changes. Each field gets a control id, and fieldText uses that id to read
 * the shown text back.
 */
#include "app/dialogs/document_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/scene/document_counts.h"
#include "widgets/control_id.h"
#include "widgets/quon_group.h"

namespace {
constexpr int kWidth = 220;
constexpr int kRow = 24;

// The label arrives untranslated and is looked up here under "Panel", so callers must mark it with
// that same context or the translation is not found. The dialog is the parent of both widgets and
// deletes them.
void addField(QWidget* dialog, int y, const char* label, int id, int value)
{
    auto* text = new QLabel(QCoreApplication::translate("Panel", label), dialog);
    text->setGeometry(20, y, 110, 20);
    auto* edit = new QLineEdit(QString::number(value), dialog);
    setControlId(edit, id);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setGeometry(130, y, 70, 20);
}
}  // namespace

DocumentDialog::DocumentDialog(CQuonDoc& doc, QWidget* parent) : QDialog(parent)
{
    setControlId(this, 132);
    setWindowTitle(QCoreApplication::translate("Dialog", "Document"));
    const DocumentCounts n = countDocument(doc);

    auto* all = new CQuonGroup(QCoreApplication::translate("Dialog", "All Objects"), this);
    all->move(0, 0);
    addField(this, 25, QT_TRANSLATE_NOOP("Panel", "Surface :"), 1018, n.allSurfaces);
    addField(this, 25 + kRow, QT_TRANSLATE_NOOP("Panel", "Curve :"), 1054, n.allCurves);
    addField(this, 25 + 2 * kRow, QT_TRANSLATE_NOOP("Panel", "Vertex :"), 1066, n.allVertices);

    // With kRow 24 this group starts at 30 + 72 = 102, its first field at 127 and its fifth at
    // 223.
    const int currentTop = 30 + 3 * kRow;
    auto* current = new CQuonGroup(QCoreApplication::translate("Dialog", "Select Object"), this);
    current->move(0, currentTop);
    const int rows = currentTop + 25;
    addField(this, rows, QT_TRANSLATE_NOOP("Panel", "Surface :"), 1077, n.currentSurfaces);
    addField(this, rows + kRow, QT_TRANSLATE_NOOP("Panel", "Curve :"), 1085, n.currentCurves);
    addField(this, rows + 2 * kRow, QT_TRANSLATE_NOOP("Panel", "Vertex :"), 1097, n.currentVertices);
    addField(this, rows + 3 * kRow, QT_TRANSLATE_NOOP("Panel", "Select Vertex :"), 1274, n.currentSelected);
    addField(this, rows + 4 * kRow, QT_TRANSLATE_NOOP("Panel", "Invisible Vertex :"), 1679, n.currentHidden);

    // Five rows below 127 plus a gap of 8 gives 255, and the dialog becomes 255 + 34 = 289 high.
    // Another field needs the 5 raised.
    const int closeTop = rows + 5 * kRow + 8;
    auto* close = new QPushButton(QCoreApplication::translate("Dialog", "Close"), this);
    setControlId(close, 1);
    close->setGeometry(kWidth - 90, closeTop, 75, 24);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(kWidth, closeTop + 34);

    // Each group collapses; the dialog shrinks with it.
    all->Attach();
    // Comes after the fields, the button and the size are set, and passes the button that sits
    // below this last group.
    current->Attach(close);
}

QString DocumentDialog::fieldText(int controlId) const
{
    QWidget* field = findControl(this, controlId);
    auto* edit = qobject_cast<QLineEdit*>(field);
    // A control that is not a line edit gives an empty string; qobject_cast also lets a null
    // pointer through as null.
    return edit ? edit->text() : QString();
}
