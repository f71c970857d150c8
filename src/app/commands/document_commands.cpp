// Commands of the document: import, export, the clipboard and help.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/frame/main_frame.h"
#include "app/scene/help_command.h"

void addDocumentCommands(std::vector<CommandSpec>& t)
{
    using L = CommandLevel;
    using C = CommandContext;
    // PENDING: import and export call the sPatch and writer modules once
    // they land; until then these items stay disabled.
    t.push_back({CmdImportSpatch, L::Document, "sPatch(*.spt)", "", "Import an sPatch file", nullptr, nullptr});
    t.push_back({CmdExportPov, L::Document, "POV-Ray(*.pov)", "", "Export a POV-Ray scene", nullptr, nullptr});
    t.push_back({CmdExportMegaPov, L::Document, "MegaPov(*.pov)", "", "Export a MegaPOV scene", nullptr, nullptr});
    t.push_back({CmdExportRib, L::Document, "RenderMan(*.rib)", "", "Export a RenderMan RIB file", nullptr,
                 nullptr});
    t.push_back({CmdExportLightflow, L::Document, "Lightflow(*.py)", "", "Export a Lightflow script", nullptr,
                 nullptr});
    t.push_back({CmdExportObj, L::Document, "Wavefront(*.obj)", "", "Export a Wavefront OBJ mesh", nullptr,
                 nullptr});
    t.push_back({CmdExportMqo, L::Document, "Metaseq(*.mqo)", "", "Export a Metasequoia mesh", nullptr, nullptr});
    t.push_back({CmdExportPyg, L::Document, "Pygmalion(*.pyg)", "", "Export a Pygmalion file", nullptr, nullptr});
    t.push_back({CmdExportSpatch, L::Document, "sPatch(*.spt)", "", "Export an sPatch file", nullptr, nullptr});

    // PENDING: the clipboard logic of the document.
    t.push_back({CmdEditCut, L::Document, "Cu&t", "Ctrl+X, Shift+Del", "Cut the selection", nullptr, nullptr});
    t.push_back({CmdEditCopy, L::Document, "&Copy", "Ctrl+C, Ctrl+Ins", "Copy the selection", nullptr, nullptr});
    t.push_back({CmdEditPaste, L::Document, "&Paste", "Ctrl+V, Shift+Ins", "Paste", nullptr, nullptr});

    t.push_back({CmdHelp, L::Document, "Help", "", "Help",
                 [](C& c) { openHelp(*c.doc, *c.ui, c.frame); }, nullptr});
}
