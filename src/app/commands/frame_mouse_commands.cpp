// Frame commands that choose what the mouse buttons do: the Camera toolbar
// set, the one-key tool shortcuts and the Ctrl keys of the right button.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/frame/main_frame.h"
#include "app/mouse_mode_setters.h"
#include "app/scene/shortcut_commands.h"
#include "document/quon_doc.h"

namespace {

using L = CommandLevel;
using C = CommandContext;
using S = CommandState;

void enableWithoutCapture(C& c, S& s) { s.enable(!c.mouseCaptured()); }

// A command that sets the left mode and is checked while the mode holds.
template <int Mode>
void setLeft(C&) { SetLeftMouseMode(Mode); }
template <int Mode>
void checkLeft(C& c, S& s) { s.setCheck(c.doc->settings.leftMode == Mode); }

// The Ctrl keys set the right-button mode. The Mouse Setting page shows
// the new mode when it is next loaded.
template <int Mode>
void keyRight(C&) { SetRightMouseMode(Mode); }

}  // namespace

void addFrameMouseCommands(std::vector<CommandEntry>& t)
{
    t.push_back({CmdModeRotate1, L::Frame, "Rotate1", "", "Rotate1", setLeft<0>, checkLeft<0>});
    t.push_back({CmdModeRotate2, L::Frame, "Rotate2", "", "Rotate2", setLeft<1>, checkLeft<1>});
    t.push_back({CmdModePan, L::Frame, "Pan", "", "Pan", setLeft<2>, checkLeft<2>});
    t.push_back({CmdModeZoom, L::Frame, "Zoom", "", "Zoom", setLeft<3>, checkLeft<3>});
    t.push_back({CmdModeSetAngle, L::Frame, "Set angle", "", "Set angle", setLeft<4>, checkLeft<4>});
    t.push_back({CmdModeLocationX, L::Frame, "Set location X", "", "Set location X", setLeft<5>, checkLeft<5>});
    t.push_back({CmdModeLocationY, L::Frame, "Set location Y", "", "Set location Y", setLeft<6>, checkLeft<6>});
    t.push_back({CmdModeLocationZ, L::Frame, "Set location Z", "", "Set location Z", setLeft<7>, checkLeft<7>});
    t.push_back({CmdModeLookAtX, L::Frame, "Set look_at X", "", "Set look_at X", setLeft<8>, checkLeft<8>});
    t.push_back({CmdModeLookAtY, L::Frame, "Set look_at Y", "", "Set look_at Y", setLeft<9>, checkLeft<9>});
    t.push_back({CmdModeLookAtZ, L::Frame, "Set look_at Z", "", "Set look_at Z", setLeft<10>, checkLeft<10>});

    t.push_back({CmdKeySelect, L::Frame, "select", "G", "select", setLeft<300>, enableWithoutCapture});
    t.push_back({CmdKeyTranslate, L::Frame, "translate", "T", "translate", setLeft<302>, enableWithoutCapture});
    t.push_back({CmdKeyScale, L::Frame, "scale", "S", "scale", setLeft<303>, enableWithoutCapture});
    t.push_back({CmdKeyRotate, L::Frame, "rotate", "R", "rotate", setLeft<304>, enableWithoutCapture});
    t.push_back({CmdKeyAddPoint, L::Frame, "add point", "A", "add point", setLeft<305>, enableWithoutCapture});
    t.push_back({CmdKeySelectConnected, L::Frame, "select connect point", "C", "select connect point",
                 [](C& c) { runPointCommand(*c.doc, *c.ui, PointCommand::SelectConnected); },
                 enableWithoutCapture});
    t.push_back({CmdKeyUnselectAll, L::Frame, "unselect all point", "Return, Enter", "unselect all point",
                 [](C& c) { runPointCommand(*c.doc, *c.ui, PointCommand::UnselectAll); },
                 enableWithoutCapture});
    t.push_back({CmdKeyDeletePoint, L::Frame, "delete select point", "Del", "delete select point",
                 [](C& c) { runPointCommand(*c.doc, *c.ui, PointCommand::DeleteSelected); },
                 enableWithoutCapture});
    t.push_back({CmdKeySelectCurve, L::Frame, "select curve", "Tab", "select curve", [](C&) {},
                 enableWithoutCapture});

    t.push_back({CmdKeyRightRotate1, L::Frame, "right button Rotate1", "Ctrl+R", "", keyRight<0>,
                 enableWithoutCapture});
    t.push_back({CmdKeyRightPan, L::Frame, "right button Pan", "Ctrl+T", "", keyRight<2>, enableWithoutCapture});
    t.push_back({CmdKeyRightZoom, L::Frame, "right button Zoom", "Ctrl+Z", "", keyRight<3>,
                 enableWithoutCapture});
    t.push_back({CmdKeyRightAngle, L::Frame, "right button angle", "Ctrl+A", "", keyRight<4>,
                 enableWithoutCapture});
}
