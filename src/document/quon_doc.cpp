// The document's life (construction, new scene, destruction), its lists,
// names and window registry.
#include "document/quon_doc.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <string_view>
#include <unordered_set>

#include "document/active_document.h"
#include "document/random_colour.h"
#include "document/unique_name.h"
#include "settings/settings_file.h"

std::string currentDirectory()
{
    std::string buffer(256, '\0');
    // ERANGE means the path and its terminating null did not fit, so the buffer doubles (256, 512,
    // 1024 ...) until they do. Any other error, such as a current directory that was removed, ends
    // the loop with ".".
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return ".";
        buffer.resize(buffer.size() * 2);
    }
    // Cuts off the null bytes left after the path, which would otherwise count towards the
    // string's size.
    buffer.resize(buffer.find('\0'));
    return buffer;
}

CQuonDoc::CQuonDoc(DocumentMode documentMode, std::string startFolder, std::string settingsFolderOrEmpty)
    : programFolder(std::move(startFolder)), settingsFolder(std::move(settingsFolderOrEmpty)), mode(documentMode)
{
    // Has to be settled before loadSettings, which reads from this folder.
    if (settingsFolder.empty())
        settingsFolder = programFolder;
    // Every other field starts with its initial value from the declarations.
    settingsMessage = loadSettings();
}

CQuonDoc::~CQuonDoc()
{
    // Drops only the registry's entries; the windows themselves are not owned.
    clearWindows();
    clearObjects();
    clearLights();
    clearMaterials();
    if (mode == DocumentMode::Desktop && !settingsSaved_) {
        // No window is left to show a failure in.
        const std::string message = saveSettings();
        if (!message.empty())
            std::cerr << message << '\n';
    }
    // Another document may have been recorded in the meantime; only this one's own entry is
    // withdrawn, so that ActiveDocument never returns it once destroyed.
    if (ActiveDocument() == this)
        setActiveDocument(nullptr);
}

std::string CQuonDoc::loadSettings()
{
    if (mode != DocumentMode::Desktop)
        return {};
    return LoadSettingsFile(settingsFolder, settings, settingsFile_);
}

std::string CQuonDoc::saveSettings()
{
    if (mode != DocumentMode::Desktop)
        return {};
    // Set before the outcome is known, so the destructor does not repeat a save that failed and
    // was already reported to the caller.
    settingsSaved_ = true;
    return SaveSettingsFileAtExit(settingsFolder, settings, settingsFile_);
}

bool CQuonDoc::onNewDocument()
{
    struct NewSceneCamera {
        Vector3 location;
        int projection;
        int setsFixedAspect;  // B shows the render frame; the others keep theirs
    };
    static const NewSceneCamera table[kWindowCount] = {
        {{0, 10, 0}, 1, 0},
        {{10, 10, -10}, 0, 1},
        {{0, 0, -10}, 1, 0},
        {{10, 0, 0}, 1, 0},
    };
    // The cameras are reset in place: a field not assigned here carries over from the former
    // scene.
    for (int i = 0; i < kWindowCount; ++i) {
        ViewCamera& c = viewCameras[i];
        c.look_at.set(0, 0, 0);
        c.angle = 40.0f;
        c.roll = 0.0f;
        c.location = table[i].location;
        c.projection = table[i].projection;
        if (table[i].setsFixedAspect)
            c.fixedAspect = 1;
    }

    clearObjects();
    clearLights();
    clearMaterials();
    referencePictures = ReferencePictures();
    mirrorEditing = MirrorAxes();
    softSelection = SoftSelection();
    snapToPoints = 0;
    redrawViewports();

    // At start-up the panels are still empty.
    if (newDocumentCalls_++ > 0) {
        // Reached from the second call on, as the count is tested before it is raised. A role that
        // no window has registered is skipped.
        for (int role : {kRoleObjectPanel, kRoleLightPanel, kRoleMaterialPanel, kRoleEtcPanel})
            if (DocWindow* panel = findWindow(role))
                panel->clearForNewDocument();
    }
    // Runs after the lists and editing settings are reset, so the history is handed the new scene
    // and not the former one.
    history.reset(*this);
    sceneFilePath.clear();
    sceneOriginPath.clear();
    sceneRecovered = false;
    return true;
}

void CQuonDoc::showReplacedScene()
{
    for (int role : {kRoleObjectPanel, kRoleLightPanel, kRoleMaterialPanel, kRoleEtcPanel})
        if (DocWindow* panel = findWindow(role))
            panel->sceneReplaced();
    redrawViewports();
}

// --- lists

CSpatchObj* CQuonDoc::newObject()
{
    // The list holds owning pointers, so the returned address stays valid while the vector grows,
    // until the object is erased or the list cleared. The name is left for the caller to set.
    objects.push_back(std::make_unique<CSpatchObj>());
    return objects.back().get();
}

SceneLight* CQuonDoc::newLight()
{
    lights.push_back(std::make_unique<SceneLight>());
    return lights.back().get();
}

SceneMaterial* CQuonDoc::newMaterial()
{
    materials.push_back(std::make_unique<SceneMaterial>());
    return materials.back().get();
}

void CQuonDoc::clearObjects()
{
    objects.clear();
}

void CQuonDoc::clearLights()
{
    lights.clear();
}

void CQuonDoc::clearMaterials()
{
    materials.clear();
}

void CQuonDoc::numberObjects()
{
    // Adding an object does not set its index, so the numbers hold only until the list next
    // changes and this must run again.
    for (size_t i = 0; i < objects.size(); ++i)
        objects[i]->index = int(i);
}

void CQuonDoc::numberLights()
{
    for (size_t i = 0; i < lights.size(); ++i)
        lights[i]->index = int(i);
}

void CQuonDoc::numberMaterials()
{
    for (size_t i = 0; i < materials.size(); ++i)
        materials[i]->index = int(i);
}

CSpatchObj* CQuonDoc::currentObject() const
{
    for (const auto& o : objects)
        if (o->current == 1)
            return o.get();
    return nullptr;
}

SceneLight* CQuonDoc::currentLight() const
{
    // Lights that share a name can be marked together; the first in list order is returned.
    for (const auto& l : lights)
        if (l->current == 1)
            return l.get();
    return nullptr;
}

// --- names

bool CQuonDoc::isNameUsed(const std::string& name) const
{
    // The comparison is exact, so "Box" and "box" are two different names here, although the
    // panels' trees sort them side by side.
    const auto same = [&](const auto& item) { return item->name == name; };
    return std::any_of(objects.begin(), objects.end(), same) || std::any_of(lights.begin(), lights.end(), same) ||
           std::any_of(materials.begin(), materials.end(), same);
}

std::string CQuonDoc::makeUniqueName(const std::string& base, const std::string& countedBase) const
{
    // One pass over the scene's names rather than one per candidate: with
    // a thousand patch_obj_ names New would otherwise compare a million times.
    std::unordered_set<std::string_view> used;
    // The set refers to the names inside the items instead of copying them, so the lists must not
    // change before uniqueName returns.
    used.reserve(objects.size() + lights.size() + materials.size());
    const auto collect = [&used](const auto& list) {
        for (const auto& item : list)
            used.insert(item->name);
    };
    collect(objects);
    collect(lights);
    collect(materials);
    return uniqueName(base, countedBase, [&used](const std::string& name) { return used.count(name) > 0; });
}

CSpatchObj* CQuonDoc::addNewObject()
{
    // Lights and materials count as well: a light called patch_obj_00 makes the first object
    // patch_obj_01.
    const std::string name = makeUniqueName("patch_obj_00", "patch_obj_");
    CSpatchObj* object = newObject();
    object->name = name;
    object->colour = randomColour();
    return object;
}

SceneMaterial* CQuonDoc::addNewMaterial()
{
    const std::string name = makeUniqueName("material_00", "material_");
    SceneMaterial* material = newMaterial();
    material->name = name;
    return material;
}

// --- window registry

void CQuonDoc::registerWindow(DocWindow* window, int role)
{
    windows.push_back({window, role});
}

void CQuonDoc::unregisterWindow(DocWindow* window)
{
    // The registry keeps bare pointers, so a window has to be dropped here before it is destroyed.
    // One registered under several roles loses all its entries.
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [window](const RegisteredWindow& w) { return w.window == window; }),
                  windows.end());
}

void CQuonDoc::clearWindows()
{
    windows.clear();
}

DocWindow* CQuonDoc::findWindow(int role) const
{
    // When two windows share a role, the one registered earlier is returned.
    for (const RegisteredWindow& w : windows)
        if (w.role == role)
            return w.window;
    return nullptr;
}

void CQuonDoc::redrawViewports()
{
    // Window indices 0 to 3 become roles 11 to 14; a window not registered is passed over, so this
    // also works with an empty registry.
    for (int i = 0; i < kWindowCount; ++i)
        if (DocWindow* w = findWindow(viewportRole(i)))
            w->redraw();
}
