// Message boxes and small queries shared by the scene commands.
#pragma once

class CQuonDoc;
class CSpatchObj;
class QWidget;
class UiServices;

// "オブジェクトが選択されていません" with caption "エラー".
void showNoObjectMessage(UiServices& ui, QWidget* parent);

// The first object whose current flag is set, or null.
CSpatchObj* currentObjectOf(const CQuonDoc& doc);
