// 3MF through lib3mf, the format's reference library: one mesh object per
// object with its name, a base material per object carrying its name and
// colour as the object's default property, and a build item each. 3MF
// keeps no normals; its unit is the millimetre, its up axis z.
#include <Model/COM/NMR_DLLInterfaces.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "export/mesh_names.h"
#include "export/surface_mesh_writers.h"
#include "geometry/packed_colour.h"

namespace {

using namespace NMR;

struct Released {
    void operator()(PLib3MFBase* p) const { lib3mf_release(p); }
};
using Handle = std::unique_ptr<PLib3MFBase, Released>;

std::string lastError(PLib3MFBase* instance, const char* step)
{
    DWORD code = 0;
    LPCSTR text = nullptr;
    lib3mf_getlasterror(instance, &code, &text);
    return std::string("lib3mf could not ") + step + (text && *text ? std::string(": ") + text : std::string());
}

// The package as lib3mf zips it: written in order, with seeks back to
// patch headers, so it is gathered here and goes to the file at the end.
struct Package {
    std::string bytes;
    uint64_t at = 0;
};

// The callbacks' results: lib3mf takes 0 as success.
constexpr uint32_t kDone = 0, kFailed = 1;

uint32_t writePart(uint8_t* data, uint32_t count, void* user)
{
    auto* package = static_cast<Package*>(user);
    try {
        if (package->at + count > package->bytes.size())
            package->bytes.resize(package->at + count);
        std::memcpy(&package->bytes[package->at], data, count);
    } catch (const std::bad_alloc&) {
        return kFailed;
    }
    package->at += count;
    return kDone;
}

uint32_t seekTo(uint64_t position, void* user)
{
    static_cast<Package*>(user)->at = position;
    return kDone;
}

// lib3mf gives every object and build item a random UUID unless told one;
// numbering them instead makes the same scene give the same bytes, and
// the UUIDs stay unique within the file, which is all 3MF asks of them.
std::string numberedUuid(unsigned n)
{
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012x", n);
    return text;
}

}  // namespace

bool write3mf(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up, std::string& error)
{
    PLib3MFModel* rawModel = nullptr;
    if (lib3mf_createmodel(&rawModel) != LIB3MF_OK) {
        error = "lib3mf could not make a model";
        return false;
    }
    const Handle model(rawModel);
    PLib3MFModelBaseMaterial* rawMaterials = nullptr;
    if (lib3mf_model_addbasematerialgroup(model.get(), &rawMaterials) != LIB3MF_OK) {
        error = lastError(model.get(), "add the materials");
        return false;
    }
    const Handle materials(rawMaterials);
    DWORD materialsId = 0;
    lib3mf_resource_getresourceid(materials.get(), &materialsId);

    std::vector<MODELMESHVERTEX> vertices;
    unsigned uuids = 0;
    for (const SurfaceMesh& mesh : meshes) {
        const std::string name = printableName(mesh.name);
        DWORD material = 0;
        const uint32_t c = mesh.colour;
        if (lib3mf_basematerial_addmaterialutf8(materials.get(), (name + "-colour").c_str(), BYTE(colourRed(c)),
                                                BYTE(colourGreen(c)), BYTE(colourBlue(c)),
                                                &material) != LIB3MF_OK) {
            error = lastError(materials.get(), "add a material");
            return false;
        }
        // Opaque: the colour as added has no alpha.
        lib3mf_basematerial_setdisplaycolorrgba(materials.get(), material, BYTE(colourRed(c)),
                                                BYTE(colourGreen(c)), BYTE(colourBlue(c)), 255);
        PLib3MFModelMeshObject* rawObject = nullptr;
        if (lib3mf_model_addmeshobject(model.get(), &rawObject) != LIB3MF_OK) {
            error = lastError(model.get(), "add an object");
            return false;
        }
        const Handle object(rawObject);
        lib3mf_object_setnameutf8(object.get(), name.c_str());
        lib3mf_object_setuuidutf8(object.get(), numberedUuid(++uuids).c_str());
        // lib3mf takes the corners as they lie in our mesh; only a turned
        // frame needs a copy.
        const MODELMESHVERTEX* corners = reinterpret_cast<const MODELMESHVERTEX*>(mesh.positions.data());
        static_assert(sizeof(MODELMESHVERTEX) == 3 * sizeof(float), "packed float triples");
        static_assert(sizeof(MODELMESHTRIANGLE) == 3 * sizeof(uint32_t), "packed index triples");
        if (up != MeshUp::Y) {
            vertices.resize(mesh.vertexCount());
            for (size_t v = 0; v < vertices.size(); ++v)
                upFrame(&mesh.positions[3 * v], up, vertices[v].m_fPosition);
            corners = vertices.data();
        }
        if (lib3mf_meshobject_setgeometry(
                object.get(), const_cast<MODELMESHVERTEX*>(corners), DWORD(mesh.vertexCount()),
                reinterpret_cast<MODELMESHTRIANGLE*>(const_cast<uint32_t*>(mesh.indices.data())),
                DWORD(mesh.triangleCount())) != LIB3MF_OK) {
            error = lastError(object.get(), "take the mesh");
            return false;
        }
        vertices = {};
        PLib3MFDefaultPropertyHandler* rawProperties = nullptr;
        if (lib3mf_object_createdefaultpropertyhandler(object.get(), &rawProperties) != LIB3MF_OK) {
            error = lastError(object.get(), "colour an object");
            return false;
        }
        const Handle properties(rawProperties);
        lib3mf_defaultpropertyhandler_setbasematerial(properties.get(), materialsId, material);
        PLib3MFModelBuildItem* rawItem = nullptr;
        if (lib3mf_model_addbuilditem(model.get(), object.get(), nullptr, &rawItem) != LIB3MF_OK) {
            error = lastError(model.get(), "place an object");
            return false;
        }
        const Handle item(rawItem);
        lib3mf_builditem_setuuidutf8(item.get(), numberedUuid(++uuids).c_str());
    }
    lib3mf_model_setbuilduuidutf8(model.get(), numberedUuid(++uuids).c_str());
    PLib3MFModelWriter* rawWriter = nullptr;
    if (lib3mf_model_querywriter(model.get(), "3mf", &rawWriter) != LIB3MF_OK) {
        error = lastError(model.get(), "make a writer");
        return false;
    }
    const Handle writer(rawWriter);
    Package package;
    if (lib3mf_writer_writetocallback(writer.get(), reinterpret_cast<void*>(&writePart),
                                      reinterpret_cast<void*>(&seekTo), &package) != LIB3MF_OK) {
        error = lastError(writer.get(), "write the package");
        return false;
    }
    out.bytes(package.bytes);
    return true;
}
