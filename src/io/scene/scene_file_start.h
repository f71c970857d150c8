// The first bytes of a scene file, checked before the rest is read, so that
// a large file of anything else is refused at once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// 3 when `text` begins with a UTF-8 byte-order mark (some editors write
// one), else 0. The mark is skipped, and byte offsets in messages still
// count from the start of the file.
size_t byteOrderMarkLength(std::string_view text);

// Whether `start`, the file's first bytes (all of them when `whole`), can
// begin a scene file: after the mark, "{" and the key "format", with white
// space between. A file cut short before that is left to the parser, which
// says so. False with a message otherwise.
bool sceneStartLooksRight(std::string_view start, bool whole, std::string& error);
