// JSON string escapes in messages: what is wrong with those of a string the
// parser refused (a lone half of a UTF-16 surrogate pair, an escape JSON
// does not have, a \u without four hex digits), and a text of the file shown
// safely inside a message.
#pragma once

#include <string>
#include <string_view>

// `quoted`: the string's text with its quotes. Empty when no escape is at
// fault.
std::string jsonEscapeFault(std::string_view quoted);

// `text` (a key, a format name) for a one-line message: control characters
// as JSON escapes, and cut at a character after 60 bytes with "...".
std::string shownInMessage(std::string_view text);
