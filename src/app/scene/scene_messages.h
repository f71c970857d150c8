// Message boxes and small queries shared by the scene commands.
#pragma once

class QWidget;
class UiServices;

// "オブジェクトが選択されていません" with caption "エラー".
void showNoObjectMessage(UiServices& ui, QWidget* parent);
