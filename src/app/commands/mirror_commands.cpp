// Model > Mirror Editing: the Mirror X, Y and Z switches (also on the Patch
// toolbar set) and Symmetrize in its six directions.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/ui/ui_user_messages.h"
#include "app/widget_window.h"
#include "tools/mirror_commands.h"

namespace {

using L = CommandLevel;
using C = CommandContext;
using S = CommandState;

// The axis is a template argument, so toggle<Axis::X> is a plain function that takes just the
// context and can stand in a command entry without capturing anything.
template <Axis A>
void toggle(C& c)
{
    toggleMirrorEditing(*c.doc, A);
}
// Asks the document at each update, so the mark also follows a change made by other code.
template <Axis A>
void check(C& c, S& s)
{
    s.setCheck(mirrorEditingOn(*c.doc, A));
}

// Sign gives the side named first in the menu text: {Axis::X, 1} runs for "+X → −X" and {Axis::X,
// -1} for "−X → +X".
template <Axis A, int Sign>
void symmetrizeTo(C& c)
{
    // Built anew for each run, so the editing view's widget is looked up at that moment and not
    // remembered.
    UiUserMessages messages(*c.ui, findWidget(*c.doc, kRoleEditingView));
    runSymmetrize(*c.doc, {A, Sign}, messages);
}
// One test serves all six directions, since it looks at the document and not at axis or sign.
void enableSymmetrize(C& c, S& s)
{
    s.enable(symmetrizeEnabled(*c.doc));
}

}  // namespace

void addMirrorCommands(std::vector<CommandEntry>& t)
{
    t.push_back({CmdMirrorX, L::View, QT_TRANSLATE_NOOP("Command", "Mirror X"), "",
                 QT_TRANSLATE_NOOP("Command", "Mirror X"), toggle<Axis::X>, check<Axis::X>, "mirror-x"});
    t.push_back({CmdMirrorY, L::View, QT_TRANSLATE_NOOP("Command", "Mirror Y"), "",
                 QT_TRANSLATE_NOOP("Command", "Mirror Y"), toggle<Axis::Y>, check<Axis::Y>, "mirror-y"});
    t.push_back({CmdMirrorZ, L::View, QT_TRANSLATE_NOOP("Command", "Mirror Z"), "",
                 QT_TRANSLATE_NOOP("Command", "Mirror Z"), toggle<Axis::Z>, check<Axis::Z>, "mirror-z"});
    struct Direction {
        int id;
        const char* text;
        void (*run)(C&);
    };
    // In each row the id, the text and the template arguments must agree, since nothing checks
    // them against each other.
    static const Direction directions[] = {
        {CmdSymmetrizePosX, QT_TRANSLATE_NOOP("Command", "Symmetrize +X → −X"), symmetrizeTo<Axis::X, 1>},
        {CmdSymmetrizeNegX, QT_TRANSLATE_NOOP("Command", "Symmetrize −X → +X"), symmetrizeTo<Axis::X, -1>},
        {CmdSymmetrizePosY, QT_TRANSLATE_NOOP("Command", "Symmetrize +Y → −Y"), symmetrizeTo<Axis::Y, 1>},
        {CmdSymmetrizeNegY, QT_TRANSLATE_NOOP("Command", "Symmetrize −Y → +Y"), symmetrizeTo<Axis::Y, -1>},
        {CmdSymmetrizePosZ, QT_TRANSLATE_NOOP("Command", "Symmetrize +Z → −Z"), symmetrizeTo<Axis::Z, 1>},
        {CmdSymmetrizeNegZ, QT_TRANSLATE_NOOP("Command", "Symmetrize −Z → +Z"), symmetrizeTo<Axis::Z, -1>},
    };
    // The one text of a row serves as both menu text and help text.
    for (const Direction& d : directions)
        t.push_back({d.id, L::View, d.text, "", d.text, d.run, enableSymmetrize});
}
