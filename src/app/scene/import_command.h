// File > Import > sPatch: the Import Setting dialog, the file chooser, then
// the file's layers as new objects of the scene.
#pragma once

#include <QString>

class CQuonDoc;
class QWidget;
class UiServices;
struct ImportDialogValues;

// What the Import Setting dialog shows every time it opens.
ImportDialogValues importDialogDefaults();

// The whole command. Returns true when objects were added.
bool runImport(CQuonDoc& doc, UiServices& ui, QWidget* parent);

// The steps after the dialogs: the extension check, the read, naming,
// colouring and adding the objects, the redraw. A file that is not an
// sPatch scene shows "sPatchのファイルではありません" / "エラー" and adds nothing.
bool importSpatchFile(CQuonDoc& doc, UiServices& ui, QWidget* parent, const QString& path,
                      const ImportDialogValues& values);
