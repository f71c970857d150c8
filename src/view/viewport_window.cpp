// Finding an editing window in the document's window registry.
#include "view/viewport_window.h"

#include "document/quon_doc.h"

ViewportWindow* findViewport(const CQuonDoc& doc, int windowIndex)
{
    if (windowIndex < 0 || windowIndex >= kWindowCount)
        return nullptr;
    return dynamic_cast<ViewportWindow*>(doc.findWindow(viewportRole(windowIndex)));
}
