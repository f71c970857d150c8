// The settings panel (dialog 168, tab "etc.", role 30): the tree of setting
// groups in the top third and, below it, the page of the chosen item
// (Color, Path, Mouse, MegaPov or Etc. Setting). The roots and the "Scene
// Setting" children have no page.
#pragma once

#include <vector>

#include "app/panels/tree_panel.h"

class CScrollIndicator;
class QFrame;
class QTreeWidget;
class QTreeWidgetItem;
class SettingsPage;

class SettingsPanel : public TreePanel {
    Q_OBJECT
public:
    SettingsPanel(PanelEnv& env, QWidget* parent);

    QTreeWidget* tree() const { return tree_; }
    CScrollIndicator* indicator() const { return indicator_; }
    // The page shown, or null.
    SettingsPage* shownPage() const;
    const std::vector<SettingsPage*>& pages() const { return pages_; }
    // Selects the tree item with this text (as a click on it does); false
    // when there is none.
    bool selectItem(const QString& text);

    // The shown page reads the document again.
    void redraw() override;
    // File > New: the first root is selected, which hides every page.
    void clearForNewDocument() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void itemChosen(QTreeWidgetItem* item);
    void layoutChildren();

    QTreeWidget* tree_ = nullptr;
    QFrame* frame_ = nullptr;
    CScrollIndicator* indicator_ = nullptr;
    std::vector<SettingsPage*> pages_;
    int shown_ = 0;  // 1-based index of the shown page, 0 for none
};
