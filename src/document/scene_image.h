// SceneImage: a frozen copy of what the user edits in a scene (objects with
// their cages, lights, materials), the one snapshot type behind undo and
// redo. Images share every piece that did not change between them: an
// object's image, its connectivity and its vertex chunks (model/cage_image.h)
// are shared, so an edit of one object of a large scene copies only what
// changed of that object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/cage_image.h"
#include "model/mirror_axes.h"
#include "model/soft_falloff.h"
#include "scene/reference_picture.h"
#include "scene/scene_light.h"

class CBaseObj;
class CQuonDoc;
class CSpatchObj;

// One object: its properties and its cage.
struct ObjectImage {
    int id = 0;  // which live object this is, across images
    std::string name;
    uint32_t colour = 0;
    int exportEnabled = 1;
    int shown = 1;
    int noShadow = 0;
    int editable = 1;
    int current = 0;
    int useMotionBlur = 0;
    int motionBlurTargetId = -1;  // the id of the target object, -1 for none
    std::shared_ptr<const CageTopology> topology;
    VertexChunks chunks;

    // Equal in everything but `current` and the cage.
    bool samePropertiesAs(const ObjectImage& o) const;
};

using LightImages = std::vector<SceneLight>;
using MaterialNames = std::vector<std::string>;

struct SceneImage {
    std::vector<std::shared_ptr<const ObjectImage>> objects;
    std::shared_ptr<const LightImages> lights;
    std::shared_ptr<const MaterialNames> materials;
    std::shared_ptr<const ReferencePictures> pictures;  // null: no window has one
    // The planes of mirror editing: turning one on or off is a step too.
    MirrorAxes mirrorEditing;
    // How the mouse drags reach beyond the selection: a switch turned is a
    // step too, and the wheel's radius belongs to the drag's step.
    SoftSelection softSelection;
    int snapToPoints = 0;
};

// How far a step may reach into the cages. A step that only moves vertices
// or changes their flags (a translate, scale, rotate or noise drag) leaves
// every curve and knot as it was, so the capture at its end compares the
// vertices alone; anything else has the whole cage compared.
enum class StepReach { Anything, VerticesOnly };

// What changed between an image and the scene it was compared with.
struct SceneChange {
    bool content = false;    // geometry, properties, lists, lights, materials
    bool selection = false;  // vertex selection, the current object or light
    bool any() const { return content || selection; }
};

// Gives each live object a stable id, so that images can name objects that
// were deleted and come back (as new objects) on undo.
class ObjectIds {
public:
    // The object's id, a new one for an object not seen before.
    int idOf(const CSpatchObj* object);
    // The id of an object already known, -1 for any other pointer.
    int find(const CBaseObj* object) const;
    CSpatchObj* objectOf(int id) const;
    void bind(int id, CSpatchObj* object);
    // Forgets every object not in the document.
    void keepOnly(const CQuonDoc& doc);
    void clear();

private:
    std::unordered_map<const CBaseObj*, int> ids_;
    std::unordered_map<int, CSpatchObj*> objects_;
    int next_ = 1;
};

// Images the document as it is now; every piece equal to its counterpart
// in `previous` (matched by object id) is shared with it. `change` says
// what differs from `previous`. Renumbers the objects' vertices and curves.
SceneImage captureScene(CQuonDoc& doc, const SceneImage& previous, ObjectIds& ids, SceneChange& change,
                        StepReach reach = StepReach::Anything);

// Makes the document's objects, lights and materials what `target` holds,
// given that they are what `present` holds. Objects equal in both are not
// touched; an object whose cage only moved gets its vertices back in place;
// others are rebuilt. The caller refreshes windows and panels.
void restoreScene(CQuonDoc& doc, const SceneImage& present, const SceneImage& target, ObjectIds& ids);
// The same, where built(i) may give target object i as a new object with
// its cage in place already (null: it is made from the image as ever).
void restoreScene(CQuonDoc& doc, const SceneImage& present, const SceneImage& target, ObjectIds& ids,
                  const std::function<std::unique_ptr<CSpatchObj>(size_t)>& built);

// The heap bytes of the pieces of `image` that none of `others` shares.
size_t unsharedBytes(const SceneImage& image, std::initializer_list<const SceneImage*> others = {});
