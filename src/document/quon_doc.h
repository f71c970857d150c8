// CQuonDoc: the single scene document. It owns the objects, lights,
// materials, cameras, clipboard object and settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/doc_window.h"
#include "document/scene_material.h"
#include "document/undo_history.h"
#include "model/mirror_axes.h"
#include "model/soft_falloff.h"
#include "model/spatch_obj.h"
#include "scene/reference_picture.h"
#include "scene/scene_light.h"
#include "scene/view_camera.h"
#include "scene/view_switches.h"
#include "settings/app_settings.h"
#include "settings/settings_file.h"

class UserMessages;

// Desktop: the settings file is read at construction and written at
// destruction. Batch (the command-line converter): defaults only, nothing
// read or written.
enum class DocumentMode { Desktop, Batch };

struct RegisteredWindow {
    DocWindow* window = nullptr;  // not owned
    int role = 0;
};

// The process's current directory ("." if it cannot be had).
std::string currentDirectory();

class CQuonDoc {
public:
    QuadSearchSwitches quadSearchSwitches;
    AppSettings settings;
    std::vector<RegisteredWindow> windows;
    std::vector<std::unique_ptr<CSpatchObj>> objects;
    std::vector<std::unique_ptr<SceneLight>> lights;
    std::vector<std::unique_ptr<SceneMaterial>> materials;
    ViewCamera viewCameras[kWindowCount];
    ViewCamera memoCameras[kWindowCount];
    ViewSwitches viewSwitches;  // per-window drawing switches, not saved
    // The pictures the windows show behind the grid; saved in the scene file.
    ReferencePictures referencePictures;
    CSpatchObj clipboard;
    float nearDistance = 0.05f;
    // Where the program started: a local help page and shape library there
    // come first.
    std::string programFolder;
    // Where quon.ini is read and written (the program folder unless the
    // desktop program chose another).
    std::string settingsFolder;
    int activeWindow = 0;
    int axisLockX = 1;
    int axisLockY = 1;
    int axisLockZ = 1;
    int englishMessages = 1;
    // The planes of mirror editing (Model > Mirror Editing), for every
    // object; kept in the scene file, off in a new scene.
    MirrorAxes mirrorEditing;
    // How the mouse transforms reach beyond the selection and onto other
    // points; scene state, kept in the scene file.
    SoftSelection softSelection;
    int snapToPoints = 0;

    // Undo and redo of the scene's edits; File > New starts it afresh.
    UndoHistory history;
    // The scene file the scene was opened from or saved to; empty for a
    // scene that has none yet. File > New empties it.
    std::string sceneFilePath;
    // Where a scene without a scene file of its own came from: the sPatch
    // file the program started with, or the scene file a recovered scene
    // was kept for. It names the window, and Save starts from it. Opening,
    // saving and File > New empty it.
    std::string sceneOriginPath;
    bool sceneRecovered = false;

    DocumentMode mode = DocumentMode::Desktop;
    // What loading the settings file at construction had to say (empty when
    // all went well); the desktop program shows it once its frame is up.
    std::string settingsMessage;

    // Loads the settings in Desktop mode from `settingsFolder`, which is
    // `startFolder` (the current directory unless a test or tool says
    // otherwise) when empty.
    explicit CQuonDoc(DocumentMode mode = DocumentMode::Desktop, std::string startFolder = currentDirectory(),
                      std::string settingsFolder = std::string());
    ~CQuonDoc();
    CQuonDoc(const CQuonDoc&) = delete;
    CQuonDoc& operator=(const CQuonDoc&) = delete;

    // File > New and the start of the program: the cameras of a new scene,
    // no objects, lights, materials or reference pictures; settings, memo cameras, clipboard and
    // window registry stay. From the second call on, the panels are emptied.
    bool onNewDocument();

    // --- lists
    CSpatchObj* newObject();
    SceneLight* newLight();
    SceneMaterial* newMaterial();
    void clearObjects();
    void clearLights();
    void clearMaterials();
    void numberObjects();
    void numberLights();
    void numberMaterials();
    CSpatchObj* currentObject() const;
    SceneLight* currentLight() const;

    // --- the shared name space of objects, lights and materials
    bool isNameUsed(const std::string& name) const;
    // The first unused of base, countedBase01 ... 09, 10, 11, ...
    std::string makeUniqueName(const std::string& base, const std::string& countedBase) const;
    std::string makeUniqueName(const std::string& base) const { return makeUniqueName(base, base); }

    // The object panel's New: a new object named from "patch_obj_00" /
    // "patch_obj_" with a random colour (the panel then makes it current).
    CSpatchObj* addNewObject();
    // The object panel's Copy: a new object named from source's name +
    // "(copy)", a random colour, and source's geometry (not its flags).
    CSpatchObj* addObjectCopy(CSpatchObj& source);
    // The material panel's New: a material named from "material_00" /
    // "material_".
    SceneMaterial* addNewMaterial();

    // --- window registry
    void registerWindow(DocWindow* window, int role);
    // Drops every entry of the window (a window that is destroyed first).
    void unregisterWindow(DocWindow* window);
    void clearWindows();
    DocWindow* findWindow(int role) const;
    void redrawViewports();
    // After Undo, Redo or Open: the panels and the four windows show the
    // scene as it now is.
    void showReplacedScene();

    // --- Edit menu: Copy, Cut, Paste (clipboard_commands.cpp)
    bool canCopy() const;
    bool canCut() const { return canCopy(); }
    bool canPaste() const;
    // Each returns true when it changed something; a refusal is reported
    // through `messages` and leaves the document as it was.
    bool copy();
    bool cut(UserMessages& messages);
    bool paste(UserMessages& messages);

    // --- settings file (Desktop mode only; Batch does nothing)
    std::string loadSettings();
    // The save at exit (see SaveSettingsFileAtExit), once: the program calls
    // it while it can still show a message, destruction only if it did not.
    std::string saveSettings();

private:
    int newDocumentCalls_ = 0;
    SettingsFileState settingsFile_;
    bool settingsSaved_ = false;
};
