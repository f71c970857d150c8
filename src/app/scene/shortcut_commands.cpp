#include "app/scene/shortcut_commands.h"

#include "app/redraw.h"
#include "app/scene/scene_messages.h"
#include "app/window_registry.h"
#include "app/window_roles.h"
#include "document/quon_doc.h"

void runPointCommand(CQuonDoc& doc, UiServices& ui, PointCommand command)
{
    CSpatchObj* object = currentObjectOf(doc);
    if (!object) {
        showNoObjectMessage(ui, findAppWindow(role::PaneA));
        return;
    }
    if (object->countSelected() == 0)
        return;
    switch (command) {
    case PointCommand::SelectConnected: object->selectConnected(); break;
    case PointCommand::UnselectAll: object->selectAllVertices(0); break;
    case PointCommand::DeleteSelected: object->deleteSelectedVertices(); break;
    }
    redrawEditWindows();
}
