#include "app/scene/scene_messages.h"

#include "app/ui/ui_services.h"

void showNoObjectMessage(UiServices& ui, QWidget* parent)
{
    ui.message(parent, QStringLiteral("オブジェクトが選択されていません"), QStringLiteral("エラー"),
               MessageButtons::Ok, MessageIcon::Warning);
}

