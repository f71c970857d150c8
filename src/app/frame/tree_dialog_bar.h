// The tab dialog (dialog 166) of the Dialog Window: a tab control over the
// whole dialog and the four panels of app/panels/tree_panel.h under it.
#pragma once

#include <QWidget>

#include <array>
#include <memory>

#include "app/panels/tree_panel.h"

class QTabWidget;
struct CommandContext;

class TreeTabDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabCount = 4;
    enum Tab { ObjectTab = 0, LightTab = 1, MaterialTab = 2, SettingsTab = 3 };

    // Creates the panels (settings, object, light, material, in that order)
    // and registers them with roles 27-30; the "Object" tab is selected.
    TreeTabDialog(CQuonDoc& doc, WidgetRegistrations& registrations, CommandContext& context,
                  QWidget* parent = nullptr);
    ~TreeTabDialog() override;
    QSize sizeHint() const override { return QSize(240, 600); }

    QTabWidget* tabControl() const { return tabControl_; }
    int currentTab() const;
    // Selects a tab as a click on it does.
    void selectTab(int tab);
    TreePanel* panel(int tab) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPanels();
    void showPanelOf(int tab);

    std::unique_ptr<PanelHost> host_;
    std::unique_ptr<PanelEnv> env_;
    QTabWidget* tabControl_ = nullptr;
    std::array<TreePanel*, kTabCount> panels_{};
};
