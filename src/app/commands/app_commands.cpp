// Commands of the application object: New, the always disabled document
// commands, Exit and the about box.
#include <QApplication>
#include <QFileInfo>

#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/frame_window.h"
#include "app/scene/scene_file_commands.h"
#include "app/ui/ui_services.h"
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

// Recent file N: "N path"; the first slot reads "Recent File" (disabled)
// while the list is empty, the others are hidden.
template <int Slot>
void showRecent(CommandContext& c, CommandState& s)
{
    if (c.ui && Slot < c.ui->recentFiles().files().size()) {
        QString path = c.ui->recentFiles().files()[Slot];
        path.replace(QLatin1Char('&'), QStringLiteral("&&"));  // not a mnemonic
        s.text = QStringLiteral("&%1 %2").arg(Slot + 1).arg(path).toStdString();
        return;
    }
    s.enable(false);
    s.visible = Slot == 0;
}

template <int Slot>
void openRecent(CommandContext& c)
{
    if (!c.doc || !c.ui || Slot >= c.ui->recentFiles().files().size())
        return;
    const QString path = c.ui->recentFiles().files()[Slot];
    if (!QFileInfo::exists(path)) {
        c.ui->recentFiles().forget(path);
        c.ui->message(c.frame, QStringLiteral("%1 is no longer there; it is taken off the list.").arg(path),
                      QStringLiteral("quonPatch"), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    openSceneOrImport(*c.doc, *c.ui, c.frame, path);
}

}  // namespace

void addAppCommands(std::vector<CommandEntry>& t)
{
    using L = CommandLevel;
    t.push_back({CmdFileNew, L::App, "&New", "Ctrl+N", "Create a new document",
                 [](CommandContext& c) {
                     if (!c.doc || (c.ui && !mayDiscardScene(*c.doc, *c.ui, c.frame)))
                         return;
                     c.doc->onNewDocument();
                     // A new scene gives window B the render frame again; its
                     // pane body must letterbox it, or the picture is stretched.
                     if (c.view)
                         c.view->relayoutBody(kRenderFrameWindow);
                 },
                 nullptr, "new", false});
    t.push_back({CmdFileOpen, L::App, "&Open...", "Ctrl+O", "Open an existing document",
                 [](CommandContext& c) {
                     if (c.doc && c.ui)
                         runOpen(*c.doc, *c.ui, c.frame);
                 },
                 nullptr, "open", false});
    t.push_back({CmdFileSave, L::App, "&Save", "Ctrl+S", "Save the active document",
                 [](CommandContext& c) {
                     if (c.doc && c.ui)
                         runSave(*c.doc, *c.ui, c.frame);
                 },
                 nullptr, "save", false});
    t.push_back({CmdFileSaveAs, L::App, "Save &As...", "", "Save the active document with a new name",
                 [](CommandContext& c) {
                     if (c.doc && c.ui)
                         runSaveAs(*c.doc, *c.ui, c.frame);
                 },
                 nullptr, "", false});
    t.push_back(
        {CmdFileRecent, L::App, "Recent File", "", "Open this document", openRecent<0>, showRecent<0>, "", false});
    t.push_back({CmdFileRecent2, L::App, "Recent File", "", "Open this document", openRecent<1>, showRecent<1>, "",
                 false});
    t.push_back({CmdFileRecent3, L::App, "Recent File", "", "Open this document", openRecent<2>, showRecent<2>, "",
                 false});
    t.push_back({CmdFileRecent4, L::App, "Recent File", "", "Open this document", openRecent<3>, showRecent<3>, "",
                 false});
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
