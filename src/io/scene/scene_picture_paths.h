// The file names of reference pictures as a scene file keeps them: relative
// to the scene file's folder, so that a folder of a scene and its pictures
// can move as a whole. In memory they are absolute.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "scene/reference_picture.h"

// `picture` as written beside the scene file `scenePath`: relative to its
// folder, or as it stands where no relative form reaches it.
std::string picturePathForScene(const std::string& picture, const std::string& scenePath);
// A path read from the scene file `scenePath` made absolute against its
// folder (an absolute one stays as it is).
std::string picturePathFromScene(const std::string& stored, const std::string& scenePath);

// A copy of `pictures` with every present picture's path put through `map`
// (null stays null).
std::shared_ptr<const ReferencePictures>
withPicturePaths(const std::shared_ptr<const ReferencePictures>& pictures,
                 const std::function<std::string(const std::string&)>& map);
