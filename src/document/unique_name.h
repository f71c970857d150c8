// The shared naming rules for objects, lights and materials: a name is one
// line of text, and a new one is the first of base, countedBase01 ...
// countedBase09, countedBase10, countedBase11, ... that is not in use.
#pragma once

#include <functional>
#include <string>

std::string uniqueName(const std::string& base, const std::string& countedBase,
                       const std::function<bool(const std::string&)>& isUsed);

// Whether `name` holds no line end (LF or CR). The writers put names on
// lines of their own and into comments, where a line end would begin a
// statement of the file's language.
bool isOneLineName(const std::string& name);
// `text` with every line end turned into a space.
std::string oneLineName(std::string text);
