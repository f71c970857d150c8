// The shared naming rules for objects, lights and materials: a name is one
// line of plain text, and a new one is the first of base, countedBase01 ...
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
// Whether `name` holds no control character but tab (no C0 control, no
// DEL; line ends are among them). Several export formats cannot hold one:
// a raw ESC breaks an XML file, a NUL cuts a name short.
bool isPlainTextName(const std::string& name);
// `text` with every such character turned into a space.
std::string plainTextName(std::string text);
