// NameTree: the tree of a panel, one top-level item per name, kept in the
// order of nameOrderLess. Items are found, inserted and renamed by binary
// search, so a change touches one item and never rebuilds the tree.
#pragma once

#include <QTreeWidget>

#include <string>

class NameTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit NameTree(QWidget* parent = nullptr);

    // Inserts an item at its sorted place and returns it.
    QTreeWidgetItem* insertName(const std::string& name);
    // The item of the name, or null.
    QTreeWidgetItem* findName(const std::string& name) const;
    // Gives the item a new text and moves it to its sorted place.
    void renameItem(QTreeWidgetItem* item, const std::string& name);
    // Removes and deletes the item; returns the position it had.
    int removeItem(QTreeWidgetItem* item);

    static std::string nameOf(const QTreeWidgetItem* item);
    QStringList names() const;

private:
    // The first position whose name does not come before `name`.
    int lowerBound(const std::string& name) const;
};
