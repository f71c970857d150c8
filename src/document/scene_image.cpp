// Capturing the scene into images that share unchanged pieces, restoring
// it from them, and what they cost.
#include "document/scene_image.h"

#include <algorithm>
#include <unordered_set>

#include "document/quon_doc.h"

// The id is not compared, because captureObject only calls this on images it has already matched
// by id. A changed `current` is reported there as a selection change instead.
bool ObjectImage::samePropertiesAs(const ObjectImage& o) const
{
    return name == o.name && colour == o.colour && exportEnabled == o.exportEnabled && shown == o.shown &&
           noShadow == o.noShadow && editable == o.editable && useMotionBlur == o.useMotionBlur &&
           motionBlurTargetId == o.motionBlurTargetId;
}

// --- ObjectIds

int ObjectIds::idOf(const CSpatchObj* object)
{
    auto it = ids_.find(object);
    if (it != ids_.end())
        return it->second;
    const int id = next_++;
    // The cast is needed because objectOf hands out writable pointers, while callers may ask for
    // an id with a const one.
    bind(id, const_cast<CSpatchObj*>(object));
    return id;
}

// Compares the address without following it, so null or an unregistered object gives -1 and no id
// is created. captureObject stores that -1 when there is no motion-blur target.
int ObjectIds::find(const CBaseObj* object) const
{
    auto it = ids_.find(object);
    return it == ids_.end() ? -1 : it->second;
}

CSpatchObj* ObjectIds::objectOf(int id) const
{
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second;
}

void ObjectIds::bind(int id, CSpatchObj* object)
{
    // An id names one object at a time: an object that held it before loses its entry, so that two
    // objects cannot answer to the same id.
    auto old = objects_.find(id);
    if (old != objects_.end())
        ids_.erase(old->second);
    ids_[object] = id;
    objects_[id] = object;
    // Ids handed out later stay above any bound one: binding 7 while next_ is 3 moves next_ to 8.
    if (id >= next_)
        next_ = id + 1;
}

// next_ is not lowered, so the id of a removed object is not given to a new one and older images
// can still name it. Dropping the removed addresses matters too: an object allocated later at the
// same address would otherwise be taken for the old one.
void ObjectIds::keepOnly(const CQuonDoc& doc)
{
    std::unordered_map<const CBaseObj*, int> kept;
    std::unordered_map<int, CSpatchObj*> keptObjects;
    for (const auto& object : doc.objects) {
        auto it = ids_.find(object.get());
        if (it != ids_.end()) {
            kept.emplace(object.get(), it->second);
            keptObjects.emplace(it->second, object.get());
        }
    }
    ids_ = std::move(kept);
    objects_ = std::move(keptObjects);
}

// next_ keeps its value, so ids given before the clear are not handed out again.
void ObjectIds::clear()
{
    ids_.clear();
    objects_.clear();
}

// --- capture

namespace {

// Builds a fresh image, takes over the topology and the vertex chunks of `previous` where they
// still match, and returns null if nothing differs. Null therefore implies that there is a
// `previous` to keep. The flags in `change` are raised but not lowered, so they add up over the
// objects.
std::shared_ptr<const ObjectImage> captureObject(CSpatchObj& object, const ObjectImage* previous, ObjectIds& ids,
                                                 SceneChange& change, StepReach reach)
{
    auto image = std::make_shared<ObjectImage>();
    image->id = ids.idOf(&object);
    image->name = object.name;
    image->colour = object.colour;
    image->exportEnabled = object.exportEnabled;
    image->shown = object.shown;
    image->noShadow = object.noShadow;
    image->editable = object.editable;
    image->current = object.current;
    image->useMotionBlur = object.useMotionBlur;
    image->motionBlurTargetId = ids.find(object.motionBlurTarget);

    CageChange cage;
    // The counts guard the shortcut against a step that reached further
    // than it said.
    const bool cageKept = previous && reach == StepReach::VerticesOnly &&
                          object.vertices.size() == vertexCountOf(previous->chunks) &&
                          object.curves.size() == previous->topology->curveCount();
    // The shortcut skips the renumbering and the topology comparison. A step that said
    // VerticesOnly but went from 100 vertices to 99 fails the count above and takes the full path.
    if (cageKept) {
        image->topology = previous->topology;
    } else {
        object.numberVertices();
        object.numberCurves();
        // A matching topology is shared by pointer, not copied. restoreObject relies on that: the
        // same pointer tells it that the vertices can be put back in place.
        if (previous && topologyMatches(object, *previous->topology)) {
            image->topology = previous->topology;
        } else {
            image->topology = captureTopology(object);
            cage.content = true;
        }
    }
    static const VertexChunks none;
    image->chunks = captureVertices(object, previous ? previous->chunks : none, cage);

    // An object without a previous image counts as changed content, whatever it holds.
    if (!previous || !image->samePropertiesAs(*previous))
        cage.content = true;
    if (previous && image->current != previous->current)
        cage.selection = true;
    change.content |= cage.content;
    change.selection |= cage.selection;
    if (previous && !cage.content && !cage.selection && image->topology == previous->topology)
        return nullptr;  // the caller keeps `previous`
    return image;
}

}  // namespace

SceneImage captureScene(CQuonDoc& doc, const SceneImage& previous, ObjectIds& ids, SceneChange& change,
                        StepReach reach)
{
    // Holds pointers to the shared_ptrs inside `previous`, so that an unchanged image is shared by
    // copying its pointer. `previous` must stay unaltered until the loop ends.
    std::unordered_map<int, const std::shared_ptr<const ObjectImage>*> before;
    for (const auto& image : previous.objects)
        before.emplace(image->id, &image);

    // Every object has its id before any motion-blur target is looked up.
    for (const auto& object : doc.objects)
        ids.idOf(object.get());
    SceneImage next;
    next.objects.reserve(doc.objects.size());
    for (size_t i = 0; i < doc.objects.size(); ++i) {
        CSpatchObj& object = *doc.objects[i];
        auto it = before.find(ids.idOf(&object));
        const std::shared_ptr<const ObjectImage>* old = it == before.end() ? nullptr : it->second;
        auto image = captureObject(object, old ? old->get() : nullptr, ids, change, reach);
        // A null image means unchanged, which captureObject returns only when it was given an old
        // one, so `old` is not null here.
        next.objects.push_back(image ? std::move(image) : *old);
        // The list itself: objects added, removed or reordered.
        if (i >= previous.objects.size() || previous.objects[i]->id != next.objects.back()->id)
            change.content = true;
    }
    // Catches removals at the end of the list: going from ids 1, 2, 3 to 1, 2, the loop finds each
    // position equal. Going to 1, 3 already differs at the second position.
    if (previous.objects.size() != next.objects.size())
        change.content = true;
    ids.keepOnly(doc);

    auto lights = std::make_shared<LightImages>();
    lights->reserve(doc.lights.size());
    for (const auto& light : doc.lights)
        lights->push_back(*light);
    const LightImages* oldLights = previous.lights.get();
    // With no previous list, an empty one counts as unchanged, though it is still stored below as
    // a list of its own.
    bool lightsSame = oldLights ? oldLights->size() == lights->size() : lights->empty();
    bool currentSame = true;
    // Stops after the first light whose fields differ. currentSame may then be incomplete, but the
    // new list is stored and content is raised in any case.
    for (size_t i = 0; oldLights && lightsSame && i < lights->size(); ++i) {
        lightsSame = sameLightFields((*lights)[i], (*oldLights)[i]);
        currentSame &= (*lights)[i].current == (*oldLights)[i].current;
    }
    change.content |= !lightsSame;
    change.selection |= !currentSame;
    if (lightsSame && currentSame && oldLights)
        next.lights = previous.lights;
    else
        next.lights = std::move(lights);

    auto materials = std::make_shared<MaterialNames>();
    for (const auto& material : doc.materials)
        materials->push_back(material->name);
    // Unlike the lights, a missing previous list counts as a change even when the document has no
    // materials.
    if (previous.materials && *previous.materials == *materials) {
        next.materials = previous.materials;
    } else {
        next.materials = std::move(materials);
        change.content = true;
    }

    const bool anyPicture = std::any_of(doc.referencePictures.begin(), doc.referencePictures.end(),
                                        [](const ReferencePicture& picture) { return picture.present(); });
    // Null stands for no picture present, so a document whose entries are all absent matches a
    // previous null. When the last picture goes, next.pictures stays null and only the flag is
    // raised.
    const bool picturesSame = previous.pictures ? *previous.pictures == doc.referencePictures : !anyPicture;
    if (picturesSame)
        next.pictures = previous.pictures;
    else if (anyPicture)
        next.pictures = std::make_shared<ReferencePictures>(doc.referencePictures);
    change.content |= !picturesSame;
    next.mirrorEditing = doc.mirrorEditing;
    change.content |= !(next.mirrorEditing == previous.mirrorEditing);

    next.softSelection = doc.softSelection;
    next.snapToPoints = doc.snapToPoints;
    change.content |=
        !(next.softSelection == previous.softSelection) || next.snapToPoints != previous.snapToPoints;
    return next;
}

// --- restore

namespace {

// Leaves motionBlurTarget alone, since the target object may not exist yet; restoreScene sets it
// once the whole list is in place.
void restoreProperties(CSpatchObj& object, const ObjectImage& image)
{
    object.name = image.name;
    object.colour = image.colour;
    object.exportEnabled = image.exportEnabled;
    object.shown = image.shown;
    object.noShadow = image.noShadow;
    object.editable = image.editable;
    object.current = image.current;
    object.useMotionBlur = image.useMotionBlur;
}

void restoreObject(CSpatchObj& object, const ObjectImage* present, const ObjectImage& target)
{
    restoreProperties(object, target);
    // Compares pointers, not contents. A shared topology means that only the vertices can differ;
    // with another topology, or no present image, the cage is built from the target.
    if (present && present->topology == target.topology) {
        if (restoreVertices(object, present->chunks, target.chunks))
            object.surfacesDirty = 1;
        object.updateTangents();
    } else {
        buildCage(object, *target.topology, target.chunks);
    }
}

}  // namespace

void restoreScene(CQuonDoc& doc, const SceneImage& present, const SceneImage& target, ObjectIds& ids)
{
    // The null becomes an empty function, so each object that is not alive is made from its image.
    restoreScene(doc, present, target, ids, nullptr);
}

void restoreScene(CQuonDoc& doc, const SceneImage& present, const SceneImage& target, ObjectIds& ids,
                  const std::function<std::unique_ptr<CSpatchObj>(size_t)>& built)
{
    std::unordered_map<int, const ObjectImage*> now;
    for (const auto& image : present.objects)
        now.emplace(image->id, image.get());

    // Takes the objects out of the document by id, leaving null entries for the clear below to
    // drop. What remains here after the loop is not in the target.
    std::unordered_map<int, std::unique_ptr<CSpatchObj>> live;
    for (auto& object : doc.objects) {
        const int id = ids.idOf(object.get());
        live.emplace(id, std::move(object));
    }
    doc.objects.clear();
    for (size_t i = 0; i < target.objects.size(); ++i) {
        const auto& image = target.objects[i];
        auto it = live.find(image->id);
        std::unique_ptr<CSpatchObj> object;
        const ObjectImage* was = nullptr;
        bool cageBuilt = false;
        if (it != live.end()) {
            object = std::move(it->second);
            live.erase(it);
            auto n = now.find(image->id);
            was = n == now.end() ? nullptr : n->second;
        } else {
            // Asked only for objects that are not alive; `i` is the position in target.objects,
            // not an id.
            if (built)
                object = built(i);
            cageBuilt = object != nullptr;
            if (!object)
                object = std::make_unique<CSpatchObj>();
            // The new object takes over the id of the deleted one, so that older images and the
            // motion-blur targets below find it.
            ids.bind(image->id, object.get());
        }
        // A built object already has its cage and needs only its properties. For a live object,
        // equal pointers mean both scenes share the image, so it is left untouched. An object made
        // empty above has a null `was` and gets its cage built.
        if (cageBuilt)
            restoreProperties(*object, *image);
        else if (was != image.get())
            restoreObject(*object, was, *image);
        doc.objects.push_back(std::move(object));
    }
    live.clear();  // objects that the target does not have
    ids.keepOnly(doc);
    // Runs after all objects are bound, since a target may come later in the list. Untouched
    // objects are included: if their target was deleted and made again, its id is the same but its
    // address is new. An id that is not in the document gives null.
    for (size_t i = 0; i < doc.objects.size(); ++i) {
        const int targetId = target.objects[i]->motionBlurTargetId;
        doc.objects[i]->motionBlurTarget = targetId < 0 ? nullptr : ids.objectOf(targetId);
    }

    // A list shared by both images is left alone; a different one is replaced whole, and a null
    // one leaves the document's list empty.
    if (present.lights != target.lights) {
        doc.clearLights();
        if (target.lights) {
            for (const SceneLight& light : *target.lights)
                doc.lights.push_back(std::make_unique<SceneLight>(light));
        }
    }
    if (present.materials != target.materials) {
        doc.clearMaterials();
        if (target.materials) {
            for (const std::string& name : *target.materials)
                doc.newMaterial()->name = name;
        }
    }
    if (present.pictures != target.pictures)
        doc.referencePictures = target.pictures ? *target.pictures : ReferencePictures();
    doc.mirrorEditing = target.mirrorEditing;
    doc.softSelection = target.softSelection;
    doc.snapToPoints = target.snapToPoints;
    // Numbering comes last, when the lists have their final contents and order.
    doc.numberObjects();
    doc.numberLights();
    doc.numberMaterials();
}

size_t unsharedBytes(const SceneImage& image, std::initializer_list<const SceneImage*> others)
{
    std::unordered_set<const void*> shared;
    for (const SceneImage* other : others) {
        shared.insert(other->lights.get());
        shared.insert(other->materials.get());
        shared.insert(other->pictures.get());
        // Topologies and chunks are entered separately from their object image: a renamed object
        // has a new image but can still share its cage, which must not be counted again.
        for (const auto& object : other->objects) {
            shared.insert(object.get());
            shared.insert(object->topology.get());
            for (const auto& chunk : object->chunks)
                shared.insert(chunk.get());
        }
    }
    // The image itself and its object slots are counted even when every piece is shared.
    size_t total = sizeof(SceneImage) + image.objects.capacity() * sizeof(image.objects[0]);
    auto count = [&](const void* piece, size_t bytes) {
        // The insert both tests and marks, so a piece met twice within the image adds its bytes
        // once.
        if (piece && shared.insert(piece).second)
            total += bytes;
    };
    for (const auto& object : image.objects) {
        count(object.get(), sizeof(ObjectImage) + object->name.capacity() +
                                object->chunks.capacity() * sizeof(object->chunks[0]));
        count(object->topology.get(), object->topology->bytes());
        for (const auto& chunk : object->chunks)
            count(chunk.get(), chunk->bytes());
    }
    if (image.lights)
        count(image.lights.get(), sizeof(LightImages) + image.lights->capacity() * sizeof(SceneLight));
    if (image.materials)
        count(image.materials.get(), sizeof(MaterialNames) + image.materials->capacity() * sizeof(std::string));
    if (image.pictures) {
        size_t bytes = sizeof(ReferencePictures);
        for (const ReferencePicture& picture : *image.pictures)
            bytes += picture.path.capacity();
        count(image.pictures.get(), bytes);
    }
    return total;
}
