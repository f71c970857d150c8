// NameTree keeps its items in name order through inserts, renames and
// removals, and finds them by binary search.
#include "app/panels/name_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "document/name_order.h"

namespace {

// Takes the vector by value, so sorting leaves the caller's insertion order alone.
std::vector<std::string> sortedCopy(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end(), nameOrderLess);
    return names;
}

std::vector<std::string> itemNames(const NameTree& tree)
{
    std::vector<std::string> names;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        names.push_back(NameTree::nameOf(tree.topLevelItem(i)));
    return names;
}

}  // namespace

TEST(NameTree, InsertsRenamesAndRemovesInNameOrder)
{
    NameTree tree;
    std::vector<std::string> names;
    // The fixed seed gives the same names and the same removals on every run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        // The loop index at the end keeps names distinct even when the random number repeats, so
        // findName has one right answer and erasing by name drops the right entry.
        std::string name = "obj_" + std::to_string(random() % 1000) + "_" + std::to_string(i);
        if (i % 3 == 0)
            name[0] = 'O';  // case does not split the order
        names.push_back(name);
        tree.insertName(name);
    }
    EXPECT_EQ(itemNames(tree), sortedCopy(names));
    for (const std::string& name : names) {
        QTreeWidgetItem* item = tree.findName(name);
        ASSERT_TRUE(item) << name;
        EXPECT_EQ(NameTree::nameOf(item), name);
    }
    // "obj_" is the start of many names but is none of them, so a prefix must not count as a
    // match.
    EXPECT_EQ(tree.findName("obj_"), nullptr);
    EXPECT_EQ(tree.findName("zzz"), nullptr);

    // Renaming moves the one item; the selection stays on it.
    QTreeWidgetItem* first = tree.topLevelItem(0);
    // Copied before the rename, because the old text is still needed to find the entry in names.
    const std::string oldName = NameTree::nameOf(first);
    tree.setCurrentItem(first);
    tree.renameItem(first, "zzz");
    names.erase(std::find(names.begin(), names.end(), oldName));
    names.push_back("zzz");
    EXPECT_EQ(tree.topLevelItem(tree.topLevelItemCount() - 1), first);
    EXPECT_EQ(tree.currentItem(), first);
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(itemNames(tree), sortedCopy(names));

    for (int i = 0; i < 50; ++i) {
        // A copy, not a reference, since erasing from names would shift the element under it.
        const std::string gone = names[size_t(random() % names.size())];
        tree.removeItem(tree.findName(gone));
        names.erase(std::find(names.begin(), names.end(), gone));
    }
    EXPECT_EQ(itemNames(tree), sortedCopy(names));
    EXPECT_EQ(tree.removeItem(nullptr), -1);
}
