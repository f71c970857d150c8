#include "app/scene/scene_messages.h"

#include "app/ui/ui_services.h"
#include "document/quon_doc.h"

void showNoObjectMessage(UiServices& ui, QWidget* parent)
{
    ui.message(parent, QStringLiteral("オブジェクトが選択されていません"), QStringLiteral("エラー"),
               MessageButtons::Ok, MessageIcon::Warning);
}

// TEMPORARY: forwards to the document's own query once that lands on main.
CSpatchObj* currentObjectOf(const CQuonDoc& doc)
{
    for (const auto& object : doc.objects) {
        if (object->current)
            return object.get();
    }
    return nullptr;
}
