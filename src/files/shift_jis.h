// Conversion between the program's UTF-8 strings and the Shift-JIS (CP932)
// bytes of every file it reads and writes.
#pragma once

#include <string>
#include <string_view>

// Characters CP932 cannot hold become '?'.
std::string utf8ToShiftJis(std::string_view utf8);
// Byte sequences that are not CP932 become '?'.
std::string shiftJisToUtf8(std::string_view sjis);

bool isPlainAscii(std::string_view bytes);
