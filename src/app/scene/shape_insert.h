// Model > Insert: a library shape (a version-1 sPatch file of the folder
// "Clip Shapes") appended to the current object, its vertices selected.
#pragma once

#include <QString>

class CQuonDoc;
class QWidget;
class UiServices;

enum class LibraryShape { Sphere, Cylinder, Cone, Circle4, Circle8, Box, Grid, Square };

// The shape's file under the program folder, "Clip Shapes/cube" and so on.
QString shapeFileName(LibraryShape shape);

// Enabled when the current object is shown and editable.
bool shapeInsertEnabled(const CQuonDoc& doc);

// Returns true when the shape was inserted. A missing file shows "fail to
// create" / "error", a file that is no shape "モデルの作成に失敗しました" / "エラー".
bool insertShape(CQuonDoc& doc, UiServices& ui, QWidget* parent, LibraryShape shape);
