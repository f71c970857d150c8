// A scratch folder that is removed with everything in it at the end of the scope.
#pragma once

#include <string>

#include "support/test_paths.h"

namespace fixtures {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& tag) : path(makeScratchDir(tag)) {}
    ~ScratchFolder() { removeTree(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string path;
};

}  // namespace fixtures
