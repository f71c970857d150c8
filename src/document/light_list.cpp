/*
 * Edits the document's light list and the `current` flag stored on its lights. New lights and
 * copies take their names from the name space shared with objects and materials. None of the edits
 * redraws anything: the caller follows up with redrawLightWindows.
 */
#include "document/light_list.h"

#include <algorithm>

#include "document/object_edits.h"
#include "document/quon_doc.h"
#include "model/base_obj.h"

std::string deleteQuestion(const std::string& name)
{
    return "delete " + name + "?";
}

std::string firstFreeLightName(const CQuonDoc& doc)
{
    return doc.makeUniqueName("light_00", "light_");
}

std::string firstFreeCopyName(const CQuonDoc& doc, const std::string& name)
{
    return doc.makeUniqueName(name + "(copy)");
}

SceneLight& addNewLight(CQuonDoc& doc)
{
    const std::string name = firstFreeLightName(doc);
    SceneLight& light = *doc.newLight();
    light.name = name;
    light.color = packColour(255, 255, 255);
    return light;
}

SceneLight& addLightCopy(CQuonDoc& doc, const SceneLight& source)
{
    // The free name is found before the new light joins the list. Growing the list does not move
    // `source`, because the lights are held by pointer.
    const std::string name = firstFreeCopyName(doc, source.name);
    SceneLight& light = *doc.newLight();
    // The assignment also overwrites the name and `current`, so both are set after it; otherwise
    // the copy of a current light would be current too.
    light = source;
    light.name = name;
    light.current = 0;
    return light;
}

bool deleteLight(CQuonDoc& doc, const SceneLight& light)
{
    auto& lights = doc.lights;
    // Lights are matched by address, not by name. After the erase, the caller's reference is
    // dangling.
    const auto it = std::find_if(lights.begin(), lights.end(), [&](const auto& l) { return l.get() == &light; });
    if (it == lights.end())
        return false;
    lights.erase(it);
    return true;
}

SceneLight* selectLightsNamed(CQuonDoc& doc, const std::string& name)
{
    // Flags are rewritten on the whole list, so an earlier choice is dropped even when no name
    // matches.
    for (const auto& light : doc.lights)
        light->current = !name.empty() && light->name == name ? 1 : 0;
    return doc.currentLight();
}

bool renameLight(CQuonDoc& doc, SceneLight& light, const std::string& name)
{
    if (!isNameAcceptable(doc, name))
        return false;
    light.name = name;
    return true;
}

void redrawLightWindows(CQuonDoc& doc, const SceneLight& light)
{
    if (!light.shown)
        return;
    // Window 2, for example, is looked up as role 11 + 2 = 13; a role with no registered window is
    // skipped.
    for (int i = 0; i < kWindowCount; ++i)
        if (doc.viewSwitches.showLights[i])
            if (DocWindow* w = doc.findWindow(viewportRole(i)))
                w->redraw();
}
