// File > Export: the export command flow shared by every format (an
// export-set dialog for the cage formats, the save dialog, the overwrite
// question), then the format's writer.
#pragma once

class CQuonDoc;
class QWidget;
class UiServices;
struct FileChooserRequest;

enum class ExportFormat {
    Pov,
    MegaPov,
    Rib,
    Lightflow,
    Obj,
    Mqo,
    Pyg,
    Spatch,
    // the smooth surfaces, tessellated (Surface Mesh)
    MeshGlb,
    MeshStl,
    MeshPly,
    Mesh3mf,
    MeshDae
};

// The save dialog of a format: default extension, initial name, filter.
FileChooserRequest exportChooser(ExportFormat format);

// When the command is enabled: OBJ needs a current object, Pygmalion a
// current object in a scene with objects, the others a scene with objects.
bool exportEnabled(const CQuonDoc& doc, ExportFormat format);

// Runs the whole command. Returns true when a file was written. A surface
// mesh export that left objects out says so in a message after writing.
bool runExport(CQuonDoc& doc, UiServices& ui, QWidget* parent, ExportFormat format);
