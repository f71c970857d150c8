// Commands of the application object: New, the always disabled document
// commands, Exit and the about box.
#include <QApplication>
#include <QCoreApplication>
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
    // The walk returns whether it gave back a scene; at the end of the history nothing was
    // replaced, so nothing is shown anew. The member pointer lets Undo and Redo share this one
    // path.
    if (c.doc && (c.doc->history.*walk)(*c.doc))
        c.doc->showReplacedScene();
}

// Recent file N: "N path"; the first slot reads "Recent File" (disabled)
// while the list is empty, the others are hidden.
// "&Undo Delete Select Point": the step's name in title case, as the other
// steps read (the key commands' names are lower case), translated where it
// is a command's text.
std::string historyText(const char* verbAndName, const std::string& name)
{
    // A name that has no translation comes back unchanged, so step names that are not command
    // texts pass through here as well.
    QString title = QCoreApplication::translate("Command", name.c_str());
    // Raises the first letter and each letter after a space and leaves the rest alone: in "delete
    // select point" the characters at 0, 7 and 14 change. One character replaces one character, so
    // the length the loop runs to stays the same.
    for (int i = 0; i < title.size(); ++i)
        if (i == 0 || title[i - 1] == QLatin1Char(' '))
            title[i] = title[i].toUpper();
    // The pattern is translated whole, with its %1, so a language may put the step's name before
    // the verb. The result is UTF-8, which CommandActions::refresh turns back into a QString.
    return QCoreApplication::translate("Command", verbAndName).arg(title).toStdString();
}

// The slot is a template parameter because the table holds plain function pointers, which cannot
// carry a slot number of their own. Slots count from 0, the numbers shown in the menu from 1.
template <int Slot>
void showRecent(CommandContext& c, CommandState& s)
{
    if (c.ui && Slot < c.ui->recentFiles().files().size()) {
        QString path = c.ui->recentFiles().files()[Slot];
        // Only the "&" before the number may mark a mnemonic: "/a/R&D.qps" in slot 1 becomes "&2
        // /a/R&&D.qps". The path is filled in after the number, so a "%2" inside a file name is
        // not taken for a marker.
        path.replace(QLatin1Char('&'), QStringLiteral("&&"));  // not a mnemonic
        s.text = QStringLiteral("&%1 %2").arg(Slot + 1).arg(path).toStdString();
        return;
    }
    // No file for this slot, or no ui to ask. The text stays empty, which makes the item fall back
    // to the table's "Recent File". With two files in the list, slots 2 and 3 are hidden.
    s.enable(false);
    s.visible = Slot == 0;
}

template <int Slot>
void openRecent(CommandContext& c)
{
    // The slot is checked again here, so the handler does not depend on the item's state having
    // been refreshed since the list last changed.
    if (!c.doc || !c.ui || Slot >= c.ui->recentFiles().files().size())
        return;
    // A copy, not a reference into the list: forget() below changes the list, and the message
    // after it still needs the path.
    const QString path = c.ui->recentFiles().files()[Slot];
    if (!QFileInfo::exists(path)) {
        c.ui->recentFiles().forget(path);
        c.ui->message(
            c.frame,
            QCoreApplication::translate("Message", "%1 is no longer there; it is taken off the list.").arg(path),
            QStringLiteral("quonPatch"), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    openSceneOrImport(*c.doc, *c.ui, c.frame, path);
}

}  // namespace

// Each entry is filled in the order of CommandEntry's fields: id, level, text, keys, tip, handler,
// update rule, icon, recordsStep. QT_TRANSLATE_NOOP only marks a text for the translators; the
// table keeps the English, and it is translated where it is shown. The lambdas must capture
// nothing, or they would not convert to the function pointers the table stores. A closing false
// keeps a command that replaces, saves or walks the scene from becoming an undo step itself.
void addAppCommands(std::vector<CommandEntry>& t)
{
    using L = CommandLevel;
    t.push_back({CmdFileNew, L::App, QT_TRANSLATE_NOOP("Command", "&New"), "Ctrl+N",
                 QT_TRANSLATE_NOOP("Command", "Create a new document"),
                 [](CommandContext& c) {
                     // With a ui, mayDiscardScene can stop the command before the scene is
                     // touched. Without one there is nobody to ask, and the document is reset
                     // straight away.
                     if (!c.doc || (c.ui && !mayDiscardScene(*c.doc, *c.ui, c.frame)))
                         return;
                     c.doc->onNewDocument();
                     // A new scene gives window B the render frame again; its
                     // pane body must letterbox it, or the picture is stretched.
                     if (c.view)
                         c.view->relayoutBody(kRenderFrameWindow);
                 },
                 nullptr, "new", false});
    t.push_back({CmdFileOpen, L::App, QT_TRANSLATE_NOOP("Command", "&Open..."), "Ctrl+O",
                 QT_TRANSLATE_NOOP("Command", "Open an existing document"),
                 [](CommandContext& c) {
                     if (c.doc && c.ui)
                         runOpen(*c.doc, *c.ui, c.frame);
                 },
                 nullptr, "open", false});
    t.push_back({CmdFileSave, L::App, QT_TRANSLATE_NOOP("Command", "&Save"), "Ctrl+S",
                 QT_TRANSLATE_NOOP("Command", "Save the active document"),
                 [](CommandContext& c) {
                     if (c.doc && c.ui)
                         runSave(*c.doc, *c.ui, c.frame);
                 },
                 nullptr, "save", false});
    t.push_back({CmdFileSaveAs, L::App, QT_TRANSLATE_NOOP("Command", "Save &As..."), "",
                 QT_TRANSLATE_NOOP("Command", "Save the active document with a new name"),
                 [](CommandContext& c) {
                     if (c.doc && c.ui)
                         runSaveAs(*c.doc, *c.ui, c.frame);
                 },
                 nullptr, "", false});
    // Every slot needs its own id and its own pair of functions; the slot in both must be the
    // same, or an item would show one file and open another.
    t.push_back({CmdFileRecent, L::App, QT_TRANSLATE_NOOP("Command", "Recent File"), "",
                 QT_TRANSLATE_NOOP("Command", "Open this document"), openRecent<0>, showRecent<0>, "", false});
    t.push_back({CmdFileRecent2, L::App, QT_TRANSLATE_NOOP("Command", "Recent File"), "",
                 QT_TRANSLATE_NOOP("Command", "Open this document"), openRecent<1>, showRecent<1>, "", false});
    t.push_back({CmdFileRecent3, L::App, QT_TRANSLATE_NOOP("Command", "Recent File"), "",
                 QT_TRANSLATE_NOOP("Command", "Open this document"), openRecent<2>, showRecent<2>, "", false});
    t.push_back({CmdFileRecent4, L::App, QT_TRANSLATE_NOOP("Command", "Recent File"), "",
                 QT_TRANSLATE_NOOP("Command", "Open this document"), openRecent<3>, showRecent<3>, "", false});
    t.push_back({CmdAppExit, L::App, QT_TRANSLATE_NOOP("Command", "E&xit"), "",
                 QT_TRANSLATE_NOOP("Command", "Quit the application"),
                 [](CommandContext& c) {
                     // Closing goes through the frame's own close handling, which can still turn
                     // it down; quitting directly is left for the case where there is no frame.
                     if (c.frame)
                         c.frame->close();
                     else
                         QApplication::quit();
                 },
                 nullptr});
    t.push_back({CmdEditUndo, L::App, QT_TRANSLATE_NOOP("Command", "&Undo"), "Ctrl+U, Alt+Backspace",
                 QT_TRANSLATE_NOOP("Command", "Undo the last action"),
                 [](CommandContext& c) { walkHistory(c, &UndoHistory::undo); },
                 [](CommandContext& c, CommandState& s) {
                     // Without a document h is null, which disables the item and leaves it the
                     // table's plain "&Undo".
                     const UndoHistory* h = c.doc ? &c.doc->history : nullptr;
                     // Disabled during a drag as well, because the step would replace the scene
                     // while the drag is at work on it. The router runs only enabled commands, so
                     // this holds for the shortcut keys too.
                     s.enable(h && h->canUndo() && !c.mouseCaptured());
                     // The name depends on the history alone, so the item keeps it during a drag
                     // although it is disabled. undoName is asked only when there is a step to
                     // name.
                     if (h && h->canUndo())
                         s.text = historyText(QT_TRANSLATE_NOOP("Command", "&Undo %1"), h->undoName());
                 },
                 "", false});
    t.push_back({CmdEditRedo, L::App, QT_TRANSLATE_NOOP("Command", "&Redo"), "Ctrl+Shift+U, Ctrl+Y",
                 QT_TRANSLATE_NOOP("Command", "Redo the action undone last"),
                 [](CommandContext& c) { walkHistory(c, &UndoHistory::redo); },
                 [](CommandContext& c, CommandState& s) {
                     const UndoHistory* h = c.doc ? &c.doc->history : nullptr;
                     // The same conditions as for Undo, asked of the steps that were undone.
                     s.enable(h && h->canRedo() && !c.mouseCaptured());
                     if (h && h->canRedo())
                         s.text = historyText(QT_TRANSLATE_NOOP("Command", "&Redo %1"), h->redoName());
                 },
                 "", false});
    t.push_back({CmdAbout, L::App, QT_TRANSLATE_NOOP("Command", "&Version"), "",
                 QT_TRANSLATE_NOOP("Command", "Version"),
                 [](CommandContext& c) {
                     if (c.frame)
                         c.frame->showAboutBox();
                 },
                 nullptr, "version"});
}
