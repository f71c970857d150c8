// One entry of the command table: what a command is called, which keys run
// it, who handles it, what it does, when it is enabled or checked and how
// its toolbar button looks.
#pragma once

#include <QtGlobal>  // QT_TRANSLATE_NOOP marks the tables' texts

#include <functional>
#include <string>

class FrameWindow;
class CQuonDoc;
class CQuonView;
class RenderLauncher;
class UiServices;

// Routing order: a command goes to the view first, then to the document,
// then to the main frame, then to the application object.
enum class CommandLevel { View, Document, Frame, App };

// What an update rule decides for one menu item or toolbar button.
struct CommandState {
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    bool visible = true;
    // A menu text of the moment ("&Undo Translate"); empty: the table's.
    std::string text;

    void enable(bool on) { enabled = on; }
    void setCheck(bool on)
    {
        checkable = true;
        checked = on;
    }
};

// Everything a handler or an update rule may reach. Members that do not
// exist yet (no view before the frame is built) are null; the router then
// treats their commands as unhandled.
struct CommandContext {
    CQuonDoc* doc = nullptr;
    FrameWindow* frame = nullptr;
    CQuonView* view = nullptr;
    UiServices* ui = nullptr;
    RenderLauncher* renderer = nullptr;
    // True while some window holds the mouse (a drag is in progress).
    std::function<bool()> captureProbe;

    bool mouseCaptured() const { return captureProbe ? captureProbe() : false; }
};

using CommandHandler = void (*)(CommandContext&);
using CommandUpdateRule = void (*)(CommandContext&, CommandState&);

struct CommandEntry {
    int id = 0;
    CommandLevel level = CommandLevel::App;
    const char* text = "";               // menu text, "&" marks the mnemonic
    const char* shortcuts = "";          // accelerator keys, comma separated ("Ctrl+C, Ctrl+Ins")
    const char* tip = "";                // tool tip and status bar prompt
    CommandHandler run = nullptr;        // null: nobody handles it, always disabled
    CommandUpdateRule update = nullptr;  // null: enabled whenever handled
    // The toolbar image of a command that has a button: the name of its
    // drawing data/icons/NAME.svg, built in as the resource ":/icons/NAME.svg".
    const char* icon = "";
    // Whatever the command changes in the scene is one step of the undo
    // history. Off for the commands that walk or reset the history.
    bool recordsStep = true;
};
