#include "tools/selection_commands.h"

#include "document/quon_doc.h"
#include "document/user_messages.h"
#include "view/viewport_window.h"

namespace {

// A new selection is drawn over each window's image.
void redrawVerticesEverywhere(const CQuonDoc& doc)
{
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i))
            w->redrawVertices();
}

// Hidden points must vanish, which only a full repaint does; windows that
// do not show points have nothing to lose.
void repaintWindowsShowingVertices(const CQuonDoc& doc)
{
    for (int i = 0; i < kWindowCount; ++i)
        if (ViewportWindow* w = findViewport(doc, i))
            if (doc.settings.showVertices[i])
                w->repaintNow();
}

// Points coming back are drawn over the image, and the curves through
// them; surfaces drawn over an image would hide what lies in front, so
// windows with surfaces are repainted in full.
void redrawAfterShowAll(const CQuonDoc& doc)
{
    for (int i = 0; i < kWindowCount; ++i) {
        ViewportWindow* w = findViewport(doc, i);
        if (!w)
            continue;
        if (doc.settings.showSurfaces[i]) {
            w->repaintNow();
            continue;
        }
        if (doc.settings.showVertices[i])
            w->redrawVertices();
        if (doc.settings.showCurves[i])
            w->redrawCurves();
    }
}

bool allSelected(const CSpatchObj& object)
{
    return size_t(object.countSelected()) == object.vertices.size();
}

// The command on the current object; false when it had nothing to do.
bool applyToObject(CSpatchObj& object, SelectCommand command)
{
    switch (command) {
    case SelectCommand::All:
        if (allSelected(object))
            return false;
        object.selectAllVertices(1);
        return true;
    case SelectCommand::None:
        if (object.countSelected() == 0)
            return false;
        object.selectAllVertices(0);
        return true;
    case SelectCommand::Inverse:
        if (object.vertices.empty())
            return false;
        object.invertSelection();
        return true;
    case SelectCommand::Invisible:
        if (object.vertices.empty())
            return false;
        object.selectInvisibleVertices();
        return true;
    case SelectCommand::Connected:
        if (object.countSelected() == 0)
            return false;
        object.selectConnected();
        return true;
    case SelectCommand::HideSelection:
        if (object.countSelected() == 0)
            return false;
        object.hideSelected();
        return true;
    case SelectCommand::ShowAll: break;  // not an action on one object
    }
    return false;
}

}  // namespace

bool selectCommandEnabled(const CQuonDoc& doc, SelectCommand command)
{
    if (command == SelectCommand::ShowAll)
        return !doc.objects.empty();
    const CSpatchObj* object = doc.currentObject();
    if (!object)
        return false;
    switch (command) {
    case SelectCommand::All: return true;
    case SelectCommand::Inverse: return !object->vertices.empty();
    case SelectCommand::Invisible: return object->countInvisible() > 0;
    case SelectCommand::None:
    case SelectCommand::Connected:
    case SelectCommand::HideSelection: return object->countSelected() > 0;
    case SelectCommand::ShowAll: break;
    }
    return false;
}

bool runSelectCommand(CQuonDoc& doc, SelectCommand command, UserMessages& messages)
{
    if (command == SelectCommand::ShowAll) {
        if (doc.objects.empty())
            return false;
        for (auto& object : doc.objects)
            object->showAllHidden();
        redrawAfterShowAll(doc);
        return true;
    }
    CSpatchObj* object = doc.currentObject();
    if (!object) {
        messages.showMessage(kNoObjectSelectedText, kErrorCaption);
        return false;
    }
    if (!applyToObject(*object, command))
        return false;
    if (command == SelectCommand::HideSelection)
        repaintWindowsShowingVertices(doc);
    else
        redrawVerticesEverywhere(doc);
    return true;
}
