// The shared naming rule for objects, lights and materials: the first of
// base, countedBase01 ... countedBase09, countedBase10, countedBase11, ...
// that is not in use.
#pragma once

#include <functional>
#include <string>

std::string uniqueName(const std::string& base, const std::string& countedBase,
                       const std::function<bool(const std::string&)>& isUsed);
