// Frame commands of the Render toolbar set: the render selections of the
// left button, the renderer choice and BMRT.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/mouse_mode_setters.h"
#include "document/quon_doc.h"
#include "render/render_launcher.h"
#include "settings/mouse_mode.h"

// Fills the table with the Render toolbar set. The two selection buttons only put the left mouse
// button into a render mode, and the two renderer buttons only store a number in the settings, so
// none of these four starts a render. The BMRT button is the one that calls the renderer directly.
// Check marks are read back from the same settings fields that the buttons change, so they also
// follow changes made elsewhere.
void addFrameRenderCommands(std::vector<CommandEntry>& t)
{
    using L = CommandLevel;
    using C = CommandContext;
    using S = CommandState;
    t.push_back({CmdRenderUnused1, L::Frame, "", "", "", nullptr, nullptr, "unused"});
    // Choosing the button makes the next use of the left mouse button pick a region. The button
    // stays checked until another left mode is set, for instance by the Camera toolbar or a tool
    // key.
    t.push_back({CmdRenderSelectPart, L::Frame, QT_TRANSLATE_NOOP("Command", "Rendering Select Part"), "",
                 QT_TRANSLATE_NOOP("Command", "Rendering Select Part"),
                 [](C&) { SetLeftMouseMode(MouseMode::RenderRegion); },
                 [](C& c, S& s) { s.setCheck(c.doc->settings.leftMode == MouseMode::RenderRegion); },
                 "render-part"});
    t.push_back({CmdRenderSelectWindow, L::Frame, QT_TRANSLATE_NOOP("Command", "Rendering Select Window"), "",
                 QT_TRANSLATE_NOOP("Command", "Rendering Select Window"),
                 [](C&) { SetLeftMouseMode(MouseMode::RenderWindow); },
                 [](C& c, S& s) { s.setCheck(c.doc->settings.leftMode == MouseMode::RenderWindow); },
                 "render-window"});
    t.push_back({CmdRenderSet, L::Frame, QT_TRANSLATE_NOOP("Command", "Set"), "",
                 QT_TRANSLATE_NOOP("Command", "Set"), nullptr, nullptr, "render-set"});
    // defaultRenderer is 1 for POV-Ray and 0 for MegaPov. Each number stands in both the run and
    // the check function of its row, so the two places must change together.
    t.push_back({CmdRendererPov, L::Frame, QT_TRANSLATE_NOOP("Command", "Set normal render POV-Ray"), "",
                 QT_TRANSLATE_NOOP("Command", "Set normal render POV-Ray"),
                 [](C& c) { c.doc->settings.defaultRenderer = 1; },
                 [](C& c, S& s) { s.setCheck(c.doc->settings.defaultRenderer == 1); }, "renderer-povray"});
    // With 0 stored, this button is checked and the POV-Ray one is not, as both compare the same
    // field.
    t.push_back({CmdRendererMegaPov, L::Frame, QT_TRANSLATE_NOOP("Command", "Set normal render MegaPov"), "",
                 QT_TRANSLATE_NOOP("Command", "Set normal render MegaPov"),
                 [](C& c) { c.doc->settings.defaultRenderer = 0; },
                 [](C& c, S& s) { s.setCheck(c.doc->settings.defaultRenderer == 0); }, "renderer-megapov"});
    t.push_back({CmdRenderBmrt, L::Frame, QT_TRANSLATE_NOOP("Command", "Rendering BMRT"), "",
                 QT_TRANSLATE_NOOP("Command", "Rendering BMRT"),
                 [](C& c) {
                     // The context may come without a renderer; the command then does nothing. The
                     // enable function makes the same test first, so canRenderBmrt is asked only
                     // when there is a renderer to use.
                     if (c.renderer)
                         c.renderer->renderBmrt(*c.doc);
                 },
                 [](C& c, S& s) { s.enable(c.renderer && RenderLauncher::canRenderBmrt(*c.doc)); },
                 "render-bmrt"});
    t.push_back({CmdRenderUnused2, L::Frame, "", "", "", nullptr, nullptr, "unused"});
    t.push_back({CmdRenderLightflow, L::Frame, QT_TRANSLATE_NOOP("Command", "Rendering Lightflow"), "",
                 QT_TRANSLATE_NOOP("Command", "Rendering Lightflow"), nullptr, nullptr, "render-lightflow"});
    t.push_back({CmdRenderUnused3, L::Frame, "", "", "", nullptr, nullptr, "unused"});
}
