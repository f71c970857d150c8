/*
 * Wraps the shared no-selection warning, whose UTF-8 text and caption come from the document's
 * user messages.
 */
#include "app/scene/scene_messages.h"

#include "app/ui/ui_services.h"
#include "document/user_messages.h"

void showNoObjectMessage(UiServices& ui, QWidget* parent)
{
    ui.message(parent, QString::fromUtf8(kNoObjectSelectedText), QString::fromUtf8(kErrorCaption),
               MessageButtons::Ok, MessageIcon::Warning);
}
