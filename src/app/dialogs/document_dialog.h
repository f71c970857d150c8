// The Document dialog (dialog 132): how big the scene and the current
// object are.
#pragma once

#include <QDialog>

class CQuonDoc;

class DocumentDialog : public QDialog {
    Q_OBJECT
public:
    DocumentDialog(CQuonDoc& doc, QWidget* parent = nullptr);
    // The number a field (by control id) shows.
    QString fieldText(int controlId) const;
};
