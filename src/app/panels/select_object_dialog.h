// The "Select Object" dialog (dialog 145): the sorted names of the other
// objects; the first is preselected, and OK is disabled for an empty list.
#pragma once

#include <QDialog>

#include <vector>

#include "document/object_edits.h"

class QListWidget;
class QPushButton;

class SelectObjectDialog : public QDialog {
    Q_OBJECT
public:
    SelectObjectDialog(const std::vector<ObjectChoice>& choices, QWidget* parent = nullptr);

    // The chosen object's position in the scene's list, or -1.
    int chosenPosition() const;
    QListWidget* list() const { return list_; }
    QPushButton* okButton() const { return ok_; }

private:
    QListWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};
