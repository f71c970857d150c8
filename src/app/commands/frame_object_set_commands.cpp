// Frame commands of the "obj_etc" pop-up (the object panel's "etc." button).
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/panels/panel_updates.h"
#include "app/scene/object_set.h"
#include "document/quon_doc.h"

namespace {

using L = CommandLevel;
using C = CommandContext;
using S = CommandState;

// Fills the table with commands that set the show, edit and export flags of many objects at once,
// and with the one that blends all objects. All rows share this enable function, and the handlers
// ask objectSetEnabled again before they act. A handler changes the document first, then tells the
// object panel, and repaints the viewports last, so that both display the new state.
void enableObjectSet(C& c, S& s)
{
    s.enable(objectSetEnabled(*c.doc));
}

// The object page's check boxes show the new flags.
template <ObjectSetCommand Command>
void runObjectSet(C& c)
{
    // The test is repeated because a handler can be called without its enabled state having been
    // asked for first.
    if (!objectSetEnabled(*c.doc))
        return;
    // The result says whether the viewports look different now. It is kept until the panel has
    // been updated.
    const bool redraw = applyObjectSet(*c.doc, Command);
    // The panel is told even when no repaint is needed, since its check boxes show flags that the
    // viewports may not.
    panelObjectFlagsChanged(*c.doc);
    if (redraw)
        c.doc->redrawViewports();
}

}  // namespace

void addFrameObjectSetCommands(std::vector<CommandEntry>& t)
{
    // The rows come in pairs for showing, editing and exporting: one limits the flag to the
    // selected object, the other gives it to all.
    t.push_back({CmdShowOnlySelected, L::Frame, QT_TRANSLATE_NOOP("Command", "Show Only Select Object"), "",
                 QT_TRANSLATE_NOOP("Command", "Show Only Select Object"),
                 runObjectSet<ObjectSetCommand::ShowOnlySelected>, enableObjectSet});
    t.push_back({CmdShowAllObjects, L::Frame, QT_TRANSLATE_NOOP("Command", "Show All Objects"), "",
                 QT_TRANSLATE_NOOP("Command", "Show All Objects"), runObjectSet<ObjectSetCommand::ShowAll>,
                 enableObjectSet});
    t.push_back({CmdEditOnlySelected, L::Frame, QT_TRANSLATE_NOOP("Command", "Enable Edit Only Select Object"), "",
                 QT_TRANSLATE_NOOP("Command", "Enable Edit Only Select Object"),
                 runObjectSet<ObjectSetCommand::EditOnlySelected>, enableObjectSet});
    t.push_back({CmdEditAllObjects, L::Frame, QT_TRANSLATE_NOOP("Command", "Enable Edit All Objects"), "",
                 QT_TRANSLATE_NOOP("Command", "Enable Edit All Objects"), runObjectSet<ObjectSetCommand::EditAll>,
                 enableObjectSet});
    t.push_back({CmdExportOnlySelected, L::Frame, QT_TRANSLATE_NOOP("Command", "Export Only Select Object"), "",
                 QT_TRANSLATE_NOOP("Command", "Export Only Select Object"),
                 runObjectSet<ObjectSetCommand::ExportOnlySelected>, enableObjectSet});
    t.push_back({CmdExportAllObjects, L::Frame, QT_TRANSLATE_NOOP("Command", "Export All Objects"), "",
                 QT_TRANSLATE_NOOP("Command", "Export All Objects"), runObjectSet<ObjectSetCommand::ExportAll>,
                 enableObjectSet});
    t.push_back({CmdBlendAllObjects, L::Frame, QT_TRANSLATE_NOOP("Command", "Blend All Objects"), "",
                 QT_TRANSLATE_NOOP("Command", "Blend All Objects"),
                 [](C& c) {
                     // The || stops at the first true part, so nothing is blended unless the set
                     // is enabled. If blendAllObjects returns false, the panel and the viewports
                     // are left alone.
                     if (!objectSetEnabled(*c.doc) || !blendAllObjects(*c.doc))
                         return;
                     // Blending changes the objects themselves and not just their flags, so the
                     // panel gets the broader notice, and the repaint follows without a further
                     // test.
                     panelObjectsReplaced(*c.doc);
                     c.doc->redrawViewports();
                 },
                 enableObjectSet});
}
