// Object names as the mesh formats can hold them. A name may carry any
// character the scene allows; what a format cannot hold is replaced, so
// that a name never breaks the file around it.
#pragma once

#include <string>

// Control characters (NUL and the rest below a space, and DEL) become
// spaces, and bytes that are no UTF-8 become U+FFFD: what XML and the
// one-line slots of binary headers can hold.
std::string printableName(const std::string& name);

// A JSON string literal, quotes included, of valid UTF-8 text.
std::string jsonString(const std::string& text);

// Text for an XML attribute or element: printableName with & < > " escaped.
std::string xmlText(const std::string& text);
