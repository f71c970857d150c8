// Reading the scene file with simdjson's on-demand parser: every value is
// checked as it is read, and the first fault ends the read with a message
// that names the field (and the byte where the parser stood).
#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>

#include "document/quon_doc.h"
#include "document/unique_name.h"
#include "files/file_io.h"
#include "files/parts_on_threads.h"
#include "io/scene/json_escapes.h"
#include "io/scene/json_numbers.h"
#include "io/scene/json_outline.h"
#include "io/scene/scene_cage_staging.h"
#include "io/scene/scene_file.h"
#include "io/scene/scene_file_keys.h"
#include "io/scene/scene_long_arrays.h"
#include "io/scene/scene_file_start.h"
#include "io/scene/scene_picture_paths.h"
#include "io/scene/scene_value_reader.h"
#include "model/large_buffer.h"

namespace sj = simdjson::ondemand;

namespace {

using namespace scene_reading;

std::string describe(simdjson::error_code code)
{
    switch (code) {
    case simdjson::INCORRECT_TYPE: return "holds a value of the wrong kind";
    case simdjson::NUMBER_ERROR:
    case simdjson::NUMBER_OUT_OF_RANGE: return "holds a number that is out of range";
    case simdjson::UTF8_ERROR: return "holds text that is not UTF-8";
    case simdjson::UNCLOSED_STRING: return "has a string without its closing quote";
    case simdjson::EMPTY: return "is empty";
    default: return std::string("is not well-formed JSON (") + simdjson::error_message(code) + ")";
    }
}

// The state of one walk over the text. `staged` stays null until CageStaging takes on a first big
// object, and since a second walk has a Reader of its own, cages begun by a walk that failed don't
// reach the contents.
struct Reader : ValueReader {
    CageSteps* steps = nullptr;  // where big cages are built meanwhile, if anywhere
    std::shared_ptr<StagedCages> staged;

    // Reads one object in two stages. The callback fills the arrays in whatever order their keys
    // come and offers them to the staging after each; the checks that compare arrays with one
    // another wait until the fields have been read. `id` is the object's position plus one, so id
    // - 1 is its place among the staged cages.
    std::shared_ptr<const ObjectImage> object(sj::value value, int id, size_t objectCount)
    {
        auto o = std::make_shared<ObjectImage>();
        o->id = id;
        ObjectArrays a;
        CageTopology* t = a.topology.get();
        std::vector<std::shared_ptr<VertexChunk>>& chunks = a.chunks;
        std::vector<uint8_t>& states = a.states;
        std::vector<int32_t>&curveKnots = a.curveKnots, &vertexLinks = a.vertexLinks;
        CageStaging staging(steps, staged, size_t(id - 1));
        unsigned read = 0;
        const long long lastObject = (long long)objectCount - 1;
        std::vector<const char*> required = {"name", "colour"};
        addKeys(required, kObjectFlagKeys);
        required.insert(required.end(),
                        {"motionBlurTarget", "vertices", "vertexStates", "curveClosed", "curveKnots", "knotVertex",
                         "knotPeak", "knotWeight", "vertexLinks", "linkKnot"});
        fields(value, required, [&](const std::string& key, sj::value v) {
            if (key == "name")
                o->name = name(v);
            else if (key == "colour")
                o->colour = uint32_t(integer(v, 0, 0xFFFFFF));
            else if (key == "motionBlurTarget") {
                const long long target = integer(v, -1, lastObject);
                // The file counts objects from 0 and uses -1 for none, while ids count from 1:
                // target 4 becomes id 5. A target may name a later object, which is why
                // objectCount is passed in.
                o->motionBlurTargetId = target < 0 ? -1 : int(target) + 1;
            } else if (key == "vertices") {
                positions(v, chunks);
                read |= CageStaging::kVertices;
            } else if (key == "vertexStates") {
                integers(v, states, 0, kVertexVisible | kVertexHidden | kVertexSelected);
                read |= CageStaging::kStates;
            } else if (key == "curveClosed") {
                integers(v, t->curveClosed, 0, 1);
                read |= CageStaging::kCurveClosed;
            } else if (key == "curveKnots") {
                // At least 1: a curve without knots is refused here.
                integers(v, curveKnots, 1, std::numeric_limits<int32_t>::max());
                read |= CageStaging::kCurveKnots;
            } else if (key == "knotVertex") {
                integers(v, t->knotVertex, 0, std::numeric_limits<int32_t>::max());
                read |= CageStaging::kKnotVertex;
            } else if (key == "knotPeak") {
                integers(v, t->knotPeak, 0, 1);
                read |= CageStaging::kKnotPeak;
            } else if (key == "knotWeight") {
                numbers(v, t->knotWeight);
                read |= CageStaging::kKnotWeight;
            } else if (key == "vertexLinks")
                integers(v, vertexLinks, 0, std::numeric_limits<int32_t>::max());
            else if (key == "linkKnot")
                integers(v, t->linkKnot, 0, std::numeric_limits<int32_t>::max());
            else if (!intField(*o, key, v, kObjectFlagKeys))
                fault("is not a field of an object");
            // Called after fields that have no bit as well: afterField judges by the bits whether
            // a part is ready, and by its own members whether it went out already. A bit must be
            // set after its array is filled, for a posted step may start reading the array at
            // once.
            staging.afterField(read, a);
        });
        // The vertex count comes from the coordinates: 12 of them are 4 vertices, which then need
        // 4 states and 4 link counts; 13 are refused.
        size_t coordinates = 0;
        for (const auto& chunk : chunks)
            coordinates += chunk->xyz.size();
        if (coordinates % 3 != 0)
            fault("has " + std::to_string(coordinates) + " vertex coordinates, not three per vertex");
        const size_t n = coordinates / 3;
        if (states.size() != n)
            fault("has " + std::to_string(states.size()) + " vertex states for " + std::to_string(n) +
                  " vertices");
        if (curveKnots.size() != t->curveClosed.size())
            fault("has " + std::to_string(curveKnots.size()) + " knot counts for " +
                  std::to_string(t->curveClosed.size()) + " curves");
        if (vertexLinks.size() != n)
            fault("has " + std::to_string(vertexLinks.size()) + " link counts for " + std::to_string(n) +
                  " vertices");
        // When the curves step was posted, the other thread may be reading curveFirstKnot now, so
        // it must not be written again; afterField has filled it from the same counts.
        if (!staging.curveStartsSet())
            t->curveFirstKnot = firsts(curveKnots);
        t->vertexFirstLink = firsts(vertexLinks);
        // Must come before staging.checked, whose step finishes the cage from these arrays, and
        // before the topology is shared through the image. Up to here the values were checked one
        // by one and the arrays by their lengths.
        const std::string cage = checkTopology(*t, n);
        if (!cage.empty())
            fault("has a broken cage: " + cage);
        staging.checked(a);
        o->topology = a.topology;

        // Staging set the states before it posted the vertices; writing them again could collide
        // with the step that reads the chunks.
        if (!staging.statesSet())
            setChunkStates(chunks, states);
        o->chunks.assign(chunks.begin(), chunks.end());
        return o;
    }

    // The keys asked for and the keys understood come from the same tables, so a row added to a
    // table is at once required of a file, older ones too. A key that has no row and is neither
    // name nor colour is a fault, not skipped.
    SceneLight light(sj::value value)
    {
        SceneLight l;
        std::vector<const char*> required = {kLightNameKey, kLightColourKey};
        addKeys(required, kLightIntKeys);
        addKeys(required, kLightFloatKeys);
        addKeys(required, kLightVectorKeys);
        fields(value, required, [&](const std::string& key, sj::value v) {
            if (key == kLightNameKey)
                l.name = name(v);
            else if (key == kLightColourKey)
                l.color = uint32_t(integer(v, 0, 0xFFFFFF));
            else if (!field(l, key, v, kLightIntKeys, kLightFloatKeys, kLightVectorKeys))
                fault("is not a field of a light");
        });
        return l;
    }

    // Window 0 must say "A", window 1 "B" and so on, so the cameras stand in window order. The
    // view's width and height have no key; applySceneFile keeps the document's.
    void camera(sj::value value, ViewCamera& c, int window)
    {
        std::vector<const char*> required = {"window"};
        addKeys(required, kCameraIntKeys);
        addKeys(required, kCameraFloatKeys);
        addKeys(required, kCameraVectorKeys);
        fields(value, required, [&](const std::string& key, sj::value v) {
            if (key == "window") {
                if (text(v) != std::string(1, char('A' + window)))
                    fault(std::string("must be \"") + char('A' + window) + "\"");
            } else if (!field(c, key, v, kCameraIntKeys, kCameraFloatKeys, kCameraVectorKeys)) {
                fault("is not a field of a camera");
            }
        });
    }

    // The windows' pictures, each window once and in window order.
    std::shared_ptr<const ReferencePictures> referencePictures(sj::value value)
    {
        auto pictures = std::make_shared<ReferencePictures>();
        // Keeps the records in rising order without repeats: after a picture for "B" it is 2, so
        // only "C" or "D" may follow. Windows may be left out; their entries stay as
        // ReferencePictures makes them.
        int next = 0;  // the first window a record may name
        Scope at(path);
        for (auto element : value.get_array()) {
            int window = -1;
            ReferencePicture p;
            fields(element.value(), {"window", "path", "plane", "centre", "width", "opacity", "alsoInPerspective"},
                   [&](const std::string& key, sj::value v) {
                       if (key == "window") {
                           const std::string w = text(v);
                           if (w.size() != 1 || w[0] < 'A' + next || w[0] >= 'A' + kWindowCount)
                               fault("must name a window from \"" + std::string(1, char('A' + next)) +
                                     "\" to \"D\", each once and in order");
                           window = w[0] - 'A';
                       } else if (key == "path") {
                           p.path = name(v);
                           if (p.path.empty())
                               fault("must name a file");
                       } else if (key == "plane") {
                           if (!planeFromName(text(v), p.plane))
                               fault("must be \"xy\", \"xz\" or \"zy\"");
                       } else if (key == "centre") {
                           size_t n = 0;
                           Scope in(path);
                           for (auto number : v.get_array()) {
                               if (n == 2)
                                   fault("is more than the two numbers of a centre");
                               p.centre[n++] = inRange(number.value(), -ReferencePicture::kCentreLimit,
                                                       ReferencePicture::kCentreLimit);
                               in.next();
                           }
                           if (n != 2)
                               fault("must hold two numbers");
                       } else if (key == "width") {
                           p.width = inRange(v, ReferencePicture::kWidthMin, ReferencePicture::kWidthMax);
                       } else if (key == "opacity") {
                           p.opacity = int(integer(v, 0, 100));
                       } else if (key == "alsoInPerspective") {
                           p.alsoInPerspective = integer(v, 0, 1) != 0;
                       } else {
                           fault("is not a field of a reference picture");
                       }
                   });
            (*pictures)[size_t(window)] = std::move(p);
            next = window + 1;
            at.next();
        }
        return pictures;
    }

    // The current object is the first whose flag is set; a program that
    // keeps one at most never writes two, and a second would be chosen by
    // nothing. None is fine: deleting the current object leaves none.
    void oneCurrentAtMost(const std::vector<std::shared_ptr<const ObjectImage>>& objects)
    {
        // The list's size stands for none found yet. With flags 0, 1, 0, 1, first becomes 1 and
        // the object at 3 is refused, with both places named.
        size_t first = objects.size();
        for (size_t i = 0; i < objects.size(); ++i) {
            if (!objects[i]->current)
                continue;
            if (first < objects.size())
                refuse("objects[" + std::to_string(i) + "].current must be 0: objects[" + std::to_string(first) +
                       "] is the current object already");
            first = i;
        }
    }

    MirrorAxes mirrorAxes(sj::value value)
    {
        // The loop counts every element but stores the first three, so the message can give the
        // array's true length, say 5, without writing past `on`.
        int on[3] = {};
        size_t n = 0;
        {
            Scope at(path);
            for (auto element : value.get_array()) {
                if (n < 3)
                    on[n] = int(integer(element.value(), 0, 1));
                ++n;
                at.next();
            }
        }
        if (n != 3)
            fault("must hold three switches (x, y, z), not " + std::to_string(n));
        MirrorAxes m;
        m.x = on[0];
        m.y = on[1];
        m.z = on[2];
        return m;
    }

    SoftSelection softSelection(sj::value value)
    {
        SoftSelection soft;
        std::vector<const char*> required = {kSoftRadiusKey, kSoftFalloffKey};
        addKeys(required, kSoftSelectionIntKeys);
        fields(value, required, [&](const std::string& key, sj::value v) {
            if (intField(soft, key, v, kSoftSelectionIntKeys))
                return;
            if (key == kSoftRadiusKey) {
                soft.radius = number(v);
                if (!(soft.radius >= kSoftRadiusMin && soft.radius <= kSoftRadiusMax))
                    fault("must lie between 0.001 and 10000");
            } else if (key == kSoftFalloffKey) {
                if (!softFalloffFromName(text(v), soft.falloff))
                    fault("must be one of Smooth, Sphere, Root, Sharp, Linear and Constant");
            } else {
                fault("is not a field of the soft selection");
            }
        });
        return soft;
    }

    // Reads the top-level fields in one pass. Format and version must come before the rest, in
    // either order, so a foreign or newer file is refused before its fields are tried. The lists
    // are gathered aside and handed to `c` at the end, but cameras and switches are written as
    // they are met, so `c` may be half filled after a fault.
    void scene(sj::document& doc, SceneFileContents& c)
    {
        bool haveFormat = false, haveVersion = false;
        std::vector<std::string> seen;
        auto objects = std::make_shared<std::vector<std::shared_ptr<const ObjectImage>>>();
        auto lights = std::make_shared<LightImages>();
        auto materials = std::make_shared<MaterialNames>();
        c.image.softSelection = SoftSelection();  // older files have none
        c.image.snapToPoints = 0;
        for (auto f : doc.get_object()) {
            const std::string key(f.unescaped_key().value());
            firstTime(seen, key);
            Scope s(path, key);
            sj::value v = f.value();
            if (key == "format") {
                const std::string name = text(v);
                if (name != kSceneFormatName)
                    refuse("This is not a quonPatch scene file (its format is \"" + shownInMessage(name) + "\").");
                haveFormat = true;
                continue;
            }
            if (key == "version") {
                // The full range is let through here so that the two tests below give their own
                // messages: 2 is a newer file, 0 is a fault of the field.
                const long long version =
                    integer(v, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
                if (version > kSceneFormatVersion)
                    refuse("The file was written by a newer quonPatch: it is a scene file of version " +
                           std::to_string(version) + ", and this program reads version " +
                           std::to_string(kSceneFormatVersion) + ".");
                if (version < 1)
                    fault("must be 1 or more");
                haveVersion = true;
                continue;
            }
            // Tested for any other key, known or not, so a file that opens with "objects" gets
            // this message at once.
            if (!haveFormat || !haveVersion)
                refuse("This is not a quonPatch scene file: it does not begin with its format and version.");
            if (key == "objects") {
                // The count first: motion-blur targets are checked against it.
                sj::array list = v.get_array();
                // count_elements goes through the array and rewinds it, so it has to come before
                // the loop takes its first element.
                const size_t count = list.count_elements();
                Scope at(path);
                for (auto element : list) {
                    objects->push_back(object(element.value(), int(objects->size()) + 1, count));
                    at.next();
                }
                oneCurrentAtMost(*objects);
            } else if (key == "lights") {
                Scope at(path);
                for (auto element : v.get_array()) {
                    lights->push_back(light(element.value()));
                    at.next();
                }
            } else if (key == "materials") {
                Scope at(path);
                for (auto element : v.get_array()) {
                    materials->push_back(name(element.value()));
                    at.next();
                }
            } else if (key == "cameras") {
                int window = 0;
                Scope at(path);
                for (auto element : v.get_array()) {
                    // Tested before cameras[window] is touched: a fifth camera would lie past the
                    // array.
                    if (window == kWindowCount)
                        refuse("The file has more than four cameras.");
                    camera(element.value(), c.cameras[window], window);
                    ++window;
                    at.next();
                }
                if (window != kWindowCount)
                    refuse("The file has " + std::to_string(window) + " cameras, not four.");
            } else if (key == kMirrorEditingKey) {
                c.image.mirrorEditing = mirrorAxes(v);
            } else if (key == kSoftSelectionKey) {
                c.image.softSelection = softSelection(v);
            } else if (key == kSnapToPointsKey) {
                c.image.snapToPoints = int(integer(v, 0, 1));
            } else if (key == kReferencePicturesKey) {
                c.image.pictures = referencePictures(v);
            } else {
                fault("is not a field of a scene file");
            }
        }
        // The loop makes this test only when it meets another key; a file with no others, such as
        // {}, is caught here.
        if (!haveFormat || !haveVersion)
            refuse("This is not a quonPatch scene file: it does not begin with its format and version.");
        requireAll(seen, {"format", "version", "objects", "lights", "materials", "cameras"});
        const char* after = nullptr;
        // At the end of the text current_location reports an error; when it succeeds, something is
        // left after the closing bracket, which the loop above has not looked at.
        if (!doc.current_location().get(after))
            refuse("The file goes on after the end of the scene (at " + byteAt(after) + ").");
        c.image.objects = std::move(*objects);
        c.built = staged;
        c.image.lights = std::move(lights);
        c.image.materials = std::move(materials);
    }
};

// Walks the file's bytes after a byte-order mark of `mark` bytes; the
// parser's padding follows them, up to `capacity`.
bool walkScene(const char* bytes, size_t size, size_t capacity, size_t mark, SetAside* aside, CageSteps* steps,
               SceneFileContents& c, std::string& error)
{
    // The mark is left out: the parser sees the text from its first real byte, and base keeps the
    // mark's length for the byte numbers in messages. doc points into the parser and the padded
    // text, so both have to outlive it.
    const simdjson::padded_string_view padded(bytes + mark, size - mark, capacity - mark);
    sj::parser parser;
    Reader reader;
    reader.aside = aside;
    reader.steps = steps;
    reader.begin = padded.data();
    reader.base = mark;
    sj::document doc;
    bool started = false;
    try {
        doc = parser.iterate(padded);
        started = true;
        reader.scene(doc, c);
        return true;
    } catch (const Refusal& r) {
        // The reader's own refusals are whole sentences already; the parser's errors, below, still
        // need a place and words. Anything else, such as a failed allocation, passes through to
        // the caller.
        error = r.message;
    } catch (const simdjson::simdjson_error& e) {
        // A broken outline stops the parser wherever it stands, often
        // before the first field: the outline's own walk says where it is.
        error = jsonOutlineFault(std::string_view(padded.data(), padded.size()), mark);
        if (!error.empty())
            return false;
        // The outline held, so the fault is in a value or between values. With an empty path no
        // field can be named, and the message speaks of the file.
        if (e.error() == simdjson::EMPTY)
            error = "The file is empty.";
        else if (reader.path.parts.empty() && e.error() == simdjson::INCORRECT_TYPE)
            error = "This is not a quonPatch scene file.";
        else if (reader.path.parts.empty())
            error = std::string("The file is not well-formed JSON (") + e.what() + ").";
        else
            error = reader.path.text() + " " + describe(e.error());
        const char* at = nullptr;
        // If iterate threw, doc was never set and has no place to ask for. The place is named only
        // if it lies in the text, not in the padding behind it.
        if (started && !doc.current_location().get(at) && at >= padded.data() &&
            at <= padded.data() + padded.size())
            error += " (near " + reader.byteAt(at) + ")";
    }
    return false;
}

// Reads the file's bytes (their long arrays set aside while the parser
// walks the rest); the parser's padding follows them, up to `capacity`.
// Big cages are built meanwhile through `steps`, if given.
bool readBytes(char* bytes, size_t size, size_t capacity, CageSteps* steps, SceneFileContents& c,
               std::string& error)
{
    const std::string_view all(bytes, size);
    if (!sceneStartLooksRight(all, true, error))
        return false;
    const size_t mark = byteOrderMarkLength(all);
    std::unique_ptr<SetAside> aside;
    try {
        aside = std::make_unique<SetAside>(bytes + mark, size - mark);
    } catch (const std::bad_alloc&) {
        // Nothing was set aside: the walk takes the long arrays as well.
    }
    // The first walk has the long arrays set aside and fills a local result; it counts only when
    // it succeeds and took every array. Otherwise the bytes are put back and a plain walk over the
    // full text decides, so the message the caller sees comes from the text as the file holds it.
    if (aside && !aside->empty()) {
        SceneFileContents read;
        std::string ignored;
        bool whole = false;
        try {
            whole = walkScene(bytes, size, capacity, mark, aside.get(), steps, read, ignored) && aside->allTaken();
        } catch (...) {
            // The bytes are the caller's, so they are restored before the exception goes on.
            aside->putBack();
            throw;
        }
        if (whole) {
            c = std::move(read);
            return true;
        }
        if (steps)
            steps->cancel();  // that walk's cages
        aside->putBack();
    }
    aside.reset();
    return walkScene(bytes, size, capacity, mark, nullptr, steps, c, error);
}

// Files of this size and more are read on a thread of their own while
// this thread builds their big objects' cages.
constexpr size_t kStagedFileBytes = size_t(4) << 20;

bool readBytesBuilding(char* bytes, size_t size, size_t capacity, SceneFileContents& c, std::string& error,
                       const SceneReadOptions& options)
{
    // Under 4 MiB (4194304 bytes) no steps are given, so CageStaging does nothing and the cages
    // are built when the scene is applied.
    if (size < kStagedFileBytes)
        return readBytes(bytes, size, capacity, nullptr, c, error);
    // runReading returns after the reading thread has ended, so the lambda may hold c and error by
    // reference.
    return CageSteps::runReading(
        [&](CageSteps* steps) { return readBytes(bytes, size, capacity, steps, c, error); }, options.tangents);
}

}  // namespace

bool readSceneText(std::string_view text, SceneFileContents& contents, std::string& error,
                   const SceneReadOptions& options)
{
    // A copy, as the read sets arrays aside in the bytes themselves and needs padding after them;
    // the caller's text is left as it is.
    simdjson::padded_string padded(text);
    return readBytesBuilding(padded.data(), padded.size(), padded.size() + simdjson::SIMDJSON_PADDING, contents,
                             error, options);
}

bool readSceneFilePath(const std::string& path, SceneFileContents& contents, std::string& error,
                       const SceneReadOptions& options)
{
    // Read straight into a buffer with the parser's padding behind the
    // bytes, left uninitialised: the read fills it. A large file's bytes go
    // to huge-page backed scratch memory, which spares a page fault per
    // 4 KiB of the file.
    struct Buffer {
        char* bytes = nullptr;
        size_t capacity = 0;
        ~Buffer() { releaseLargeBuffer(bytes, capacity); }
    } buffer;
    size_t size = 0;
    // Makes room for n bytes, with the parser's padding on top. It grows by moving to a larger
    // buffer and keeps what was read so far; a request that fits changes nothing.
    const auto resize = [&](size_t n) {
        if (n + simdjson::SIMDJSON_PADDING > buffer.capacity) {
            const size_t grown = n + simdjson::SIMDJSON_PADDING;
            char* bigger = static_cast<char*>(allocateLargeBuffer(grown, 1));
            if (buffer.bytes)
                std::memcpy(bigger, buffer.bytes, std::min(buffer.capacity, grown));
            releaseLargeBuffer(buffer.bytes, buffer.capacity);
            buffer.bytes = bigger;
            buffer.capacity = grown;
        }
        return buffer.bytes;
    };
    if (!readRegularFile(path, kAnyFileSize, resize, size, sceneStartLooksRight, error))
        return false;
    // The padding goes right after the bytes really read, wherever the buffer ends, and must be
    // set since the memory came uninitialised. The capacity passed on ends with it, so the parser
    // isn't told of the bytes beyond.
    std::memset(buffer.bytes + size, 0, simdjson::SIMDJSON_PADDING);
    if (!readBytesBuilding(buffer.bytes, size, size + simdjson::SIMDJSON_PADDING, contents, error, options))
        return false;
    // Done here and not in readSceneText, which has no file path to resolve the stored picture
    // paths against.
    contents.image.pictures = withPicturePaths(
        contents.image.pictures, [&](const std::string& stored) { return picturePathFromScene(stored, path); });
    return true;
}

// Empties the document first, because restoreScene is given an empty SceneImage as the state it
// starts from. The callback hands over a cage built during the read; null, which also comes for a
// cage taken before, leaves that object to be built from the image.
void applySceneFile(CQuonDoc& doc, const SceneFileContents& contents)
{
    doc.clearObjects();
    doc.clearLights();
    doc.clearMaterials();
    doc.referencePictures = ReferencePictures();
    ObjectIds ids;
    restoreScene(doc, SceneImage(), contents.image, ids, [&](size_t i) {
        return contents.built ? contents.built->take(i) : std::unique_ptr<CSpatchObj>();
    });
    for (int w = 0; w < kWindowCount; ++w) {
        ViewCamera& camera = doc.viewCameras[w];
        // The sizes belong to the document's windows, not the file, so they are kept across the
        // assignment of the whole camera.
        const int width = camera.viewWidth, height = camera.viewHeight;
        camera = contents.cameras[w];
        camera.viewWidth = width;
        camera.viewHeight = height;
    }
}

// Compares what follows the last dot, case and all: "a.qps" is one, "a.QPS" and "a.qps.txt" are
// not.
bool isSceneFilePath(const std::string& path)
{
    const size_t dot = path.rfind('.');
    return dot != std::string::npos && path.compare(dot + 1, std::string::npos, kSceneExtension) == 0 &&
           path.find('/', dot) == std::string::npos;
}
