// Frame commands of the Window and Layout menus.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/dialogs/document_dialog.h"
#include "app/frame_window.h"

// Appends the frame's commands to t. The show/hide and docking entries pair a handler that changes
// the frame with an update handler that asks the frame for its present state, so no copy is kept
// here that could go stale. QT_TRANSLATE_NOOP only marks a text for translation and leaves it as
// written, so the lookup under the context "Command" has to happen where the text is used.
void addFrameWindowCommands(std::vector<CommandEntry>& t)
{
    using L = CommandLevel;
    using C = CommandContext;
    using S = CommandState;
    t.push_back({CmdToolWindow, L::Frame, QT_TRANSLATE_NOOP("Command", "&Tool Window"), "",
                 QT_TRANSLATE_NOOP("Command", "Show or hide the toolbar"),
                 [](C& c) { c.frame->toggleToolWindow(); },
                 [](C& c, S& s) { s.setCheck(c.frame->toolWindowVisible()); }});
    t.push_back({CmdDialogWindow, L::Frame, QT_TRANSLATE_NOOP("Command", "&Dialog Window"), "",
                 QT_TRANSLATE_NOOP("Command", "Show or hide the dialog window"),
                 [](C& c) { c.frame->toggleDialogWindow(); },
                 [](C& c, S& s) { s.setCheck(c.frame->dialogWindowVisible()); }});
    t.push_back({CmdStatusWindow, L::Frame, QT_TRANSLATE_NOOP("Command", "&Status Window"), "",
                 QT_TRANSLATE_NOOP("Command", "Show or hide the mouse status window"),
                 [](C& c) { c.frame->toggleStatusWindow(); },
                 [](C& c, S& s) { s.setCheck(c.frame->statusWindowVisible()); }});
    t.push_back({CmdStatusBar, L::Frame, QT_TRANSLATE_NOOP("Command", "&StatusBar"), "",
                 QT_TRANSLATE_NOOP("Command", "Show or hide the status bar"),
                 [](C& c) { c.frame->toggleStatusBar(); },
                 [](C& c, S& s) { s.setCheck(c.frame->statusBarVisible()); }});
    t.push_back({CmdMenuBar, L::Frame, QT_TRANSLATE_NOOP("Command", "&Menu"), "",
                 QT_TRANSLATE_NOOP("Command", "Show or hide the menu bar"), [](C& c) { c.frame->toggleMenuBar(); },
                 [](C& c, S& s) { s.setCheck(c.frame->menuBarPresent()); }});
    // Full screen passes no update handler, so unlike the show/hide entries above it sets no check
    // mark.
    t.push_back({CmdFullScreen, L::Frame, QT_TRANSLATE_NOOP("Command", "&FullScreen"), "",
                 QT_TRANSLATE_NOOP("Command", "Full screen"), [](C& c) { c.frame->toggleFullScreen(); }, nullptr});
    // Left and Right share one value: 0 is left and 1 is right, both in dockTreeBar and in
    // treeBarSide. Each entry must use the same number in its two handlers, or the check mark
    // would land on the wrong side.
    t.push_back({CmdLayoutLeft, L::Frame, QT_TRANSLATE_NOOP("Command", "Left"), "",
                 QT_TRANSLATE_NOOP("Command", "Dock the dialog window on the left"),
                 [](C& c) { c.frame->dockTreeBar(0); },
                 [](C& c, S& s) { s.setCheck(c.frame->treeBarSide() == 0); }});
    t.push_back({CmdLayoutRight, L::Frame, QT_TRANSLATE_NOOP("Command", "Right"), "",
                 QT_TRANSLATE_NOOP("Command", "Dock the dialog window on the right"),
                 [](C& c) { c.frame->dockTreeBar(1); },
                 [](C& c, S& s) { s.setCheck(c.frame->treeBarSide() == 1); }});
    t.push_back({CmdDocument, L::Frame, QT_TRANSLATE_NOOP("Command", "Document"), "",
                 QT_TRANSLATE_NOOP("Command", "Document"),
                 [](C& c) {
                     // The handler dereferences c.doc, which is why the update handler below
                     // enables the command only when there is a document. The dialog counts while
                     // it is being built, so each opening shows new numbers.
                     DocumentDialog dialog(*c.doc, c.frame);
                     dialog.exec();
                 },
                 [](C& c, S& s) { s.enable(c.doc != nullptr); }});
    t.push_back({CmdSaveClipboard, L::Frame, QT_TRANSLATE_NOOP("Command", "Save Clipboard"), "",
                 QT_TRANSLATE_NOOP("Command", "Copy the window image to the clipboard"),
                 [](C& c) { c.frame->saveClipboard(); }, nullptr});
}
