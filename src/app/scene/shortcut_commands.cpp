/*
 * Checks the current object and its selection, runs one point operation on it, and redraws.
 */
#include "app/scene/shortcut_commands.h"

#include "app/scene/scene_messages.h"
#include "app/widget_window.h"
#include "document/quon_doc.h"

void runPointCommand(CQuonDoc& doc, UiServices& ui, PointCommand command)
{
    CSpatchObj* object = doc.currentObject();
    if (!object) {
        showNoObjectMessage(ui, findWidget(doc, kRolePaneA));
        return;
    }
    // Leaving here also saves the redraw. Select-connected needs a selected point to start from,
    // and the other two would change nothing.
    if (object->countSelected() == 0)
        return;
    switch (command) {
    case PointCommand::SelectConnected: object->selectConnected(); break;
    case PointCommand::UnselectAll: object->selectAllVertices(0); break;
    case PointCommand::DeleteSelected: object->deleteSelectedVertices(); break;
    }
    doc.redrawViewports();
}
