/*
 * Fills a fixed-size list from the choices it is given and hands back the picked entry as the
 * position stored in its item, not as its row. OK and a double-click both accept, Cancel rejects.
 */
#include "app/panels/select_object_dialog.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

#include "widgets/control_id.h"

SelectObjectDialog::SelectObjectDialog(const std::vector<ObjectChoice>& choices, QWidget* parent) : QDialog(parent)
{
    setControlId(this, 145);
    setWindowTitle(QCoreApplication::translate("Dialog", "Select Object"));
    setFixedSize(220, 250);
    list_ = new QListWidget(this);
    setControlId(list_, 1000);
    list_->setGeometry(10, 10, 200, 190);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const ObjectChoice& choice : choices) {
        auto* item = new QListWidgetItem(QString::fromStdString(choice.name), list_);
        // Rows follow the order of the choices, so the position travels with the item: a choice
        // with position 7 in row 0 gives 7.
        item->setData(Qt::UserRole, choice.position);
    }
    ok_ = new QPushButton(QCoreApplication::translate("Dialog", "OK"), this);
    setControlId(ok_, 1);
    ok_->setGeometry(45, 214, 75, 24);
    ok_->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("Dialog", "Cancel"), this);
    setControlId(cancel, 2);
    cancel->setGeometry(130, 214, 75, 24);
    if (list_->count() > 0)
        list_->setCurrentRow(0);
    ok_->setEnabled(list_->count() > 0);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int SelectObjectDialog::chosenPosition() const
{
    const QListWidgetItem* item = list_->currentItem();
    // The current item stays set after Cancel too, so this value means a choice only when the
    // dialog was accepted.
    return item ? item->data(Qt::UserRole).toInt() : -1;
}
