// CQuonDoc: the single scene document. It owns the objects, lights,
// materials, cameras, clipboard object and settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/scene_material.h"
#include "model/spatch_obj.h"
#include "scene/scene_light.h"
#include "settings/app_settings.h"
#include "view/view_camera.h"
#include "view/view_switches.h"

class CQuonDoc {
public:
    QuadSearchSwitches quadSearchSwitches;
    AppSettings settings;
    std::vector<std::unique_ptr<CSpatchObj>> objects;
    std::vector<std::unique_ptr<SceneLight>> lights;
    std::vector<std::unique_ptr<SceneMaterial>> materials;
    ViewCamera viewCameras[kWindowCount];
    ViewCamera memoCameras[kWindowCount];
    ViewSwitches viewSwitches;  // per-window drawing switches, not saved
    CSpatchObj clipboard;
    float nearDistance = 0.05f;
    std::string programFolder;
    int activeWindow = 0;
    int axisLockX = 1;
    int axisLockY = 1;
    int axisLockZ = 1;
    int englishMessages = 1;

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
    bool isNameUsed(const std::string& name) const;
};
