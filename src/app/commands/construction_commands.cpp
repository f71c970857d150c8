// Commands of the editing view that build and reshape the cage: Extrude,
// Lathe, Clone, Delete Select Vertex, Peak, Round on the Patch toolbar set,
// Flip X/Y/Z and Toggle Invisibility in the Model menu.
#include "tools/construction_commands.h"
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/mouse_mode_setters.h"
#include "app/ui/ui_user_messages.h"
#include "app/widget_window.h"

namespace {

using C = ConstructionCommand;

// Fills the table with the editing view's modelling commands. An entry with handlers pairs two
// functions made from the same ConstructionCommand value: one asks constructionCommandEnabled
// whether the document allows the command now, the other carries it out through
// runConstructionCommand. The value is a template argument, so each instance is a plain function
// taking just the context, which is the shape a table entry needs. Nothing is stored here: both
// functions work on the document the context points to.
template <C Command>
void run(CommandContext& c)
{
    // Messages are tied to the editing view's window. Both c.ui and c.doc are dereferenced, so the
    // context must carry both when the command runs.
    UiUserMessages messages(*c.ui, findWidget(*c.doc, kRoleEditingView));
    // SetLeftMouseMode is passed as a function, so the construction code can switch the left
    // button's mode without depending on the app's setters.
    runConstructionCommand(*c.doc, Command, messages, SetLeftMouseMode);
}

// Needs the document alone, so the state can be asked for without a ui.
template <C Command>
void enable(CommandContext& c, CommandState& s)
{
    s.enable(constructionCommandEnabled(*c.doc, Command));
}

}  // namespace

// Fields go by position: id, level, text, shortcut, tip, run, enable, icon. The empty fourth
// string means no key.
void addViewConstructionCommands(std::vector<CommandEntry>& t)
{
    using L = CommandLevel;
    t.push_back({CmdFlipX, L::View, QT_TRANSLATE_NOOP("Command", "Flip X"), "",
                 QT_TRANSLATE_NOOP("Command", "Flip X"), run<C::FlipX>, enable<C::FlipX>});
    t.push_back({CmdFlipY, L::View, QT_TRANSLATE_NOOP("Command", "Flip Y"), "",
                 QT_TRANSLATE_NOOP("Command", "Flip Y"), run<C::FlipY>, enable<C::FlipY>});
    t.push_back({CmdFlipZ, L::View, QT_TRANSLATE_NOOP("Command", "Flip Z"), "",
                 QT_TRANSLATE_NOOP("Command", "Flip Z"), run<C::FlipZ>, enable<C::FlipZ>});
    t.push_back({CmdToggleInvisibility, L::View, QT_TRANSLATE_NOOP("Command", "Toggle Invisibility"), "",
                 QT_TRANSLATE_NOOP("Command", "Toggle Invisibility"), run<C::ToggleInvisibility>,
                 enable<C::ToggleInvisibility>});
    // From here on the entries also give an icon name; the Flip and Toggle Invisibility entries
    // above leave that last field out.
    t.push_back({CmdLathe, L::View, QT_TRANSLATE_NOOP("Command", "Lathe"), "",
                 QT_TRANSLATE_NOOP("Command", "Lathe"), run<C::Lathe>, enable<C::Lathe>, "lathe"});
    t.push_back({CmdExtrude, L::View, QT_TRANSLATE_NOOP("Command", "Extrude"), "",
                 QT_TRANSLATE_NOOP("Command", "Extrude"), run<C::Extrude>, enable<C::Extrude>, "extrude"});
    t.push_back({CmdClone, L::View, QT_TRANSLATE_NOOP("Command", "Clone"), "",
                 QT_TRANSLATE_NOOP("Command", "Clone"), run<C::Clone>, enable<C::Clone>, "clone"});
    t.push_back({CmdDeleteSelectVertex, L::View, QT_TRANSLATE_NOOP("Command", "Delete Select Vertex"), "",
                 QT_TRANSLATE_NOOP("Command", "Delete Select Vertex"), run<C::DeleteSelectVertex>,
                 enable<C::DeleteSelectVertex>, "delete-vertex"});
    // Deleting curves is not offered: nobody handles it, so it stays disabled.
    t.push_back({CmdDeleteSelectCurve, L::View, QT_TRANSLATE_NOOP("Command", "Delete Select Curve"), "",
                 QT_TRANSLATE_NOOP("Command", "Delete Select Curve"), nullptr, nullptr, "delete-curve"});
    t.push_back({CmdPeak, L::View, QT_TRANSLATE_NOOP("Command", "Peak"), "", QT_TRANSLATE_NOOP("Command", "Peak"),
                 run<C::Peak>, enable<C::Peak>, "peak"});
    t.push_back({CmdRound, L::View, QT_TRANSLATE_NOOP("Command", "Round"), "",
                 QT_TRANSLATE_NOOP("Command", "Round"), run<C::Round>, enable<C::Round>, "round"});
}
