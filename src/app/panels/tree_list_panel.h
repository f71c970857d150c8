// TreeListPanel: the common shape of the object, light and material panels.
// A NameTree in the top third, the buttons "New", "Copy", "Delete", "etc."
// in a row under it, and below them a page area where a property page (a
// scroll page with its indicator at the right edge) may be shown. Laid out
// by treePanelLayout on every resize.
#pragma once

#include <array>

#include "app/panels/tree_panel.h"

class CQuonScroll;
class CScrollIndicator;
class NameTree;
class QPushButton;

class TreeListPanel : public TreePanel {
    Q_OBJECT
public:
    enum Button { NewButton = 0, CopyButton = 1, DeleteButton = 2, EtcButton = 3 };
    struct Ids {
        int panel, tree, newButton, copyButton, deleteButton, etcButton;
    };

    TreeListPanel(PanelEnv& env, QWidget* parent, const Ids& ids);

    NameTree* tree() const { return tree_; }
    QPushButton* button(Button which) const { return buttons_[size_t(which)]; }
    CScrollIndicator* indicator() const { return indicator_; }

protected:
    // The page shown in the page area (null: the area stays empty). The
    // indicator follows it.
    void setPage(CQuonScroll* page);
    // Shows or hides the page together with its indicator.
    void showPage(bool shown);
    void resizeEvent(QResizeEvent* event) override;
    // Delete on the focused tree acts as the "Delete" button on the chosen
    // item: its question first, and never the vertex accelerator of the
    // windows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutChildren();

    NameTree* tree_ = nullptr;
    std::array<QPushButton*, 4> buttons_{};
    CQuonScroll* page_ = nullptr;
    CScrollIndicator* indicator_ = nullptr;
};
