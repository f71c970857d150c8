// Help: the user guide "help.html" opened with the desktop's viewer, or in
// the program's own help window when the desktop has none.
#pragma once

#include <QStringList>

class CQuonDoc;
class QWidget;
class UiServices;

// Shows "ヘルプが見つかりませんでした" only when the page is missing. The page
// is looked for in the program folder, then in `dataFolders`.
void openHelp(const CQuonDoc& doc, UiServices& ui, QWidget* parent, const QStringList& dataFolders);
void openHelp(const CQuonDoc& doc, UiServices& ui, QWidget* parent);
