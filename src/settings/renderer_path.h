// Checking a renderer program chosen on the Path Setting page: only an
// executable regular file may become a renderer path, since the render
// commands start whatever the path names.
#pragma once

#include <string>

// Empty when `path` names an executable regular file (symbolic links
// followed); otherwise the message that tells the user why it was refused
// and that `oldPath` stays.
std::string rendererProgramProblem(const std::string& path, const std::string& oldPath);
