// Writing the scene file: numbers in their shortest form that reads back to
// the same float, the big per-vertex and per-knot arrays one line each.
#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "document/quon_doc.h"
#include "document/unique_name.h"
#include "files/atomic_file_writer.h"
#include "io/scene/scene_file.h"
#include "io/scene/scene_file_keys.h"
#include "io/scene/scene_picture_paths.h"

namespace {

// Size at which gathered text goes to the sink. It is tested between elements, not after every
// byte, so a piece may come out somewhat larger than this.
constexpr size_t kPieceBytes = size_t(1) << 20;

// Text gathered in a block of its own and moved into the piece in bulk: a
// number costs a few stores, not a string append.
class JsonOut {
public:
    // Keeps references to both arguments, so they must outlive this object. The sink has to empty
    // the string it is given: nothing here clears it, and text left in it would be handed out a
    // second time.
    JsonOut(std::string& out, const std::function<void(std::string&)>& sink) : out_(out), sink_(sink) {}

    void raw(std::string_view s)
    {
        // Text larger than the whole block goes straight to the string, after the block has been
        // flushed so that the order of the output holds.
        if (s.size() > kBlock - n_) {
            flushBlock();
            if (s.size() > kBlock) {
                out_.append(s);
                return;
            }
        }
        std::memcpy(block_ + n_, s.data(), s.size());
        n_ += s.size();
    }
    void ch(char c)
    {
        room(1);
        block_[n_++] = c;
    }
    void integer(long long v)
    {
        // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot
        // run out of room and its error code needs no test.
        room(24);
        n_ = size_t(std::to_chars(block_ + n_, block_ + kBlock, v).ptr - block_);
    }
    // Shortest text that reads back as the same float. False for inf and NaN.
    bool number(float v)
    {
        // JSON has no spelling for inf or NaN. Nothing is written for them, which leaves a gap in
        // the text, so a caller that gets false has to give up the whole output.
        if (!std::isfinite(v))
            return false;
        room(32);
        n_ = size_t(std::to_chars(block_ + n_, block_ + kBlock, v).ptr - block_);
        return true;
    }
    void string(std::string_view s)
    {
        ch('"');
        for (char c : s) {
            // Through a signed char, bytes from 0x80 up would be negative and pass the test for
            // control characters below. They are copied as they are, so the caller must have
            // checked that the text is UTF-8.
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                ch('\\');
                ch(c);
            } else if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                raw("\\u00");
                ch(hex[u >> 4]);
                ch(hex[u & 15]);
            } else {
                ch(c);
            }
        }
        ch('"');
    }
    void key(std::string_view k, std::string_view indent)
    {
        raw(indent);
        string(k);
        raw(": ");
    }
    void maybeHandOut()
    {
        // Counts both the string and what still sits in the block, since together they make up the
        // next piece.
        if (out_.size() + n_ >= kPieceBytes) {
            flushBlock();
            sink_(out_);
        }
    }
    void handOut()
    {
        flushBlock();
        sink_(out_);
    }

private:
    static constexpr size_t kBlock = 64 * 1024;

    void room(size_t bytes)
    {
        // n_ never exceeds kBlock, so the subtraction cannot wrap. A request must be no larger
        // than the block, as flushing can free no more than that.
        if (kBlock - n_ < bytes)
            flushBlock();
    }
    void flushBlock()
    {
        out_.append(block_, n_);
        n_ = 0;
    }

    std::string& out_;
    const std::function<void(std::string&)>& sink_;
    char block_[kBlock];
    size_t n_ = 0;
};

// Writes the values through `put`, which returns nothing, so a caller that can fail on a value has
// to note it in a variable of its own.
template <class T, class Put>
void array(JsonOut& j, const std::vector<T>& values, Put put)
{
    j.raw("[");
    for (size_t i = 0; i < values.size(); ++i) {
        if (i)
            j.ch(',');
        put(values[i]);
        // True after elements 1023, 2047 and so on: testing the size once in 1024 elements keeps
        // the loop cheap while a long array still leaves in pieces.
        if ((i & 1023) == 1023)
            j.maybeHandOut();
    }
    j.raw("]");
}

// The counts of consecutive runs given by their first positions
// (first[i + 1] - first[i]): what the file stores for curves and links.
std::vector<int32_t> runLengths(const std::vector<int32_t>& first)
{
    std::vector<int32_t> counts;
    // On an empty vector size() - 1 would wrap to a huge number and the reserve would throw.
    counts.reserve(first.empty() ? 0 : first.size() - 1);
    // First positions {0, 4, 7} give the counts {4, 3}. The last entry is the end of the last run,
    // so there is one count fewer than entries, and none for zero or one entry.
    for (size_t i = 0; i + 1 < first.size(); ++i)
        counts.push_back(first[i + 1] - first[i]);
    return counts;
}

// Writes the scene's parts in file order through one JsonOut. A method that returns false has set
// `error` and may have left half an element behind, so its callers stop at once and the text so
// far must be thrown away.
struct Writer {
    JsonOut& j;
    std::string& error;

    bool fail(const std::string& message)
    {
        error = message;
        return false;
    }

    // Every field but an object's first follows a comma.
    void nextKey(std::string_view key, std::string_view indent)
    {
        j.raw(",\n");
        j.key(key, indent);
    }

    // `what` names the owner in the message, such as "light 2". All checks come before the first
    // byte is written, and UTF-8 comes first because string() passes high bytes through unchecked.
    bool name(const std::string& text, const std::string& what)
    {
        if (!simdjson::validate_utf8(text.data(), text.size()))
            return fail(what + " has a name that is not UTF-8 text");
        if (!isOneLineName(text))
            return fail(what + " has a name that is not one line of text");
        if (!isPlainTextName(text))
            return fail(what + " has a name that holds a control character");
        j.string(text);
        return true;
    }

    bool vector(const Vector3& v)
    {
        j.raw("[");
        // The three results are combined at the end, so the brackets and commas are written even
        // when a component is not finite. The caller then fails the save.
        const bool ok = j.number(v.x);
        j.raw(", ");
        const bool okY = j.number(v.y);
        j.raw(", ");
        const bool okZ = j.number(v.z);
        j.raw("]");
        return ok && okY && okZ;
    }

    // Writes one record from its key tables, each entry pairing a key with a pointer to a member.
    // Every key is preceded by a comma, so the object must already hold its first key. Vectors
    // come first, then integers, then floats.
    template <class Record, size_t NI, size_t NF, size_t NV>
    bool fields(const Record& r, const IntKey<Record> (&ints)[NI], const FloatKey<Record> (&floats)[NF],
                const VectorKey<Record> (&vectors)[NV], const char* indent, const std::string& what)
    {
        for (const auto& k : vectors) {
            nextKey(k.key, indent);
            if (!vector(r.*k.field))
                return fail(what + ": " + k.key + " is not a finite number");
        }
        for (const auto& k : ints) {
            nextKey(k.key, indent);
            j.integer(r.*k.field);
        }
        for (const auto& k : floats) {
            nextKey(k.key, indent);
            if (!j.number(r.*k.field))
                return fail(what + ": " + k.key + " is not a finite number");
        }
        return true;
    }

    // `targetPosition` is an index into the file's object list, or -1 for none. `position` counts
    // from 0, while messages count from 1.
    bool object(const ObjectImage& o, int targetPosition, size_t position)
    {
        const std::string what = "object " + std::to_string(position + 1);
        const char* in = "      ";
        j.key("name", in);
        if (!name(o.name, what))
            return false;
        const auto putField = [&](const char* key, long long value) {
            nextKey(key, in);
            j.integer(value);
        };
        putField("colour", o.colour);
        for (const auto& k : kObjectFlagKeys)
            putField(k.key, o.*k.field);
        putField("motionBlurTarget", targetPosition);
        nextKey("vertices", in);
        j.raw("[");
        // The vertices lie in chunks but the file has one flat array. `first` therefore lives
        // outside both loops, so that a comma also falls between the last value of one chunk and
        // the first of the next.
        bool first = true;
        for (const auto& chunk : o.chunks) {
            for (float v : chunk->xyz) {
                if (!first)
                    j.ch(',');
                first = false;
                if (!j.number(v))
                    return fail(what + " \"" + o.name + "\" has a vertex position that is not a finite number");
            }
            // Tested once per chunk, so a piece can pass the limit by up to the text of one chunk.
            j.maybeHandOut();
        }
        j.raw("]");
        nextKey("vertexStates", in);
        j.raw("[");
        first = true;
        for (const auto& chunk : o.chunks) {
            for (uint8_t s : chunk->state) {
                if (!first)
                    j.ch(',');
                first = false;
                // Goes through integer() so that the byte is written as a number, not as a
                // character.
                j.integer(s);
            }
            j.maybeHandOut();
        }
        j.raw("]");

        const CageTopology& t = *o.topology;
        const auto putInts = [&](const char* key, const auto& values) {
            nextKey(key, in);
            array(j, values, [this](int32_t v) { j.integer(v); });
        };
        putInts("curveClosed", t.curveClosed);
        // The topology holds the first position of each run, and the file gets the run lengths
        // instead. vertexLinks below is treated the same way.
        putInts("curveKnots", runLengths(t.curveFirstKnot));
        putInts("knotVertex", t.knotVertex);
        putInts("knotPeak", t.knotPeak);
        nextKey("knotWeight", in);
        bool weightsFinite = true;
        // `&=` rather than a short-circuit, so number() is called for every weight and one bad
        // weight is remembered to the end of the array.
        array(j, t.knotWeight, [&](float w) { weightsFinite &= j.number(w); });
        if (!weightsFinite)
            return fail(what + " \"" + o.name + "\" has a knot weight that is not a finite number");
        putInts("vertexLinks", runLengths(t.vertexFirstLink));
        putInts("linkKnot", t.linkKnot);
        return true;
    }

    bool scene(const SceneFileContents& c)
    {
        j.raw("{\n");
        // "format" has to be the first key: sceneStartLooksRight refuses a file in which anything
        // but white space stands between the opening brace and it.
        j.key("format", "  ");
        j.string(kSceneFormatName);
        nextKey("version", "  ");
        j.integer(kSceneFormatVersion);

        // Built before any object is written, because a target may come later in the list. With
        // ids 7 and 12 in that order, a target id of 12 is written as position 1, and an id found
        // on no object as -1.
        std::unordered_map<int, int> positionOf;
        for (size_t i = 0; i < c.image.objects.size(); ++i)
            positionOf[c.image.objects[i]->id] = int(i);
        nextKey("objects", "  ");
        j.raw("[");
        for (size_t i = 0; i < c.image.objects.size(); ++i) {
            const ObjectImage& o = *c.image.objects[i];
            auto target = positionOf.find(o.motionBlurTargetId);
            j.raw(i ? ",\n    {\n" : "\n    {\n");
            if (!object(o, target == positionOf.end() ? -1 : target->second, i))
                return false;
            j.raw("\n    }");
            j.maybeHandOut();
        }
        // An empty list closes on the same line, giving "[]".
        j.raw(c.image.objects.empty() ? "]" : "\n  ]");

        nextKey("lights", "  ");
        j.raw("[");
        // Stands in for a null list, which is written as an empty array. It must live as long as
        // the reference below, which may be bound to it.
        const LightImages none;
        const LightImages& lights = c.image.lights ? *c.image.lights : none;
        for (size_t i = 0; i < lights.size(); ++i) {
            const SceneLight& l = lights[i];
            const std::string what = "light " + std::to_string(i + 1);
            j.raw(i ? ",\n    {\n" : "\n    {\n");
            j.key(kLightNameKey, "      ");
            if (!name(l.name, what))
                return false;
            nextKey(kLightColourKey, "      ");
            j.integer(l.color);
            if (!fields(l, kLightIntKeys, kLightFloatKeys, kLightVectorKeys, "      ", what))
                return false;
            j.raw("\n    }");
        }
        j.raw(lights.empty() ? "]" : "\n  ]");

        nextKey("materials", "  ");
        j.raw("[");
        const MaterialNames noNames;
        const MaterialNames& materials = c.image.materials ? *c.image.materials : noNames;
        for (size_t i = 0; i < materials.size(); ++i) {
            j.raw(i ? ", " : "");
            if (!name(materials[i], "material " + std::to_string(i + 1)))
                return false;
        }
        j.raw("]");

        nextKey("cameras", "  ");
        j.raw("[");
        // Every window gets an entry, named by its letter: window 0 is "A", window 2 is "C".
        for (int w = 0; w < kWindowCount; ++w) {
            j.raw(w ? ",\n    {\n" : "\n    {\n");
            j.key("window", "      ");
            j.string(std::string(1, char('A' + w)));
            if (!fields(c.cameras[w], kCameraIntKeys, kCameraFloatKeys, kCameraVectorKeys, "      ",
                        std::string("the camera of window ") + char('A' + w)))
                return false;
            j.raw("\n    }");
        }
        j.raw("\n  ]");
        nextKey(kMirrorEditingKey, "  ");
        const MirrorAxes& m = c.image.mirrorEditing;
        j.raw("[");
        j.integer(m.x ? 1 : 0);
        j.raw(", ");
        j.integer(m.y ? 1 : 0);
        j.raw(", ");
        j.integer(m.z ? 1 : 0);
        j.raw("]");
        softSelection(c.image.softSelection);
        nextKey(kSnapToPointsKey, "  ");
        j.integer(c.image.snapToPoints);
        if (!pictures(c.image.pictures.get()))
            return false;
        j.raw("\n}\n");
        // The tail is usually below the piece size and partly still in the block, so without this
        // last call the end of the file would be lost.
        j.handOut();
        return true;
    }

    void softSelection(const SoftSelection& soft)
    {
        nextKey(kSoftSelectionKey, "  ");
        j.raw("{\n");
        for (const auto& k : kSoftSelectionIntKeys) {
            j.key(k.key, "    ");
            j.integer(soft.*k.field);
            // The comma can follow every entry, because the radius is written after the loop in
            // any case.
            j.raw(",\n");
        }
        j.key(kSoftRadiusKey, "    ");
        j.number(clampSoftRadius(soft.radius));
        nextKey(kSoftFalloffKey, "    ");
        j.string(softFalloffName(soft.falloff));
        j.raw("\n  }");
    }

    // Only a scene with a reference picture has the key, so that every
    // other scene is written as it always was.
    bool pictures(const ReferencePictures* pictures)
    {
        if (!pictures)
            return true;
        bool first = true;
        for (int w = 0; w < kWindowCount; ++w) {
            const ReferencePicture& p = (*pictures)[size_t(w)];
            if (!p.present())
                continue;
            // The key and the opening bracket wait for the first picture that is present. If no
            // window has one, neither is written, and the closing bracket is left out too.
            if (first)
                nextKey(kReferencePicturesKey, "  ");
            j.raw(first ? "[\n    {\n" : ",\n    {\n");
            first = false;
            const std::string what = std::string("the reference picture of window ") + char('A' + w);
            const char* in = "      ";
            j.key("window", in);
            j.string(std::string(1, char('A' + w)));
            nextKey("path", in);
            // Only the encoding is checked here, not the rules for names: string() escapes quotes,
            // backslashes and control characters in a path.
            if (!simdjson::validate_utf8(p.path.data(), p.path.size()))
                return fail(what + " has a file name that is not UTF-8 text");
            j.string(p.path);
            nextKey("plane", in);
            j.string(planeName(p.plane));
            nextKey("centre", in);
            j.raw("[");
            bool finite = j.number(p.centre[0]);
            j.raw(", ");
            finite &= j.number(p.centre[1]);
            j.raw("]");
            nextKey("width", in);
            finite &= j.number(p.width);
            if (!finite)
                return fail(what + " has a place or width that is not a finite number");
            nextKey("opacity", in);
            j.integer(p.opacity);
            nextKey("alsoInPerspective", in);
            j.integer(p.alsoInPerspective ? 1 : 0);
            j.raw("\n    }");
        }
        if (!first)
            j.raw("\n  ]");
        return true;
    }
};

}  // namespace

// Gathers what the writer needs, the image from the history and one camera per window, so that the
// writing itself does not touch the document.
SceneFileContents sceneFileContents(CQuonDoc& doc)
{
    SceneFileContents c;
    c.image = doc.history.imageNow(doc);
    for (int w = 0; w < kWindowCount; ++w)
        c.cameras[w] = doc.viewCameras[w];
    return c;
}

// Appends to `piece` and passes it to `sink` whenever it is large enough, and once more at the
// end. On false the sink may already have received earlier pieces, so the caller has to discard
// them.
bool writeSceneText(const SceneFileContents& contents, std::string& piece,
                    const std::function<void(std::string&)>& sink, std::string& error)
{
    JsonOut out(piece, sink);
    Writer writer{out, error};
    return writer.scene(contents);
}

// The whole file as one string. When it returns false, `text` may hold the beginning of a file and
// is not to be used.
bool sceneFileText(const SceneFileContents& contents, std::string& text, std::string& error)
{
    std::string piece;
    text.clear();
    return writeSceneText(
        contents, piece,
        [&text](std::string& p) {
            text += p;
            p.clear();
        },
        error);
}

bool writeSceneFile(const std::string& path, CQuonDoc& doc, std::string& error)
{
    SceneFileContents contents = sceneFileContents(doc);
    // The paths depend on where the scene is saved, so they are worked out for `path` and changed
    // in these contents before any text is made.
    contents.image.pictures = withPicturePaths(
        contents.image.pictures, [&](const std::string& picture) { return picturePathForScene(picture, path); });
    AtomicFileWriter file;
    if (!file.open(path, error))
        return false;
    std::string piece;
    // The extra eighth leaves room for a piece that passes the limit before it is handed out, so
    // the string seldom has to grow.
    piece.reserve(kPieceBytes + kPieceBytes / 8);
    // The sink cannot stop the writer. After a failed write this stays false, later pieces are
    // dropped, and the piece is still cleared so that it does not pile up in memory.
    bool written = true;
    const auto sink = [&](std::string& p) {
        if (written)
            written = file.write(p, error);
        p.clear();
    };
    if (!writeSceneText(contents, piece, sink, error))
        return false;  // the temporary file goes with the writer
    // Commits only when every piece was written; otherwise the message from the failed write
    // stands.
    return written && file.commit(error);
}
