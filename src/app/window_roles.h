// Role numbers of the document's window registry: how every part of the
// program finds the windows of the others.
#pragma once

namespace role {
constexpr int View = 0;
constexpr int PaneGrid = 2;
constexpr int PaneA = 3;          // panes A-D: 3-6
constexpr int PaneBodyA = 7;      // pane bodies A-D: 7-10
constexpr int EditWindowA = 11;   // editing windows A-D: 11-14
constexpr int PaneHeaderA = 15;   // pane headers A-D: 15-18
constexpr int Toolbar = 19;
constexpr int StatusBar = 20;
constexpr int TreeDialogBar = 21;
constexpr int ToolSelectorBar = 22;
constexpr int MouseStatusBar = 23;
constexpr int ToolSetSelector = 24;
constexpr int MouseStatusDialog = 25;
constexpr int TabDialog = 26;
constexpr int ObjectPanel = 27;   // tab pages 27-30
constexpr int LightPanel = 28;
constexpr int MaterialPanel = 29;
constexpr int SettingsPanel = 30;
constexpr int ObjectPage = 31;
constexpr int LightPage = 32;
constexpr int ColorSettingPage = 33;
constexpr int MouseSettingPage = 34;
constexpr int EtcSettingPage = 36;
constexpr int PathSettingPage = 37;
constexpr int MegaPovSettingPage = 38;

constexpr int editWindow(int index) { return EditWindowA + index; }
constexpr int pane(int index) { return PaneA + index; }
}  // namespace role
