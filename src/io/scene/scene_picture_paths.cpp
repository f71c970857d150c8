/*
 * Converts picture paths between absolute and scene-relative form by path arithmetic on the
 * scene's folder, without looking for the files, and can put a whole set's paths through such a
 * conversion.
 */
#include "io/scene/scene_picture_paths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path folderOf(const std::string& scenePath)
{
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::path(scenePath), ec);
    if (ec)
        absolute = fs::path(scenePath);
    return absolute.lexically_normal().parent_path();
}

}  // namespace

std::string picturePathForScene(const std::string& picture, const std::string& scenePath)
{
    const fs::path p(picture);
    if (!p.is_absolute())
        return picture;
    // Climbs with ".." where needed: /a/pics/p.png for the scene /a/s/x gives ../pics/p.png. The
    // result is empty when the roots differ, and the absolute path is then kept.
    const fs::path relative = p.lexically_normal().lexically_relative(folderOf(scenePath));
    return relative.empty() ? picture : relative.generic_string();
}

std::string picturePathFromScene(const std::string& stored, const std::string& scenePath)
{
    const fs::path p(stored);
    if (p.is_absolute())
        return stored;
    return (folderOf(scenePath) / p).lexically_normal().generic_string();
}

std::shared_ptr<const ReferencePictures>
withPicturePaths(const std::shared_ptr<const ReferencePictures>& pictures,
                 const std::function<std::string(const std::string&)>& map)
{
    if (!pictures)
        return pictures;
    // The set is shared and const, so the paths are changed in a copy.
    auto mapped = std::make_shared<ReferencePictures>(*pictures);
    for (ReferencePicture& picture : *mapped)
        if (picture.present())
            picture.path = map(picture.path);
    return mapped;
}
