// glTF 2.0 binary: a JSON chunk describing one node, mesh and material per
// object, then one binary chunk holding, per object, positions, normals and
// triangle indices, written straight from the meshes.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "export/mesh_names.h"
#include "export/surface_mesh_workers.h"
#include "export/surface_mesh_writers.h"
#include "geometry/packed_colour.h"

namespace {

// Codes fixed by the glTF standard, which takes them from OpenGL; readers go by these numbers.
constexpr uint32_t kArrayBuffer = 34962, kElementArrayBuffer = 34963;
constexpr uint32_t kFloat = 5126, kUnsignedInt = 5125;

// to_chars gives the shortest text that reads back as the same float and ignores the locale, so no
// decimal comma can get into the JSON. It writes no terminator, hence the length from the returned
// pointer. The value must be finite: an infinity would come out as "inf", which JSON does not
// have.
std::string number(float v)
{
    char text[32];
    return std::string(text, size_t(std::to_chars(text, text + sizeof text, v).ptr - text));
}

struct Bounds {
    float min[3], max[3];
};

void widen(Bounds& b, const float p[3])
{
    for (int a = 0; a < 3; ++a) {
        b.min[a] = std::min(b.min[a], p[a]);
        b.max[a] = std::max(b.max[a], p[a]);
    }
}

// Starts with min above max, so the first point widened in sets both corners.
Bounds emptyBounds()
{
    Bounds b;
    for (int a = 0; a < 3; ++a) {
        b.min[a] = std::numeric_limits<float>::infinity();
        b.max[a] = -b.min[a];
    }
    return b;
}

// Parts found on the workers and joined in order: of equal values (0 and
// -0) the first one stays, as in one pass.
Bounds bounds(const SurfaceMesh& mesh, MeshUp up, SurfaceMeshWorkers& workers)
{
    constexpr size_t kParts = 64;
    // Rounded up, so the 64 parts cover every vertex: 130 vertices give 3 per part, parts 0 to 42
    // are full, part 43 holds one and the rest stay empty.
    const size_t count = mesh.vertexCount(), per = (count + kParts - 1) / kParts;
    std::vector<Bounds> parts(kParts, emptyBounds());
    // Part k is written only by the call whose range includes k, so the calls need no lock. The
    // lambda refers to locals, so the wait must end before the parts are read or go out of scope.
    workers.wait(workers.run(kParts, [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k)
            for (size_t v = k * per; v < std::min(count, (k + 1) * per); ++v) {
                float p[3];
                upFrame(&mesh.positions[3 * v], up, p);
                widen(parts[k], p);
            }
    }));
    Bounds b = emptyBounds();
    for (size_t k = 0; k < kParts && k * per < count; ++k) {  // an empty part holds infinities
        // Both corners go through widen, which updates min and max alike. An empty part's min of
        // plus infinity would therefore end up in b.max, which is why the loop stops at the first
        // empty part.
        widen(b, parts[k].min);
        widen(b, parts[k].max);
    }
    return b;
}

std::string vec3(const float v[3])
{
    return "[" + number(v[0]) + "," + number(v[1]) + "," + number(v[2]) + "]";
}

// Builds the JSON chunk and reports in binBytes how long the binary chunk must be. Object m owns
// accessors and buffer views 3m, 3m + 1 and 3m + 2 for positions, normals and indices; object 2
// has 6, 7 and 8.
std::string json(const std::vector<SurfaceMesh>& meshes, MeshUp up, uint64_t& binBytes)
{
    SurfaceMeshWorkers workers(machineWorkerThreads());
    std::string nodes, gltfMeshes, materials, accessors, views;
    uint64_t offset = 0;
    // Each view begins where the previous one ended, so the calls must come in the order in which
    // writeGlb writes the arrays. All elements take four bytes, so every offset stays a multiple
    // of four.
    const auto view = [&](uint64_t bytes, uint32_t target) {
        views += std::string(views.empty() ? "" : ",") + "{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) +
                 ",\"byteLength\":" + std::to_string(bytes) + ",\"target\":" + std::to_string(target) + "}";
        offset += bytes;
    };
    for (size_t m = 0; m < meshes.size(); ++m) {
        const SurfaceMesh& mesh = meshes[m];
        const std::string sep = m == 0 ? "" : ",";
        const std::string name = jsonString(mesh.name);
        const std::string first = std::to_string(3 * m);
        nodes += sep + "{\"name\":" + name + ",\"mesh\":" + std::to_string(m) + "}";
        gltfMeshes += sep + "{\"name\":" + name + ",\"primitives\":[{\"attributes\":{\"POSITION\":" + first +
                      ",\"NORMAL\":" + std::to_string(3 * m + 1) + "},\"indices\":" + std::to_string(3 * m + 2) +
                      ",\"material\":" + std::to_string(m) + ",\"mode\":4}]}";
        // glTF expects base colour factors in linear light, while the mesh colour is taken as sRGB
        // bytes.
        const float colour[3] = {linearFromSrgb(colourRed(mesh.colour)), linearFromSrgb(colourGreen(mesh.colour)),
                                 linearFromSrgb(colourBlue(mesh.colour))};
        // An open surface is seen from both sides in the modeller too.
        materials += sep + "{\"name\":" + jsonString(mesh.name + "-colour") +
                     ",\"pbrMetallicRoughness\":{\"baseColorFactor\":[" + number(colour[0]) + "," +
                     number(colour[1]) + "," + number(colour[2]) +
                     ",1],\"metallicFactor\":0,\"roughnessFactor\":0.5}" +
                     (mesh.closed ? "" : ",\"doubleSided\":true") + "}";
        const std::string vertices = std::to_string(mesh.vertexCount());
        // glTF requires min and max on the position accessor. They are taken after upFrame, so
        // they bound the numbers as written, not as stored.
        const Bounds b = bounds(mesh, up, workers);
        accessors += sep + "{\"bufferView\":" + first + ",\"componentType\":" + std::to_string(kFloat) +
                     ",\"count\":" + vertices + ",\"type\":\"VEC3\",\"min\":" + vec3(b.min) +
                     ",\"max\":" + vec3(b.max) + "}";
        accessors += ",{\"bufferView\":" + std::to_string(3 * m + 1) +
                     ",\"componentType\":" + std::to_string(kFloat) + ",\"count\":" + vertices +
                     ",\"type\":\"VEC3\"}";
        accessors += ",{\"bufferView\":" + std::to_string(3 * m + 2) +
                     ",\"componentType\":" + std::to_string(kUnsignedInt) +
                     ",\"count\":" + std::to_string(mesh.indices.size()) + ",\"type\":\"SCALAR\"}";
        // With 10 vertices the first object's positions take bytes 0 to 119, its normals 120 to
        // 239, and its indices begin at 240.
        view(uint64_t(mesh.positions.size()) * 4, kArrayBuffer);
        view(uint64_t(mesh.normals.size()) * 4, kArrayBuffer);
        view(uint64_t(mesh.indices.size()) * 4, kElementArrayBuffer);
    }
    std::string sceneNodes;
    for (size_t m = 0; m < meshes.size(); ++m)
        sceneNodes += (m == 0 ? "" : ",") + std::to_string(m);
    binBytes = offset;
    return "{\"asset\":{\"version\":\"2.0\",\"generator\":\"quonPatch\"},\"scene\":0,\"scenes\":[{\"nodes\":[" +
           sceneNodes + "]}],\"nodes\":[" + nodes + "],\"meshes\":[" + gltfMeshes + "],\"materials\":[" +
           materials + "],\"accessors\":[" + accessors + "],\"bufferViews\":[" + views +
           "],\"buffers\":[{\"byteLength\":" + std::to_string(offset) + "}]}";
}

// An array as it lies, in slices of a few MiB, each spent once written.
void putArray(MeshByteOut& out, const void* data, size_t bytes)
{
    constexpr size_t kSlice = 4u << 20;
    const char* p = static_cast<const char*>(data);
    for (size_t at = 0; at < bytes; at += kSlice) {
        const std::string_view slice(p + at, std::min(kSlice, bytes - at));
        out.bytes(slice);
        // Comes after the write, and nothing here reads the array again: json() has already taken
        // the bounds from the positions.
        out.spent(slice.data(), slice.size());
    }
}

void putVectors(MeshByteOut& out, const MeshArray<float>& values, MeshUp up)
{
    // The stored floats are copied untouched, which relies on upFrame leaving them as they are for
    // Y, since bounds() goes through it. glTF data is little-endian, so the raw copy also relies
    // on the machine being so.
    if (up == MeshUp::Y) {
        putArray(out, values.data(), values.size() * sizeof(float));
        return;
    }
    for (size_t k = 0; k + 2 < values.size(); k += 3) {
        float p[3];
        upFrame(&values[k], up, p);
        out.f32(p[0]);
        out.f32(p[1]);
        out.f32(p[2]);
    }
}

}  // namespace

// The sRGB curve undone, straight near black and a power above: byte 10 is 0.0392 and gives about
// 0.00304, byte 128 is 0.502 and gives about 0.216.
float linearFromSrgb(unsigned byte)
{
    const double c = double(byte) / 255.0;
    return float(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
}

// The JSON is built first because the header states the file's whole length and the JSON states
// every offset, both ahead of the binary data.
bool writeGlb(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up, std::string& error)
{
    uint64_t binBytes = 0;
    std::string text = json(meshes, up, binBytes);
    // 13 bytes get 3 spaces and 16 get none, thanks to the outer remainder. The format wants
    // spaces here, so that the chunk remains valid JSON.
    text.append((4 - text.size() % 4) % 4, ' ');  // chunks end on a four-byte boundary
    // 12 bytes of file header and 8 for each chunk's length and type. The sum is 64 bits wide, so
    // a scene that is too large is noticed instead of wrapping round.
    const uint64_t total = 12 + 8 + text.size() + 8 + binBytes;
    // The length fields have 32 bits. The refusal comes before the first byte goes out.
    if (total > UINT32_MAX) {
        error = "a glb file holds at most 4 GiB, and this one would take " + std::to_string(total >> 20) +
                " MiB (lower the smoothness)";
        return false;
    }
    out.bytes("glTF");
    out.u32(2);
    out.u32(uint32_t(12 + 8 + text.size() + 8 + binBytes));
    out.u32(uint32_t(text.size()));
    out.bytes("JSON");
    out.bytes(text);
    out.u32(uint32_t(binBytes));
    // The length is given because the NUL belongs to the chunk type; built from the bare literal,
    // the view would end after three bytes.
    out.bytes(std::string_view("BIN\0", 4));
    // The same order as the view() calls in json(); the offsets there hold only as long as both
    // agree.
    for (const SurfaceMesh& mesh : meshes) {
        putVectors(out, mesh.positions, up);
        putVectors(out, mesh.normals, up);
        putArray(out, mesh.indices.data(), mesh.indices.size() * sizeof(uint32_t));
    }
    return true;
}
