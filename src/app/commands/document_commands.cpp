// Commands of the document: import, export, the clipboard and help.
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/frame_window.h"
#include "app/scene/export_command.h"
#include "app/scene/help_command.h"
#include "app/scene/import_command.h"
#include "app/ui/ui_user_messages.h"
#include "app/widget_window.h"
#include "document/quon_doc.h"

namespace {

// Fills the table with the document-level commands: import, the exports, the clipboard and help.
// Each export row names one ExportFormat twice, once for the function that writes the file and
// once for the function that says whether the export is possible, so all formats share the same
// two templates. The clipboard rows instead call the document's own cut, copy and paste, each
// paired with its canCut, canCopy or canPaste. The handlers keep no state of their own and reach
// the document, ui and frame through the context.
template <ExportFormat Format>
void runExportOf(CommandContext& c)
{
    runExport(*c.doc, *c.ui, c.frame, Format);
}

// Asks about the same format that runExportOf writes. The two arguments in a row must agree, or
// the menu item would be greyed by the rules of another format.
template <ExportFormat Format>
void enableExportOf(CommandContext& c, CommandState& s)
{
    // The answer depends on the document and the format only; neither the ui nor the frame is
    // consulted.
    s.enable(exportEnabled(*c.doc, Format));
}

}  // namespace

// To add an export, give it an id, an ExportFormat value and one row here that uses the value in
// both templates.
void addDocumentCommands(std::vector<CommandEntry>& t)
{
    using L = CommandLevel;
    using C = CommandContext;
    using S = CommandState;
    // Import is given the editing view's window, while the exports are given the frame. It has no
    // enable function, since no condition on the document is tested before it.
    t.push_back({CmdImportSpatch, L::Document, QT_TRANSLATE_NOOP("Command", "sPatch(*.spt)"), "",
                 QT_TRANSLATE_NOOP("Command", "Import an sPatch file"),
                 [](C& c) { runImport(*c.doc, *c.ui, findWidget(*c.doc, kRoleEditingView)); }, nullptr});
    // POV-Ray and MegaPov both write *.pov, so the extension does not tell them apart; the
    // ExportFormat value does.
    t.push_back({CmdExportPov, L::Document, QT_TRANSLATE_NOOP("Command", "POV-Ray(*.pov)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export a POV-Ray scene"), runExportOf<ExportFormat::Pov>,
                 enableExportOf<ExportFormat::Pov>});
    t.push_back({CmdExportMegaPov, L::Document, QT_TRANSLATE_NOOP("Command", "MegaPov(*.pov)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export a MegaPOV scene"), runExportOf<ExportFormat::MegaPov>,
                 enableExportOf<ExportFormat::MegaPov>});
    t.push_back({CmdExportRib, L::Document, QT_TRANSLATE_NOOP("Command", "RenderMan(*.rib)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export a RenderMan RIB file"), runExportOf<ExportFormat::Rib>,
                 enableExportOf<ExportFormat::Rib>});
    t.push_back({CmdExportLightflow, L::Document, QT_TRANSLATE_NOOP("Command", "Lightflow(*.py)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export a Lightflow script"), runExportOf<ExportFormat::Lightflow>,
                 enableExportOf<ExportFormat::Lightflow>});
    t.push_back({CmdExportObj, L::Document, QT_TRANSLATE_NOOP("Command", "Wavefront(*.obj)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export a Wavefront OBJ mesh"), runExportOf<ExportFormat::Obj>,
                 enableExportOf<ExportFormat::Obj>});
    t.push_back({CmdExportMqo, L::Document, QT_TRANSLATE_NOOP("Command", "Metaseq(*.mqo)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export a Metasequoia mesh"), runExportOf<ExportFormat::Mqo>,
                 enableExportOf<ExportFormat::Mqo>});
    t.push_back({CmdExportPyg, L::Document, QT_TRANSLATE_NOOP("Command", "Pygmalion(*.pyg)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export a Pygmalion file"), runExportOf<ExportFormat::Pyg>,
                 enableExportOf<ExportFormat::Pyg>});
    // The text is the same as that of the import row, "sPatch(*.spt)". The id and the tip tell the
    // two apart.
    t.push_back({CmdExportSpatch, L::Document, QT_TRANSLATE_NOOP("Command", "sPatch(*.spt)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export an sPatch file"), runExportOf<ExportFormat::Spatch>,
                 enableExportOf<ExportFormat::Spatch>});
    // The Mesh formats from here to Collada export the smooth surfaces, as their tips say. They
    // use the same two templates as the formats above, so runExport and exportEnabled tell them
    // apart by the format value alone.
    t.push_back({CmdExportMeshGlb, L::Document, QT_TRANSLATE_NOOP("Command", "glTF 2.0 binary(*.glb)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export the smooth surfaces as glTF"),
                 runExportOf<ExportFormat::MeshGlb>, enableExportOf<ExportFormat::MeshGlb>});
    t.push_back({CmdExportMeshStl, L::Document, QT_TRANSLATE_NOOP("Command", "STL(*.stl)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export the smooth surfaces as STL for 3D printing"),
                 runExportOf<ExportFormat::MeshStl>, enableExportOf<ExportFormat::MeshStl>});
    t.push_back({CmdExportMeshPly, L::Document, QT_TRANSLATE_NOOP("Command", "PLY(*.ply)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export the smooth surfaces as PLY"),
                 runExportOf<ExportFormat::MeshPly>, enableExportOf<ExportFormat::MeshPly>});
    t.push_back({CmdExportMesh3mf, L::Document, QT_TRANSLATE_NOOP("Command", "3MF(*.3mf)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export the smooth surfaces as 3MF for 3D printing"),
                 runExportOf<ExportFormat::Mesh3mf>, enableExportOf<ExportFormat::Mesh3mf>});
    t.push_back({CmdExportMeshDae, L::Document, QT_TRANSLATE_NOOP("Command", "Collada(*.dae)"), "",
                 QT_TRANSLATE_NOOP("Command", "Export the smooth surfaces as Collada"),
                 runExportOf<ExportFormat::MeshDae>, enableExportOf<ExportFormat::MeshDae>});

    // One string can hold several shortcuts, separated by a comma and a space: here Ctrl+X and
    // Shift+Del both cut. The & in the text marks the mnemonic letter, so "Cu&t" underlines the t.
    t.push_back({CmdEditCut, L::Document, QT_TRANSLATE_NOOP("Command", "Cu&t"), "Ctrl+X, Shift+Del",
                 QT_TRANSLATE_NOOP("Command", "Cut the selection"),
                 [](C& c) {
                     // The messages object is a local that lives until cut returns. It is tied to
                     // the frame, not to the editing view as in the construction commands.
                     UiUserMessages messages(*c.ui, c.frame);
                     c.doc->cut(messages);
                 },
                 [](C& c, S& s) { s.enable(c.doc->canCut()); }, "cut"});
    // Unlike cut and paste, copy takes no messages object, so this handler needs only the document
    // and works without a ui.
    t.push_back({CmdEditCopy, L::Document, QT_TRANSLATE_NOOP("Command", "&Copy"), "Ctrl+C, Ctrl+Ins",
                 QT_TRANSLATE_NOOP("Command", "Copy the selection"), [](C& c) { c.doc->copy(); },
                 [](C& c, S& s) { s.enable(c.doc->canCopy()); }, "copy"});
    // Enabled by canPaste, which is asked of the document like canCut and canCopy, so the rules
    // for all three stay in one class.
    t.push_back({CmdEditPaste, L::Document, QT_TRANSLATE_NOOP("Command", "&Paste"), "Ctrl+V, Shift+Ins",
                 QT_TRANSLATE_NOOP("Command", "Paste"),
                 [](C& c) {
                     UiUserMessages messages(*c.ui, c.frame);
                     c.doc->paste(messages);
                 },
                 [](C& c, S& s) { s.enable(c.doc->canPaste()); }, "paste"});

    // Help has no enable function: no state of the document is checked before it is opened.
    t.push_back({CmdHelp, L::Document, QT_TRANSLATE_NOOP("Command", "Help"), "",
                 QT_TRANSLATE_NOOP("Command", "Help"), [](C& c) { openHelp(*c.doc, *c.ui, c.frame); }, nullptr});
}
