// Frame commands of the Window and Layout menus.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/dialogs/document_dialog.h"
#include "app/frame_window.h"

void addFrameWindowCommands(std::vector<CommandEntry>& t)
{
    using L = CommandLevel;
    using C = CommandContext;
    using S = CommandState;
    t.push_back({CmdToolWindow, L::Frame, "&Tool Window", "", "Show or hide the toolbar",
                 [](C& c) { c.frame->toggleToolWindow(); },
                 [](C& c, S& s) { s.setCheck(c.frame->toolWindowVisible()); }});
    t.push_back({CmdDialogWindow, L::Frame, "&Dialog Window", "", "Show or hide the dialog window",
                 [](C& c) { c.frame->toggleDialogWindow(); },
                 [](C& c, S& s) { s.setCheck(c.frame->dialogWindowVisible()); }});
    t.push_back({CmdStatusWindow, L::Frame, "&Status Window", "", "Show or hide the mouse status window",
                 [](C& c) { c.frame->toggleStatusWindow(); },
                 [](C& c, S& s) { s.setCheck(c.frame->statusWindowVisible()); }});
    t.push_back({CmdStatusBar, L::Frame, "&StatusBar", "", "Show or hide the status bar",
                 [](C& c) { c.frame->toggleStatusBar(); },
                 [](C& c, S& s) { s.setCheck(c.frame->statusBarVisible()); }});
    t.push_back({CmdMenuBar, L::Frame, "&Menu", "", "Show or hide the menu bar",
                 [](C& c) { c.frame->toggleMenuBar(); },
                 [](C& c, S& s) { s.setCheck(c.frame->menuBarPresent()); }});
    t.push_back({CmdFullScreen, L::Frame, "&FullScreen", "", "Full screen",
                 [](C& c) { c.frame->toggleFullScreen(); }, nullptr});
    t.push_back({CmdLayoutLeft, L::Frame, "Left", "", "Dock the dialog window on the left",
                 [](C& c) { c.frame->dockTreeBar(0); },
                 [](C& c, S& s) { s.setCheck(c.frame->treeBarSide() == 0); }});
    t.push_back({CmdLayoutRight, L::Frame, "Right", "", "Dock the dialog window on the right",
                 [](C& c) { c.frame->dockTreeBar(1); },
                 [](C& c, S& s) { s.setCheck(c.frame->treeBarSide() == 1); }});
    t.push_back({CmdDocument, L::Frame, "Document", "", "Document",
                 [](C& c) {
                     DocumentDialog dialog(*c.doc, c.frame);
                     dialog.exec();
                 },
                 [](C& c, S& s) { s.enable(c.doc != nullptr); }});
    t.push_back({CmdSaveClipboard, L::Frame, "Save Clipboard", "", "Copy the window image to the clipboard",
                 [](C& c) { c.frame->saveClipboard(); }, nullptr});
}
