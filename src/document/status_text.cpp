/*
 * Hands text to the status bar window, looked up on each call.
 */
#include "document/status_text.h"

#include "document/quon_doc.h"

void showStatusText(const CQuonDoc& doc, const std::string& text)
{
    if (DocWindow* bar = doc.findWindow(kRoleStatusBar))
        bar->showStatusText(text);
}
