/*
 * Maps a menu choice to a file name, looks that file up from the document's program folder, reads
 * it as a sPatch file and appends its first layer to the current object. The object is touched
 * only once the file has been found and read, so both failure messages leave the scene unchanged.
 * insertShape itself requires only a current object; shown and editable are tested separately, by
 * shapeInsertEnabled.
 */
#include "app/scene/shape_insert.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <string>

#include "app/data_paths.h"
#include "app/ui/ui_services.h"
#include "document/quon_doc.h"
#include "io/spatch/spatch_reader.h"

QString shapeFileName(LibraryShape shape)
{
    switch (shape) {
    case LibraryShape::Sphere: return QStringLiteral("Clip Shapes/sphere");
    case LibraryShape::Cylinder: return QStringLiteral("Clip Shapes/cylinder");
    case LibraryShape::Cone: return QStringLiteral("Clip Shapes/cone");
    case LibraryShape::Circle4: return QStringLiteral("Clip Shapes/circle (4 pts)");
    case LibraryShape::Circle8: return QStringLiteral("Clip Shapes/circle (8 pts)");
    case LibraryShape::Box: return QStringLiteral("Clip Shapes/cube");
    case LibraryShape::Grid: return QStringLiteral("Clip Shapes/grid");
    case LibraryShape::Square: return QStringLiteral("Clip Shapes/square");
    }
    // Reached only by a value outside the enumeration. Without a default label, compilers can warn
    // when a new shape lacks its case.
    return {};
}

bool shapeInsertEnabled(const CQuonDoc& doc)
{
    const CSpatchObj* object = doc.currentObject();
    return object && object->editable && object->shown;
}

bool insertShape(CQuonDoc& doc, UiServices& ui, QWidget* parent, LibraryShape shape)
{
    CSpatchObj* object = doc.currentObject();
    if (!object)
        return false;
    const QString path = findDataFile(QString::fromStdString(doc.programFolder), shapeFileName(shape));
    if (!QFileInfo(path).isFile()) {
        ui.message(parent, QCoreApplication::translate("Message", "fail to create"),
                   QCoreApplication::translate("Message", "error"), MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    ui.setWaitCursor(true);
    SpatchReadResult read;
    std::string error;
    // A file that reads well but holds no layer counts as a failure too, which is what makes
    // front() valid below.
    const bool ok = readSpatchPath(path.toStdString(), 1, read, error) && !read.layers.empty();
    ui.setWaitCursor(false);
    if (!ok) {
        ui.message(parent, QCoreApplication::translate("Message", "モデルの作成に失敗しました"),
                   QCoreApplication::translate("Message", "エラー"), MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    // The old count separates old vertices from new, relying on appendGeometry to add at the end:
    // with 10 before and 6 added, indexes 0 to 9 are unselected and 10 to 15 selected.
    const size_t before = object->vertices.size();
    object->appendGeometry(*read.layers.front());
    for (size_t i = 0; i < object->vertices.size(); ++i)
        object->selectVertex(object->vertices[i].get(), i >= before ? 1 : 0);
    doc.redrawViewports();
    return true;
}
