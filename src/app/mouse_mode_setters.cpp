/*
 * Stores the mode of a mouse button in the active document's settings, then shows it in the status
 * dialog registered for that document. Without an active document a call does nothing.
 */
#include "app/mouse_mode_setters.h"

#include "app/widget_window.h"
#include "document/active_document.h"
#include "document/quon_doc.h"

static MouseModeDisplay* statusDialog(const CQuonDoc& doc)
{
    // A cast across to the interface; it gives null if the widget found does not implement it.
    return dynamic_cast<MouseModeDisplay*>(findWidget(doc, kRoleMouseStatusDialog));
}

void SetLeftMouseMode(int mode)
{
    CQuonDoc* doc = ActiveDocument();
    if (!doc)
        return;
    // Stored first, so the mode takes effect even when no status dialog is there to show it.
    doc->settings.leftMode = mode;
    if (MouseModeDisplay* status = statusDialog(*doc))
        status->showLeftMode(mode);
}

void SetRightMouseMode(int mode)
{
    CQuonDoc* doc = ActiveDocument();
    if (!doc)
        return;
    doc->settings.rightMode = mode;
    if (MouseModeDisplay* status = statusDialog(*doc))
        status->showRightMode(mode);
}

void SetMiddleMouseMode(int mode)
{
    CQuonDoc* doc = ActiveDocument();
    if (!doc)
        return;
    doc->settings.middleMode = mode;
    if (MouseModeDisplay* status = statusDialog(*doc))
        status->showMiddleMode(mode);
}

void SetBothButtonsMode(int mode)
{
    if (CQuonDoc* doc = ActiveDocument())
        doc->settings.bothMode = mode;
}
