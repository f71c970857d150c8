// Building the assimp scene and having assimp write it. Most exporters
// write to memory; the 3MF one zips straight to a named file, so it gets
// one in a private folder, read back and removed.
#include "export/surface_mesh_scene.h"

#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "geometry/packed_colour.h"
#include "files/file_io.h"
#include "files/temporary_files.h"

namespace {

// Gives the caller a mesh that owns its arrays. The source must hold a normal for each vertex,
// since both arrays are read with the same index.
aiMesh* makeMesh(const SurfaceMesh& source, unsigned materialIndex)
{
    // Held by a unique_ptr until the end, so that an allocation failing halfway frees what is
    // already filled in.
    auto mesh = std::make_unique<aiMesh>();
    mesh->mName = aiString(source.name);
    mesh->mMaterialIndex = materialIndex;
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    const unsigned vertices = unsigned(source.vertexCount());
    mesh->mNumVertices = vertices;
    mesh->mVertices = new aiVector3D[vertices];
    mesh->mNormals = new aiVector3D[vertices];
    for (unsigned v = 0; v < vertices; ++v) {
        // The index is widened before it is multiplied: 3 * v in 32 bits would wrap from v =
        // 1431655766 on.
        const float* p = &source.positions[3 * size_t(v)];
        const float* n = &source.normals[3 * size_t(v)];
        mesh->mVertices[v] = aiVector3D(p[0], p[1], p[2]);
        mesh->mNormals[v] = aiVector3D(n[0], n[1], n[2]);
    }
    const unsigned faces = unsigned(source.triangleCount());
    mesh->mNumFaces = faces;
    mesh->mFaces = new aiFace[faces];
    for (unsigned f = 0; f < faces; ++f) {
        aiFace& face = mesh->mFaces[f];
        face.mNumIndices = 3;
        // aiFace frees its indices with delete[], so each face needs an array of its own.
        face.mIndices = new unsigned[3];
        std::copy_n(&source.indices[3 * size_t(f)], 3, face.mIndices);
    }
    return mesh.release();
}

aiMaterial* makeMaterial(const SurfaceMesh& source)
{
    auto material = std::make_unique<aiMaterial>();
    const aiString name(source.name + "-colour");
    material->AddProperty(&name, AI_MATKEY_NAME);
    const uint32_t packed = source.colour;
    // Each channel goes from 0..255 to 0..1, so 51 becomes 0.2; alpha is fixed at opaque.
    const aiColor4D colour(float(colourRed(packed)) / 255.0f, float(colourGreen(packed)) / 255.0f,
                           float(colourBlue(packed)) / 255.0f, 1.0f);
    material->AddProperty(&colour, 1, AI_MATKEY_COLOR_DIFFUSE);
    material->AddProperty(&colour, 1, AI_MATKEY_BASE_COLOR);
    return material.release();
}

// A folder only this user can enter, removed with its one file at the end.
class PrivateFolder {
public:
    // mkdtemp fills in the X's in place and makes the folder with access for its owner only. On
    // failure path_ stays empty, which is what ok() tests. An empty TMPDIR counts as unset.
    PrivateFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quonpatch-mesh-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    // The file goes before the folder, because rmdir removes only an empty one. The watch ends
    // after the unlink, so the file is watched for as long as it exists.
    ~PrivateFolder()
    {
        if (!file_.empty()) {
            ::unlink(file_.c_str());
            unwatchTemporaryFile(watch_);
        }
        if (!path_.empty())
            ::rmdir(path_.c_str());
    }
    // A copy would remove the same file and folder a second time.
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // The one file written in it, removed on a fatal signal as well.
    std::string watchFile(const std::string& name)
    {
        // The name is registered before the exporter creates the file, so the file never exists
        // unwatched. Call this once per folder: a second call would overwrite file_ and watch_,
        // and the first file would stay behind and keep rmdir from working.
        EndingSignalsBlocked blocked;
        file_ = path_ + "/" + name;
        watch_ = watchTemporaryFile(file_.c_str());
        return file_;
    }

private:
    std::string path_;
    std::string file_;
    int watch_ = -1;
};

// The folder lives only for this call; each return removes it along with the file.
bool encodeThroughFile(Assimp::Exporter& exporter, const aiScene& scene, const char* id, std::string& bytes,
                       std::string& error)
{
    PrivateFolder folder;
    if (!folder.ok()) {
        error = std::string("no private temporary folder could be made (") + std::strerror(errno) + ")";
        return false;
    }
    const std::string file = folder.watchFile("mesh");
    if (exporter.Export(&scene, id, file) != aiReturn_SUCCESS) {
        error = exporter.GetErrorString();
        return false;
    }
    // The bytes are read in full before the folder's destructor deletes the file.
    return readFileBytes(file, bytes, error);
}

}  // namespace

// The scene owns everything hung on it here and deletes it in its destructor. Mesh m, material m
// and child node m belong to the same object.
std::unique_ptr<aiScene> makeSurfaceMeshScene(std::vector<SurfaceMesh>&& meshes)
{
    auto scene = std::make_unique<aiScene>();
    const unsigned count = unsigned(meshes.size());
    scene->mRootNode = new aiNode("quonpatch-scene");
    scene->mNumMeshes = count;
    // The trailing () sets the pointers to null, so if a later allocation throws, the scene's
    // destructor finds null rather than garbage in the unfilled places.
    scene->mMeshes = new aiMesh*[count]();
    scene->mNumMaterials = count;
    scene->mMaterials = new aiMaterial*[count]();
    // A node of its own per object: the 3MF writer takes the root's
    // children as the objects of its build.
    std::vector<aiNode*> nodes;
    for (unsigned m = 0; m < count; ++m) {
        scene->mMeshes[m] = makeMesh(meshes[m], m);
        scene->mMaterials[m] = makeMaterial(meshes[m]);
        aiNode* node = new aiNode(meshes[m].name);
        node->mNumMeshes = 1;
        node->mMeshes = new unsigned[1]{m};
        nodes.push_back(node);
        // This has to come last in the round, as the mesh, the material and the node all read the
        // source, its name included.
        meshes[m] = SurfaceMesh();
    }
    // addChildren also sets each child's parent pointer. With no meshes the root simply stays
    // without children.
    if (!nodes.empty())
        scene->mRootNode->addChildren(count, nodes.data());
    return scene;
}

// Constructor and destructor are defined here because deleting the exporter needs its full type,
// which the header only declares.
EncodedSurfaceMesh::EncodedSurfaceMesh() : exporter_(std::make_unique<Assimp::Exporter>()) {}
EncodedSurfaceMesh::~EncodedSurfaceMesh() = default;

bool EncodedSurfaceMesh::encode(const aiScene& scene, SurfaceMeshFormat format, std::string& error)
{
    const SurfaceMeshFormatInfo& info = surfaceMeshFormatInfo(format);
    // Emptied first, so that after a failure bytes() is empty and does not point into an earlier
    // result.
    bytes_ = {};
    if (format == SurfaceMeshFormat::ThreeMf) {
        if (!encodeThroughFile(*exporter_, scene, info.assimpId, fileBytes_, error))
            return false;
        // The view points into fileBytes_, so it holds until the next encode or the end of this
        // object.
        bytes_ = fileBytes_;
        return true;
    }
    const aiExportDataBlob* blob = exporter_->ExportToBlob(&scene, info.assimpId);
    if (!blob) {
        error = exporter_->GetErrorString();
        return false;
    }
    // assimp chains companion files behind the first blob. The view can show just one, so a longer
    // chain is refused rather than cut short.
    if (blob->next) {
        error = "the exporter made more than one file";
        return false;
    }
    // The blob still belongs to exporter_, which frees it at its next export or when it is
    // destroyed.
    bytes_ = std::string_view(static_cast<const char*>(blob->data), blob->size);
    return true;
}
