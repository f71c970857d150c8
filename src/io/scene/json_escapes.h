// What is wrong with the escapes of a JSON string the parser refused, for
// the message: a lone half of a UTF-16 surrogate pair, an escape JSON does
// not have, a \u without four hex digits.
#pragma once

#include <string>
#include <string_view>

// `quoted`: the string's text with its quotes. Empty when no escape is at
// fault.
std::string jsonEscapeFault(std::string_view quoted);
