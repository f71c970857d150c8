// Commands of the application object: New, the always disabled document
// commands, Exit and the about box.
#include <QApplication>

#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/frame/main_frame.h"
#include "app/view/quon_view.h"
#include "document/quon_doc.h"
#include "view/camera_commands.h"

namespace {

// Undo or Redo, then every panel and window shows the scene it gave back.
void walkHistory(CommandContext& c, bool (UndoHistory::*walk)(CQuonDoc&))
{
    if (c.doc && (c.doc->history.*walk)(*c.doc))
        c.doc->showReplacedScene();
}

}  // namespace

void addAppCommands(std::vector<CommandEntry>& t)
{
    using L = CommandLevel;
    t.push_back({CmdFileNew, L::App, "&New", "Ctrl+N", "Create a new document",
                 [](CommandContext& c) {
                     if (!c.doc)
                         return;
                     c.doc->onNewDocument();
                     // A new scene gives window B the render frame again; its
                     // pane body must letterbox it, or the picture is stretched.
                     if (c.view)
                         c.view->relayoutBody(kRenderFrameWindow);
                 },
                 nullptr, "new", false});
    // The program has no document file of its own: scenes travel through
    // File > Import and File > Export, so these stay disabled.
    t.push_back({CmdFileOpen, L::App, "&Open...", "Ctrl+O", "Open an existing document", nullptr, nullptr, "open"});
    t.push_back({CmdFileSave, L::App, "&Save", "Ctrl+S", "Save the active document", nullptr, nullptr, "save"});
    t.push_back({CmdFileSaveAs, L::App, "Save &As...", "", "Save the active document with a new name",
                 nullptr, nullptr});
    t.push_back({CmdFileRecent, L::App, "Recent File", "", "Open this document", nullptr, nullptr});
    t.push_back({CmdAppExit, L::App, "E&xit", "", "Quit the application",
                 [](CommandContext& c) {
                     if (c.frame)
                         c.frame->close();
                     else
                         QApplication::quit();
                 },
                 nullptr});
    t.push_back({CmdEditUndo, L::App, "&Undo", "Ctrl+U, Alt+Backspace", "Undo the last action",
                 [](CommandContext& c) { walkHistory(c, &UndoHistory::undo); },
                 [](CommandContext& c, CommandState& s) {
                     const UndoHistory* h = c.doc ? &c.doc->history : nullptr;
                     s.enable(h && h->canUndo() && !c.mouseCaptured());
                     if (h && h->canUndo())
                         s.text = "&Undo " + h->undoName();
                 },
                 "", false});
    t.push_back({CmdEditRedo, L::App, "&Redo", "Ctrl+Shift+U, Ctrl+Y", "Redo the action undone last",
                 [](CommandContext& c) { walkHistory(c, &UndoHistory::redo); },
                 [](CommandContext& c, CommandState& s) {
                     const UndoHistory* h = c.doc ? &c.doc->history : nullptr;
                     s.enable(h && h->canRedo() && !c.mouseCaptured());
                     if (h && h->canRedo())
                         s.text = "&Redo " + h->redoName();
                 },
                 "", false});
    t.push_back({CmdAbout, L::App, "&Version", "", "Version",
                 [](CommandContext& c) {
                     if (c.frame)
                         c.frame->showAboutBox();
                 },
                 nullptr, "version"});
}
