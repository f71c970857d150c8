/*
 * Builds a GlViewport wired to the caller's render handler, tool set and right-button menu, and
 * separately enters such a window in the registry.
 */
#include "app/view/edit_window_factory.h"

#include <QMenu>

#include "app/panes/pane_header.h"
#include "app/widget_window.h"
#include "document/quon_doc.h"
#include "view/gl/gl_viewport.h"

QWidget* createEditWindow(CQuonDoc& doc, int index, const EditWindowHooks& hooks, const PaneMenuProvider& menus)
{
    auto* window = new GlViewport(doc, index);
    window->mouseController().setRenderHandler(hooks.render);
    window->mouseController().setToolSet(hooks.tools);
    QObject::connect(window, &GlViewport::windowMenuRequested, window, [menus](int, const QPoint& at) {
        if (QMenu* menu = menus ? menus(CPaneHeader::windowMenuResource, 0) : nullptr)
            menu->exec(at);
    });
    return window;
}

void registerEditWindow(WidgetRegistrations& registrations, QWidget* window, int index)
{
    // A widget that is itself a DocWindow goes in directly, so redraws reach its own override;
    // others get a WidgetWindow adapter.
    if (auto* docWindow = dynamic_cast<DocWindow*>(window))
        registrations.addWindow(docWindow, viewportRole(index));
    else
        registrations.add(window, viewportRole(index));
}
