/*
 * Shows the shared no-object warning, fetching its text and caption through coreText() at each
 * call.
 */
#include "app/scene/scene_messages.h"

#include "app/ui/core_text.h"
#include "app/ui/ui_services.h"
#include "document/user_messages.h"

void showNoObjectMessage(UiServices& ui, QWidget* parent)
{
    ui.message(parent, coreText(kNoObjectSelectedText), coreText(kErrorCaption), MessageButtons::Ok,
               MessageIcon::Warning);
}
