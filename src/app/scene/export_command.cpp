/*
 * Runs an export from the menu command to the written file. runExport checks that the format is
 * available, collects its options, asks for a path and permission to overwrite, and only then
 * calls writeFormat, which picks the writer. Surface mesh formats take a separate route
 * throughout: surfaceMeshFormat recognises them and supplies the mesh library's own format value.
 * Writers report failure through a message string, which runExport shows to the user.
 */
#include "app/scene/export_command.h"

#include <QCoreApplication>

#include <new>
#include <string>

#include "app/scene/scene_file_commands.h"
#include "app/ui/ui_services.h"
#include "document/quon_doc.h"
#include "export/lightflow_writer.h"
#include "export/megapov_writer.h"
#include "export/mesh_export.h"
#include "export/mqo_writer.h"
#include "export/obj_writer.h"
#include "export/pov_writer.h"
#include "export/pyg_writer.h"
#include "export/rib_writer.h"
#include "export/surface_mesh_export.h"
#include "io/spatch/spatch_writer.h"

namespace {

// Doubles as the test for a mesh format. On false, mesh is left unassigned, and callers that
// declare it without a value must not read it.
bool surfaceMeshFormat(ExportFormat format, SurfaceMeshFormat& mesh)
{
    switch (format) {
    case ExportFormat::MeshGlb: mesh = SurfaceMeshFormat::Glb; return true;
    case ExportFormat::MeshStl: mesh = SurfaceMeshFormat::Stl; return true;
    case ExportFormat::MeshPly: mesh = SurfaceMeshFormat::Ply; return true;
    case ExportFormat::Mesh3mf: mesh = SurfaceMeshFormat::ThreeMf; return true;
    case ExportFormat::MeshDae: mesh = SurfaceMeshFormat::Collada; return true;
    default: return false;
    }
}

}  // namespace

FileChooserRequest exportChooser(ExportFormat format)
{
    SurfaceMeshFormat mesh;
    if (surfaceMeshFormat(format, mesh)) {
        const QString ext = QString::fromUtf8(surfaceMeshFormatInfo(mesh).extension);
        // arg() replaces each %1 in the string: an extension of "stl" gives
        // "stlﾌｧｲﾙ(*.stl)|*.stl||".
        return {ext, "*." + ext, QCoreApplication::translate("FileFilter", "%1ﾌｧｲﾙ(*.%1)|*.%1||").arg(ext)};
    }
    switch (format) {
    case ExportFormat::Pov:
    case ExportFormat::MegaPov:
        return {QStringLiteral("pov"), QStringLiteral("*.pov"),
                QCoreApplication::translate("FileFilter", "POV-Rayﾌｧｲﾙ(*.pov)|*.pov||")};
    case ExportFormat::Rib:
        return {QStringLiteral("rib"), QStringLiteral("*.rib"),
                QCoreApplication::translate("FileFilter", "RenderManﾌｧｲﾙ(*.rib)|*.rib||")};
    case ExportFormat::Lightflow:
        return {QStringLiteral("py"), QStringLiteral("*.py"),
                QCoreApplication::translate("FileFilter", "Lightflowﾌｧｲﾙ(*.py)|*.py||")};
    case ExportFormat::Obj:
        return {QStringLiteral("obj"), QStringLiteral("*.obj"),
                QCoreApplication::translate("FileFilter", "Wavefrontﾌｧｲﾙ(*.obj)|*.obj||")};
    case ExportFormat::Mqo:
        return {QStringLiteral("mqo"), QStringLiteral("*.mqo"),
                QCoreApplication::translate("FileFilter", "mqoﾌｧｲﾙ(*.mqo)|*.mqo||")};
    case ExportFormat::Pyg:
        return {QStringLiteral("pyg"), QStringLiteral("*.pyg"),
                QCoreApplication::translate("FileFilter", "pygﾌｧｲﾙ(*.pyg)|*.pyg||")};
    case ExportFormat::Spatch:
        return {QStringLiteral("spt"), QStringLiteral("*.spt"),
                QCoreApplication::translate("FileFilter", "sptﾌｧｲﾙ(*.spt)|*.spt||")};
    default: break;
    }
    // A format without a case above gets an empty request: no extension, name or filter.
    return {};
}

// Obj and Pyg can export a single object and so need a current one; the other formats just need
// the scene to hold something. runExport repeats this check itself, so it does not rely on the
// menu item being disabled.
bool exportEnabled(const CQuonDoc& doc, ExportFormat format)
{
    switch (format) {
    case ExportFormat::Obj: return doc.currentObject() != nullptr;
    case ExportFormat::Pyg: return !doc.objects.empty() && doc.currentObject() != nullptr;
    default: return !doc.objects.empty();
    }
}

// Returns true once the writer succeeds. On failure the writer's reason goes into message; note is
// filled only on the mesh route, for remarks about a file that was written.
static bool writeFormat(CQuonDoc& doc, ExportFormat format, const std::string& path,
                        const ExportSetOptions& options, const SurfaceMeshValues& meshValues, std::string& message,
                        std::string& note)
{
    SurfaceMeshFormat mesh;
    if (surfaceMeshFormat(format, mesh)) {
        SurfaceMeshExportOptions meshOptions;
        // The tessellation steps are derived from the document, while the crease angle is the
        // user's answer from the dialog.
        meshOptions.steps = defaultSurfaceMeshSteps(doc);
        meshOptions.creaseAngle = meshValues.creaseAngle;
        return exportSurfaceMeshFile(path, doc, mesh, meshOptions, message, note);
    }
    switch (format) {
    case ExportFormat::Pov: return exportPovFile(doc, path, message);
    case ExportFormat::MegaPov: return exportMegaPovFile(doc, path, message);
    case ExportFormat::Rib: return exportRibFile(path, doc, message);
    case ExportFormat::Lightflow: return exportLightflowFile(path, doc, message);
    case ExportFormat::Obj: return exportObjFile(path, doc, options, message);
    case ExportFormat::Mqo: return exportMqoFile(path, doc, message);
    case ExportFormat::Pyg: return exportPygFile(path, doc, options, message);
    case ExportFormat::Spatch: {
        std::string error;
        if (exportSpatchFile(path, doc, error))
            return true;
        // Puts a general sentence before the writer's own error, so the user sees both in one box.
        message = "The file could not be written.\n" + error;
        return false;
    }
    default: break;
    }
    return false;
}

// Returns true only when a file was written. Backing out of any question returns false without a
// message, and since the writing comes last, no file has been touched by then.
bool runExport(CQuonDoc& doc, UiServices& ui, QWidget* parent, ExportFormat format)
{
    if (!exportEnabled(doc, format))
        return false;
    ExportSetOptions options;
    if (format == ExportFormat::Obj || format == ExportFormat::Pyg) {
        ExportSetValues values;  // "Export Only Select Object", box clear
        if (!ui.askExportSet(parent, format == ExportFormat::Pyg, values))
            return false;
        options.allObjects = values.exportAll == 1;
        // The create-all choice is offered for Pyg alone, so it is masked here and can never reach
        // an Obj export.
        options.createAllSurfaces = format == ExportFormat::Pyg && values.createAllSurfaces;
    }
    SurfaceMeshFormat mesh;
    // The flag stands for the mesh formats as a group: it decides both whether the crease angle is
    // asked for and whether the wait cursor is shown.
    const bool slow = surfaceMeshFormat(format, mesh);
    SurfaceMeshValues meshValues;
    // Set before the dialog opens, so the user starts from the default angle. For other formats
    // the value is passed on but writeFormat does not use it.
    meshValues.creaseAngle = kDefaultCreaseAngle;
    if (slow && !ui.askSurfaceMesh(parent, meshValues))
        return false;
    const QString path = ui.chooseSaveFile(parent, exportChooser(format));
    if (path.isEmpty())
        return false;
    // The Qt file dialog is told not to confirm overwriting, so this is where an existing file
    // gets its question.
    if (!mayWriteOver(ui, parent, path))
        return false;
    std::string message, note;
    // Tessellating a big scene takes seconds; the cage writers are quick.
    if (slow)
        ui.setWaitCursor(true);
    // Starts as false so that running out of memory, which skips the assignment, ends in the error
    // box below.
    bool written = false;
    try {
        written = writeFormat(doc, format, path.toStdString(), options, meshValues, message, note);
    } catch (const std::bad_alloc&) {
        // The writers only read the scene: it is as it was.
        message = "There was not enough memory to write the file. Nothing was written.";
    }
    // Placed after the catch so that running out of memory also restores the cursor, and before
    // the message boxes so that they appear with the normal one.
    if (slow)
        ui.setWaitCursor(false);
    if (written) {
        // A successful export stays silent unless the writer left a remark.
        if (!note.empty())
            ui.message(parent, QString::fromStdString(note),
                       QCoreApplication::translate("Message", "Surface Mesh"), MessageButtons::Ok,
                       MessageIcon::Information);
        return true;
    }
    ui.message(parent, QString::fromStdString(message), QCoreApplication::translate("Message", "error"),
               MessageButtons::Ok, MessageIcon::Error);
    return false;
}
