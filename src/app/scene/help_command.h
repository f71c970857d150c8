// Help: the user guide "help.html" opened with the desktop's viewer.
#pragma once

#include <QStringList>

class CQuonDoc;
class QWidget;
class UiServices;

// Shows "ヘルプが見つかりませんでした" when the page is missing or cannot be
// opened. The page is looked for in the program folder, then in `dataFolders`.
void openHelp(const CQuonDoc& doc, UiServices& ui, QWidget* parent, const QStringList& dataFolders);
void openHelp(const CQuonDoc& doc, UiServices& ui, QWidget* parent);
