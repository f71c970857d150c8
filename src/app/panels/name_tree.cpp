/*
 * Keeps a flat list of names sorted so that each lookup can halve the range instead of scanning
 * it. Insertion, search and renaming all rely on lowerBound, which is right only while the item
 * texts are in nameOrderLess order, so a text should be changed through renameItem.
 */
#include "app/panels/name_tree.h"

#include <QHeaderView>

#include "document/name_order.h"

NameTree::NameTree(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);  // the tree keeps its own order
}

std::string NameTree::nameOf(const QTreeWidgetItem* item)
{
    return item ? item->text(0).toStdString() : std::string();
}

// For "c" among "a", "c", "e", the range 0 to 3 narrows to 0 to 1, then to 1. A name after all
// others gives the item count.
int NameTree::lowerBound(const std::string& name) const
{
    int low = 0;
    int high = topLevelItemCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (nameOrderLess(nameOf(topLevelItem(middle)), name))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

QTreeWidgetItem* NameTree::insertName(const std::string& name)
{
    auto* item = new QTreeWidgetItem(QStringList(QString::fromStdString(name)));
    insertTopLevelItem(lowerBound(name), item);
    return item;
}

QTreeWidgetItem* NameTree::findName(const std::string& name) const
{
    const int at = lowerBound(name);
    QTreeWidgetItem* item = at < topLevelItemCount() ? topLevelItem(at) : nullptr;
    // lowerBound also gives a place for an absent name, hence the comparison.
    return item && nameOf(item) == name ? item : nullptr;
}

void NameTree::renameItem(QTreeWidgetItem* item, const std::string& name)
{
    const int from = indexOfTopLevelItem(item);
    if (from < 0)
        return;
    const bool wasCurrent = currentItem() == item;
    const QSignalBlocker quiet(this);  // the item stays what it was: no selection change
    // Taken out before its text changes, so the search below sees only sorted items.
    takeTopLevelItem(from);
    item->setText(0, QString::fromStdString(name));
    insertTopLevelItem(lowerBound(name), item);
    // Taking the item out made another one current.
    if (wasCurrent)
        setCurrentItem(item);
}

int NameTree::removeItem(QTreeWidgetItem* item)
{
    const int at = indexOfTopLevelItem(item);
    if (at >= 0)
        delete takeTopLevelItem(at);
    // -1 means the item was not at the top level, and nothing was deleted.
    return at;
}

QStringList NameTree::names() const
{
    QStringList list;
    for (int i = 0; i < topLevelItemCount(); ++i)
        list << topLevelItem(i)->text(0);
    return list;
}
