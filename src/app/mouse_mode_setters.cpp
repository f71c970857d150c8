#include "app/mouse_mode_setters.h"

#include "app/active_document.h"
#include "app/frame/mouse_status_dialog.h"
#include "app/window_registry.h"
#include "app/window_roles.h"
#include "document/quon_doc.h"

static MouseStatusDialog* statusDialog()
{
    return findAppWindowAs<MouseStatusDialog>(role::MouseStatusDialog);
}

void SetLeftMouseMode(int mode)
{
    if (CQuonDoc* doc = ActiveDocument())
        doc->settings.leftMode = mode;
    if (MouseStatusDialog* status = statusDialog())
        status->showLeftMode(mode);
}

void SetRightMouseMode(int mode)
{
    if (CQuonDoc* doc = ActiveDocument())
        doc->settings.rightMode = mode;
    if (MouseStatusDialog* status = statusDialog())
        status->showRightMode(mode);
}

void SetMiddleMouseMode(int mode)
{
    if (CQuonDoc* doc = ActiveDocument())
        doc->settings.middleMode = mode;
    if (MouseStatusDialog* status = statusDialog())
        status->showMiddleMode(mode);
}

void SetBothButtonsMode(int mode)
{
    if (CQuonDoc* doc = ActiveDocument())
        doc->settings.bothMode = mode;
}
