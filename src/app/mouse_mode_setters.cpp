/*
 * Writes the mode of each mouse button into the active document's settings and, for left, right
 * and middle, passes it on to the status dialog registered for that document. Without an active
 * document the calls do nothing.
 */
#include "app/mouse_mode_setters.h"

#include "app/frame/mouse_status_dialog.h"
#include "app/widget_window.h"
#include "document/active_document.h"
#include "document/quon_doc.h"

static MouseStatusDialog* statusDialog(const CQuonDoc& doc)
{
    return findWidgetAs<MouseStatusDialog>(doc, kRoleMouseStatusDialog);
}

void SetLeftMouseMode(int mode)
{
    CQuonDoc* doc = ActiveDocument();
    if (!doc)
        return;
    // The setting is stored before the dialog is used, so the mode changes even when no status
    // dialog is found.
    doc->settings.leftMode = mode;
    if (MouseStatusDialog* status = statusDialog(*doc))
        status->showLeftMode(mode);
}

void SetRightMouseMode(int mode)
{
    CQuonDoc* doc = ActiveDocument();
    if (!doc)
        return;
    doc->settings.rightMode = mode;
    if (MouseStatusDialog* status = statusDialog(*doc))
        status->showRightMode(mode);
}

void SetMiddleMouseMode(int mode)
{
    CQuonDoc* doc = ActiveDocument();
    if (!doc)
        return;
    doc->settings.middleMode = mode;
    if (MouseStatusDialog* status = statusDialog(*doc))
        status->showMiddleMode(mode);
}

void SetBothButtonsMode(int mode)
{
    if (CQuonDoc* doc = ActiveDocument())
        doc->settings.bothMode = mode;
}
