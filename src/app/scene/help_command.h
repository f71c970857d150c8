// Help: the user guide "help.html" opened with the desktop's viewer.
#pragma once

class CQuonDoc;
class QWidget;
class UiServices;

// Shows "ヘルプが見つかりませんでした" when the page is missing or cannot be opened.
void openHelp(const CQuonDoc& doc, UiServices& ui, QWidget* parent);
